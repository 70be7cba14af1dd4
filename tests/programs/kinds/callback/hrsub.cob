      * Hands the C function cback a program of this source, which
      * cback calls back.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLBACK      USAGE PROGRAM-POINTER.
       PROCEDURE DIVISION.
           SET CALLBACK TO ENTRY "hrback"
           CALL "cback" USING BY VALUE CALLBACK
           DISPLAY "hrsub: cback returned " RETURN-CODE
           STOP RUN.
       END PROGRAM hrsub.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrback.
       DATA DIVISION.
       LINKAGE SECTION.
       01  GREETING      PIC X(8).
       PROCEDURE DIVISION USING GREETING.
           DISPLAY "hrback: " GREETING
           MOVE 5 TO RETURN-CODE
           GOBACK.
       END PROGRAM hrback.
