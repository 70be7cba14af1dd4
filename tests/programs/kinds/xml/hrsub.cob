      * XML GENERATE of a group, through the run-time's XML library.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  XML-TEXT          PIC X(200).
       01  XML-LENGTH        BINARY-LONG.
       01  EMPLOYEE.
           05  EMP-ID        PIC 9(4) VALUE 42.
           05  EMP-NAME      PIC X(8) VALUE "Adams".
       PROCEDURE DIVISION.
           XML GENERATE XML-TEXT FROM EMPLOYEE COUNT IN XML-LENGTH
               ON EXCEPTION DISPLAY "xml exception: " XML-CODE
           END-XML
           DISPLAY XML-TEXT (1:XML-LENGTH)
           STOP RUN.
