      * 64-bit values: an intrinsic MOD of numbers beyond 32 bits, and
      * BINARY-DOUBLE items divided, each of whose results takes more
      * than 32 bits.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LARGEST       BINARY-DOUBLE UNSIGNED
                             VALUE 9223372036854775807.
       01  BELOW-ZERO    BINARY-DOUBLE SIGNED
                             VALUE -9000000000000000000.
       01  QUOTIENT      BINARY-DOUBLE SIGNED.
       01  REMAINING     PIC 9(18).
       PROCEDURE DIVISION.
           DISPLAY "mod: " FUNCTION MOD (600851475143, 71)
           COMPUTE REMAINING =
               FUNCTION MOD (600851475144, 4294967296)
           DISPLAY "mod: " REMAINING
           DIVIDE LARGEST BY 1 GIVING QUOTIENT
           DISPLAY "quotient: " QUOTIENT
           DIVIDE BELOW-ZERO BY 3 GIVING QUOTIENT
           DISPLAY "quotient: " QUOTIENT
           STOP RUN.
