       IDENTIFICATION DIVISION.
       PROGRAM-ID. canceller.
       PROCEDURE DIVISION.
           DISPLAY "canceller: cancelling hrsub"
           CANCEL "hrsub"
           DISPLAY "canceller: not reached"
           GOBACK.
