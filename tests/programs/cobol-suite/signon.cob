      * Signs the user on: the user from KV_TEST_USER (CLERK when
      * unset), access level 1, function code 0.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. signon.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WS-USER           PIC X(10) VALUE SPACES.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       PROCEDURE DIVISION USING KV-LAUNCH.
           ACCEPT WS-USER FROM ENVIRONMENT "KV_TEST_USER"
           IF WS-USER = SPACES
               MOVE "CLERK" TO WS-USER
           END-IF
           MOVE WS-USER TO KV-USER
           MOVE 1 TO KV-ACCESS-LEVEL
           MOVE 0 TO KV-FUNCTION-CODE
           GOBACK.
