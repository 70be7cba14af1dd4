      * CANCEL of an identifier: the program it names, a module of its
      * own called through the same identifier, starts afresh.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  PART-NAME     PIC X(8) VALUE "counted".
       PROCEDURE DIVISION.
           CALL PART-NAME
           CALL PART-NAME
           CANCEL PART-NAME
           CALL PART-NAME
           STOP RUN.
