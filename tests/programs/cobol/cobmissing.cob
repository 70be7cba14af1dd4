      * Calls a program that exists nowhere, with ON EXCEPTION, by
      * literal and by identifier: 77 when both took the exception.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobmissing.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ANSWER        PIC 9(4) VALUE 0.
       01  SUB-NAME      PIC X(12) VALUE "nosuch2".
       LINKAGE SECTION.
       01  BLK           PIC X(8).
       PROCEDURE DIVISION USING BLK.
           CALL "nosuch" USING BLK
               ON EXCEPTION ADD 7 TO ANSWER
               NOT ON EXCEPTION ADD 1000 TO ANSWER
           END-CALL
           CALL SUB-NAME USING BLK
               ON EXCEPTION ADD 70 TO ANSWER
           END-CALL
           MOVE ANSWER TO RETURN-CODE
           GOBACK.
