      * A CALL of an identifier whose name has leading blanks: the
      * run-time warns and calls the name without them.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLED        PIC X(12) VALUE "  blanksub".
       PROCEDURE DIVISION.
           CALL CALLED
           STOP RUN.
