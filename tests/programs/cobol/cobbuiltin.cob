      * Calls the shell's program probe with two blocks; returns its
      * answer.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobbuiltin.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SECOND-BLOCK  PIC X(4) VALUE "two ".
       LINKAGE SECTION.
       01  BLK           PIC X(8).
       PROCEDURE DIVISION USING BLK.
           CALL "probe" USING BLK SECOND-BLOCK
           GOBACK.
