      * The facts the COBOL run-time keeps of a loaded module.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. modpath.
       PROCEDURE DIVISION.
           DISPLAY "modpath: " FUNCTION TRIM(FUNCTION MODULE-PATH)
           DISPLAY "id: " FUNCTION TRIM(FUNCTION MODULE-ID)
               ", caller: " FUNCTION TRIM(FUNCTION MODULE-CALLER-ID)
           GOBACK.
