      * Counts its calls and cancels itself while it runs: the shell
      * must let it finish and start it afresh on its next call.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobself.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS         PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
           ADD 1 TO CALLS
           CANCEL "cobself"
           MOVE CALLS TO RETURN-CODE
           GOBACK.
