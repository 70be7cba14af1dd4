      * Calls its COBOL sibling cobcount and the C program counter
      * with its own block: 100 times cobcount's answer plus counter's.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobcaller.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  FIRST-ANSWER  PIC 9(4).
       LINKAGE SECTION.
       01  BLK           PIC X(8).
       PROCEDURE DIVISION USING BLK.
           CALL "cobcount" USING BLK
           MOVE RETURN-CODE TO FIRST-ANSWER
           CALL "counter" USING BLK
           COMPUTE RETURN-CODE = FIRST-ANSWER * 100 + RETURN-CODE
           GOBACK.
