      * The auxiliary menu: stays loaded, so its count goes on.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. aux-menu.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LAUNCHES          PIC 9(4) VALUE 0.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       PROCEDURE DIVISION USING KV-LAUNCH.
           ADD 1 TO LAUNCHES
           DISPLAY "aux-menu: launch " LAUNCHES
           GOBACK.
