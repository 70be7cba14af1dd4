       IDENTIFICATION DIVISION.
       PROGRAM-ID. bunda.
       PROCEDURE DIVISION.
           DISPLAY "bunda"
           GOBACK.
