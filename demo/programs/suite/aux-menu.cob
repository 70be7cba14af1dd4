      * The auxiliary menu. It stays loaded between launches, so its
      * WORKING-STORAGE keeps counting.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. aux-menu.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SCREEN-TITLE      PIC X(79)
           VALUE "=== aux-menu: auxiliary menu ===".
       01  LAUNCHES          PIC ZZZ9 VALUE 0.
       01  LAUNCH-COUNT      PIC 9(4) VALUE 0.
       01  ANSWER            PIC X VALUE SPACE.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       SCREEN SECTION.
       01  AUX-SCREEN.
       COPY "launch-screen.cpy".
           05  LINE 13 COLUMN 1 VALUE "Launched".
           05  LINE 13 COLUMN 10 PIC ZZZ9 FROM LAUNCHES.
           05  LINE 13 COLUMN 15
               VALUE "time(s) since kvshell started.".
           05  LINE 15 COLUMN 1
               VALUE "Press Enter to go back to the main dialog. ".
           05  LINE 15 COLUMN 44 PIC X USING ANSWER.
       PROCEDURE DIVISION USING KV-LAUNCH.
           ADD 1 TO LAUNCH-COUNT
           MOVE LAUNCH-COUNT TO LAUNCHES
           DISPLAY AUX-SCREEN
           ACCEPT AUX-SCREEN
           MOVE 0 TO RETURN-CODE
           GOBACK.
