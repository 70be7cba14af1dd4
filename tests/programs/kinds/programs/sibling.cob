      * A module of its own that calls a program of hrsub's source.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. sibling.
       PROCEDURE DIVISION.
           CALL "hrpart" USING "sibling"
           GOBACK.
