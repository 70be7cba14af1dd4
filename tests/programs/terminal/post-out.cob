      * Writes two lines and reads one with plain DISPLAY and ACCEPT, as
      * a line-mode program does, so that a test sees where they land
      * after a screen program has run.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. post-out.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ANSWER            PIC X(10) VALUE SPACES.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       PROCEDURE DIVISION USING KV-LAUNCH.
           DISPLAY "post-out: first line"
           DISPLAY "post-out: second line"
           DISPLAY "post-out: press Enter to go back"
           ACCEPT ANSWER
           MOVE 0 TO RETURN-CODE
           GOBACK.
