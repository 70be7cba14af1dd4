      * Calls canceller, which cancels hrsub while it runs.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           CALL "canceller"
           DISPLAY "hrsub: not reached"
           STOP RUN.
