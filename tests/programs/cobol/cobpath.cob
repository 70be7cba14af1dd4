      * Writes FUNCTION MODULE-PATH, the full path of its own module,
      * into its block.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobpath.
       DATA DIVISION.
       LINKAGE SECTION.
       01  BLK           PIC X(200).
       PROCEDURE DIVISION USING BLK.
           MOVE FUNCTION MODULE-PATH TO BLK
           MOVE 0 TO RETURN-CODE
           GOBACK.
