      * A SORT larger than the memory it may take (COB_SORT_MEMORY, set
      * by the test): 5,000 records of 1,000 bytes, given in descending
      * order, come back ascending, through the run-time's work files.
      * The program sets a variable of the environment first, as
      * kvshell.exe does before the run-time starts: the folder of the
      * work files must not depend on the environment staying as it was.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT WORK-FILE ASSIGN TO "sortwork".
       DATA DIVISION.
       FILE SECTION.
       SD  WORK-FILE.
       01  WORK-RECORD.
           05  WORK-KEY      PIC 9(6).
           05  WORK-FILLER   PIC X(994).
       WORKING-STORAGE SECTION.
       01  GIVEN             PIC 9(6).
       01  RETURNED          PIC 9(6) VALUE 0.
       01  OUT-OF-ORDER      PIC 9(6) VALUE 0.
       01  PREVIOUS          PIC 9(6) VALUE 0.
       01  AT-END            PIC X VALUE "N".
       PROCEDURE DIVISION.
           DISPLAY "PAY_SORT_RUN" UPON ENVIRONMENT-NAME
           DISPLAY "1" UPON ENVIRONMENT-VALUE
           SORT WORK-FILE ON ASCENDING KEY WORK-KEY
               INPUT PROCEDURE IS GIVE-RECORDS
               OUTPUT PROCEDURE IS TAKE-RECORDS
           DISPLAY "returned: " RETURNED ", out of order: " OUT-OF-ORDER
           DISPLAY "last key: " PREVIOUS
           STOP RUN.
       GIVE-RECORDS.
           PERFORM VARYING GIVEN FROM 5000 BY -1 UNTIL GIVEN = 0
               MOVE GIVEN TO WORK-KEY
               MOVE ALL "x" TO WORK-FILLER
               RELEASE WORK-RECORD
           END-PERFORM.
       TAKE-RECORDS.
           PERFORM UNTIL AT-END = "Y"
               RETURN WORK-FILE
                   AT END MOVE "Y" TO AT-END
                   NOT AT END
                       ADD 1 TO RETURNED
                       IF WORK-KEY < PREVIOUS
                           ADD 1 TO OUT-OF-ORDER
                       END-IF
                       MOVE WORK-KEY TO PREVIOUS
               END-RETURN
           END-PERFORM.
