      * An INDEXED file: written out of key order, read by key (one key
      * found, one not), rewritten, then read on from a START.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT STAFF ASSIGN TO "staff.idx"
               ORGANIZATION IS INDEXED
               ACCESS MODE IS DYNAMIC
               RECORD KEY IS STAFF-ID
               FILE STATUS IS STAFF-STATUS.
       DATA DIVISION.
       FILE SECTION.
       FD  STAFF.
       01  STAFF-RECORD.
           05  STAFF-ID      PIC 9(4).
           05  STAFF-NAME    PIC X(8).
       WORKING-STORAGE SECTION.
       01  STAFF-STATUS      PIC XX.
       PROCEDURE DIVISION.
           OPEN OUTPUT STAFF
           DISPLAY "open output: " STAFF-STATUS
           MOVE 3 TO STAFF-ID  MOVE "Carter" TO STAFF-NAME
           WRITE STAFF-RECORD
           MOVE 1 TO STAFF-ID  MOVE "Adams" TO STAFF-NAME
           WRITE STAFF-RECORD
           MOVE 2 TO STAFF-ID  MOVE "Baker" TO STAFF-NAME
           WRITE STAFF-RECORD
           DISPLAY "written: " STAFF-STATUS
           CLOSE STAFF
           OPEN I-O STAFF
           MOVE 9 TO STAFF-ID
           READ STAFF KEY IS STAFF-ID
           DISPLAY "read 0009: " STAFF-STATUS
           MOVE 2 TO STAFF-ID
           READ STAFF KEY IS STAFF-ID
           DISPLAY "read 0002: " STAFF-STATUS " " STAFF-NAME
           MOVE "Brown" TO STAFF-NAME
           REWRITE STAFF-RECORD
           DISPLAY "rewrite: " STAFF-STATUS
           MOVE 2 TO STAFF-ID
           START STAFF KEY IS NOT LESS THAN STAFF-ID
           DISPLAY "start 0002: " STAFF-STATUS
           PERFORM UNTIL STAFF-STATUS NOT = "00"
               READ STAFF NEXT RECORD
               IF STAFF-STATUS = "00"
                   DISPLAY "next: " STAFF-ID " " STAFF-NAME
               ELSE
                   DISPLAY "next: " STAFF-STATUS
               END-IF
           END-PERFORM
           CLOSE STAFF
           STOP RUN.
