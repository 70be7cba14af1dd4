      * Two programs in one source: cobmulti counts its calls and calls
      * cobpart, which counts its own; returns both counts as digits
      * (cobmulti's tens, cobpart's units). No arithmetic with literals:
      * cobc keeps their values in one place for all programs of a
      * source, which the run-time then leaks.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobmulti.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS         PIC 9 VALUE 0.
       01  ONE           PIC 9 VALUE 1.
       01  ANSWER.
           05  OWN-COUNT   PIC 9.
           05  PART-COUNT  PIC 9.
       01  ANSWER-NUMBER REDEFINES ANSWER PIC 99.
       PROCEDURE DIVISION.
           ADD ONE TO CALLS
           CALL "cobpart"
           MOVE CALLS TO OWN-COUNT
           MOVE RETURN-CODE TO PART-COUNT
           MOVE ANSWER-NUMBER TO RETURN-CODE
           GOBACK.
       END PROGRAM cobmulti.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobpart.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS         PIC 9 VALUE 0.
       01  ONE           PIC 9 VALUE 1.
       PROCEDURE DIVISION.
           ADD ONE TO CALLS
           MOVE CALLS TO RETURN-CODE
           GOBACK.
       END PROGRAM cobpart.
