      * Counts its calls in WORKING-STORAGE, which only a fresh load
      * (or a cancel) resets; writes the count's last digit into its
      * block and returns the count.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobcount.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS         PIC 9(4) VALUE 0.
       LINKAGE SECTION.
       01  BLK.
           05  BLK-DIGIT PIC 9.
           05  FILLER    PIC X(7).
       PROCEDURE DIVISION USING BLK.
           ADD 1 TO CALLS
           MOVE CALLS TO BLK-DIGIT
           MOVE CALLS TO RETURN-CODE
           GOBACK.
