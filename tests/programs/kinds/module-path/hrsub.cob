      * A program that finds its files beside its own module: the module
      * it calls names its file, its caller and itself.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. hrsub.
       PROCEDURE DIVISION.
           CALL "modpath"
           STOP RUN.
