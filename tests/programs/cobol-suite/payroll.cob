      * The main program of the chain, in the way KV_TEST_PAYROLL says:
      *   (unset)  shows what signon left, calls its sibling cobsub
      *            and the shell's errnote
      *   stop     STOP RUN with RETURN-CODE 7
      *   missing  calls a missing program with, then without ON
      *            EXCEPTION
      *   file     opens a missing file that has no FILE STATUS
       IDENTIFICATION DIVISION.
       PROGRAM-ID. payroll.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT MISSING-FILE ASSIGN TO "no-such-file.dat"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  MISSING-FILE.
       01  MISSING-LINE      PIC X(80).
       WORKING-STORAGE SECTION.
       01  CALLS             PIC 9(4) VALUE 0.
       01  MODE-NAME         PIC X(10) VALUE SPACES.
       01  ANSWER            PIC 9(4).
       01  ERROR-REPORT.
           05  FILLER        PIC X(2) VALUE SPACES.
           05  ERROR-CODE    PIC 9(3) VALUE 30.
           05  ERROR-TEXT    PIC X(76)
                             VALUE "Note from the COBOL payroll".
           05  FILLER        PIC X(76) VALUE SPACES.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       PROCEDURE DIVISION USING KV-LAUNCH.
           ADD 1 TO CALLS
           ACCEPT MODE-NAME FROM ENVIRONMENT "KV_TEST_PAYROLL"
           EVALUATE MODE-NAME
               WHEN "stop"
                   DISPLAY "payroll: stopping"
                   MOVE 7 TO RETURN-CODE
                   STOP RUN
               WHEN "missing"
                   CALL "nosuch" USING KV-LAUNCH
                       ON EXCEPTION DISPLAY "payroll: nosuch is missing"
                   END-CALL
                   CALL "nosuch2" USING KV-LAUNCH
                   DISPLAY "payroll: not reached"
               WHEN "file"
                   OPEN INPUT MISSING-FILE
                   DISPLAY "payroll: not reached"
               WHEN OTHER
                   DISPLAY "payroll: call " CALLS " user " KV-USER
                       " level " KV-ACCESS-LEVEL
                       " code " KV-FUNCTION-CODE
                       " folder " FUNCTION TRIM(KV-DATA-NAME)
                   CALL "cobsub" USING KV-LAUNCH
                   MOVE RETURN-CODE TO ANSWER
                   DISPLAY "payroll: cobsub returned " ANSWER
                   CALL "errnote" USING ERROR-REPORT
           END-EVALUATE
           MOVE 0 TO RETURN-CODE
           GOBACK.
