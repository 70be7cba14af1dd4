      * Calls the program modul, then its ENTRY modulpart by name.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           CALL "modul"
           CALL "modulpart"
           DISPLAY "hrsub: " RETURN-CODE
           STOP RUN.
