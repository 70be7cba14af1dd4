      * Calls bunda, then bundb, which lies in bunda's module (cobc -b).
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           CALL "bunda"
           CALL "bundb"
           STOP RUN.
