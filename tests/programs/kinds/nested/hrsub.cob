      * Nested programs of the same name in two programs of one
      * source: each CALL reaches the one its caller contains.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           DISPLAY "hrsub"
           CALL "inner"
           CALL "outer"
           STOP RUN.
        IDENTIFICATION DIVISION.
        PROGRAM-ID. inner.
        PROCEDURE DIVISION.
            DISPLAY "inner of hrsub"
            EXIT PROGRAM.
        END PROGRAM inner.
       END PROGRAM hrsub.

       IDENTIFICATION DIVISION.
       PROGRAM-ID. outer.
       PROCEDURE DIVISION.
           DISPLAY "outer"
           CALL "inner"
           EXIT PROGRAM.
        IDENTIFICATION DIVISION.
        PROGRAM-ID. inner.
        PROCEDURE DIVISION.
            DISPLAY "inner of outer"
            EXIT PROGRAM.
        END PROGRAM inner.
       END PROGRAM outer.
