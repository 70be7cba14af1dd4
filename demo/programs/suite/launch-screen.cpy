      * The demo programs' screen lines 1 to 11: a title line (from
      * SCREEN-TITLE in WORKING-STORAGE) and what the program received
      * in the launch block.
           05  BLANK SCREEN.
           05  LINE 1 COLUMN 1 PIC X(79) FROM SCREEN-TITLE.
           05  LINE 3 COLUMN 3 VALUE "Program folder".
           05  LINE 3 COLUMN 21 PIC X(59) FROM KV-PROGRAM-FOLDER.
           05  LINE 4 COLUMN 3 VALUE "Data folder path".
           05  LINE 4 COLUMN 21 PIC X(59) FROM KV-DATA-PATH.
           05  LINE 5 COLUMN 3 VALUE "Data folder name".
           05  LINE 5 COLUMN 21 PIC X(59) FROM KV-DATA-NAME.
           05  LINE 6 COLUMN 3 VALUE "Master file".
           05  LINE 6 COLUMN 21 PIC X(50) FROM KV-MASTER-FILE.
           05  LINE 7 COLUMN 3 VALUE "User".
           05  LINE 7 COLUMN 21 PIC X(10) FROM KV-USER.
           05  LINE 8 COLUMN 3 VALUE "Access level".
           05  LINE 8 COLUMN 21 PIC 9 FROM KV-ACCESS-LEVEL.
           05  LINE 9 COLUMN 3 VALUE "Function code".
           05  LINE 9 COLUMN 21 PIC 9(4) FROM KV-FUNCTION-CODE.
           05  LINE 10 COLUMN 3 VALUE "Year".
           05  LINE 10 COLUMN 21 PIC 9(4) FROM KV-YEAR.
           05  LINE 11 COLUMN 3 VALUE "Dialog number".
           05  LINE 11 COLUMN 21 PIC 9(10) FROM KV-DIALOG-NUMBER.
