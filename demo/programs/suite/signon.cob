      * Signs the user on to a data folder: a screen that asks for a
      * user name. An empty name refuses (function code 1); GUEST gets
      * the limited access level 9, anyone else level 1.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. signon.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SCREEN-TITLE      PIC X(79)
           VALUE "=== signon: sign on to a data folder ===".
       01  PROMPT-TEXT       PIC X(79).
       01  USER-NAME         PIC X(10) VALUE SPACES.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       SCREEN SECTION.
       01  SIGNON-SCREEN.
       COPY "launch-screen.cpy".
           05  LINE 13 COLUMN 1 PIC X(79) FROM PROMPT-TEXT.
           05  LINE 14 COLUMN 1 VALUE "User name: ".
           05  LINE 14 COLUMN 12 PIC X(10) USING USER-NAME.
       PROCEDURE DIVISION USING KV-LAUNCH.
           STRING "Sign on to " DELIMITED BY SIZE
                  KV-DATA-NAME DELIMITED BY SPACE
                  ". (GUEST: read-only access; empty: cancel)"
                      DELIMITED BY SIZE
               INTO PROMPT-TEXT
           END-STRING
           MOVE SPACES TO USER-NAME
           DISPLAY SIGNON-SCREEN
           ACCEPT SIGNON-SCREEN
           MOVE FUNCTION UPPER-CASE(USER-NAME) TO USER-NAME
           IF USER-NAME = SPACES
               MOVE 1 TO KV-FUNCTION-CODE
           ELSE
               MOVE USER-NAME TO KV-USER
               IF USER-NAME = "GUEST"
                   MOVE 9 TO KV-ACCESS-LEVEL
               ELSE
                   MOVE 1 TO KV-ACCESS-LEVEL
               END-IF
               MOVE 0 TO KV-FUNCTION-CODE
           END-IF
           MOVE 0 TO RETURN-CODE
           GOBACK.
