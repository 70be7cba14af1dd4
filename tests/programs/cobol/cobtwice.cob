      * Calls cobself twice from COBOL: 11 when each call found it
      * fresh.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobtwice.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ANSWERS       PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
           CALL "cobself"
           COMPUTE ANSWERS = RETURN-CODE * 10
           CALL "cobself"
           COMPUTE RETURN-CODE = ANSWERS + RETURN-CODE
           GOBACK.
