      * A user FUNCTION defined in the same source.
       IDENTIFICATION DIVISION.
       FUNCTION-ID. twice.
       DATA DIVISION.
       LINKAGE SECTION.
       01  NUMBER-IN     PIC 9(4).
       01  RESULT        PIC 9(4).
       PROCEDURE DIVISION USING NUMBER-IN RETURNING RESULT.
           COMPUTE RESULT = NUMBER-IN * 2
           GOBACK.
       END FUNCTION twice.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       ENVIRONMENT DIVISION.
       CONFIGURATION SECTION.
       REPOSITORY.
           FUNCTION twice.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SOME-NUMBER   PIC 9(4) VALUE 21.
       PROCEDURE DIVISION.
           DISPLAY "hrsub: twice 21 is " FUNCTION twice (SOME-NUMBER)
           STOP RUN.
       END PROGRAM hrsub.
