      * The launch block, the one parameter of every program the shell
      * launches, for COBOL programs: COPY it into the LINKAGE SECTION
      * and name it in PROCEDURE DIVISION USING KV-LAUNCH. 854 bytes;
      * text fields are blank-padded, digit fields zero-padded.
      * Same layout as the KV_LAUNCH_ offsets of kv_program.h.
       01  KV-LAUNCH.
           05  KV-PROGRAM-FOLDER     PIC X(100).
           05  KV-DATA-PATH          PIC X(100).
           05  KV-DATA-NAME          PIC X(100).
           05  KV-MASTER-FILE        PIC X(50).
           05  FILLER                PIC X(100).
           05  KV-USER               PIC X(10).
           05  KV-SECOND-USER        PIC X(10).
           05  KV-ACCESS-LEVEL       PIC 9.
           05  KV-FUNCTION-CODE      PIC 9(4).
           05  FILLER                PIC X(2).
           05  KV-YEAR               PIC 9(4).
           05  FILLER                PIC X(154).
           05  KV-DIALOG-NUMBER      PIC 9(10).
           05  FILLER                PIC X(209).
