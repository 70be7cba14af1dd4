      * Calls cobcount twice, cancels it and calls it again, by a name
      * in an identifier the last time: returns the three answers as
      * digits (121 when the cancel started it afresh).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobrecall.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ANSWERS       PIC 9(3) VALUE 0.
       01  SUB-NAME      PIC X(12) VALUE "cobcount".
       LINKAGE SECTION.
       01  BLK           PIC X(8).
       PROCEDURE DIVISION USING BLK.
           CALL "cobcount" USING BLK
           COMPUTE ANSWERS = RETURN-CODE * 100
           CALL "cobcount" USING BLK
           COMPUTE ANSWERS = ANSWERS + RETURN-CODE * 10
           CANCEL "cobcount"
           CALL SUB-NAME USING BLK
           COMPUTE RETURN-CODE = ANSWERS + RETURN-CODE
           GOBACK.
