       IDENTIFICATION DIVISION.
       PROGRAM-ID. blanksub.
       PROCEDURE DIVISION.
           DISPLAY "blanksub: called"
           GOBACK.
