      * The payroll program, full access (demo): shows what it received
      * and waits for Enter.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. payroll.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SCREEN-TITLE      PIC X(79)
           VALUE "=== payroll: the payroll program, full access ===".
       01  ANSWER            PIC X VALUE SPACE.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       SCREEN SECTION.
       01  PAYROLL-SCREEN.
       COPY "launch-screen.cpy".
           05  LINE 13 COLUMN 1
               VALUE "Press Enter to go back to the main dialog. ".
           05  LINE 13 COLUMN 44 PIC X USING ANSWER.
       PROCEDURE DIVISION USING KV-LAUNCH.
           DISPLAY PAYROLL-SCREEN
           ACCEPT PAYROLL-SCREEN
           MOVE 0 TO RETURN-CODE
           GOBACK.
