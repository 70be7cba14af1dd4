      * Cancels itself while it runs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           DISPLAY "hrsub: cancelling hrsub"
           CANCEL "hrsub"
           DISPLAY "hrsub: not reached"
           STOP RUN.
