      * The call round trip's program for the COBOL run-time: the same
      * counter as benchprog.c, compiled by cobc so that a physical cancel
      * really unloads it (the run-time cancels only modules it compiled).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. benchcob.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01 CALLS PIC 9(4) COMP-5 VALUE 0.
       LINKAGE SECTION.
       01 BLK PIC X(4).
       PROCEDURE DIVISION USING BLK.
           ADD 1 TO CALLS
           MOVE CALLS TO RETURN-CODE
           GOBACK.
