      * A sibling called from COBOL: returns how often it was called
      * since it was loaded.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. cobsub.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  CALLS             PIC 9(4) VALUE 0.
       LINKAGE SECTION.
       COPY "kv-launch.cpy".
       PROCEDURE DIVISION USING KV-LAUNCH.
           ADD 1 TO CALLS
           MOVE CALLS TO RETURN-CODE
           GOBACK.
