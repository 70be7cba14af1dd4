      * A program with a second ENTRY point, modulpart.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. modul.
       PROCEDURE DIVISION.
           DISPLAY "modul: the program"
           GOBACK.
       ENTRY "modulpart".
           DISPLAY "modul: the entry modulpart"
           MOVE 4 TO RETURN-CODE
           GOBACK.
