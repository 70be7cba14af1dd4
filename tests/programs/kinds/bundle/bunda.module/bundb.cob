       IDENTIFICATION DIVISION.
       PROGRAM-ID. bundb.
       PROCEDURE DIVISION.
           DISPLAY "bundb"
           GOBACK.
