      * Counts its calls since it was last loaded or cancelled.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. counted.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS         PIC 9 VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           DISPLAY "counted: call " CALLS
           GOBACK.
