      * Installs an error procedure of the same source, then calls a
      * program that exists nowhere without ON EXCEPTION: the
      * procedure runs, then the run unit ends.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  HANDLER       USAGE PROGRAM-POINTER.
       PROCEDURE DIVISION.
           SET HANDLER TO ENTRY "errproc"
           CALL "CBL_ERROR_PROC" USING 0 HANDLER
           DISPLAY "hrsub: calling nowhere"
           CALL "nowhere"
           DISPLAY "hrsub: not reached"
           STOP RUN.
       END PROGRAM hrsub.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. errproc.
       PROCEDURE DIVISION.
           DISPLAY "errproc: " FUNCTION EXCEPTION-STATUS
           MOVE 1 TO RETURN-CODE
           EXIT PROGRAM.
       END PROGRAM errproc.
