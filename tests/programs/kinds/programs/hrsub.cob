      * Two programs in one source: hrsub calls hrpart, so does the
      * sibling module sibling; a CANCEL of hrpart starts it afresh.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           DISPLAY "hrsub: start"
           CALL "hrpart" USING "hrsub  "
           CALL "sibling"
           CALL "hrpart" USING "hrsub  "
           CANCEL "hrpart"
           CALL "hrpart" USING "hrsub  "
           MOVE 3 TO RETURN-CODE
           STOP RUN.
       END PROGRAM hrsub.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrpart.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS         PIC 9 VALUE 0.
       LINKAGE SECTION.
       01  CALLER        PIC X(7).
       PROCEDURE DIVISION USING CALLER.
           ADD 1 TO CALLS
           DISPLAY "hrpart: call " CALLS " from " CALLER
           GOBACK.
       END PROGRAM hrpart.
