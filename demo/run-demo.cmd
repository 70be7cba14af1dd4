@echo off
rem Runs kvshell.exe on a fresh copy of the demo's data: drive D is the copy,
rem the demo suite's programs are on KV_PATH. The demo's own files are never
rem changed, so an installed demo works for every user.
rem Usage: run-demo.cmd [KVSHELL [PROGRAMS [HELPFILE]]]
rem   KVSHELL   the kvshell.exe to run; by default the one installed with this
rem             demo (in the folder above it)
rem   PROGRAMS  the folder of the built demo programs; by default
rem             programs\suite beside this script, where they are installed
rem   HELPFILE  the compiled help file kvalhp.chm; by default the one in data\
rem             (where it is installed)
setlocal
set "demo=%~dp0"
set "kvshell=%~1"
if "%kvshell%"=="" set "kvshell=%demo%..\kvshell.exe"
set "programs=%~2"
if "%programs%"=="" set "programs=%demo%programs\suite"
if not exist "%kvshell%" (echo run-demo: no kvshell at %kvshell% 1>&2 & exit /b 2)
if not exist "%programs%\" (echo run-demo: no demo programs in %programs% 1>&2 & exit /b 2)
set "copy=%TEMP%\kvshell-demo-%RANDOM%%RANDOM%"
xcopy /E /I /Q "%demo%data" "%copy%" >nul
if not "%~3"=="" copy /Y "%~3" "%copy%\kvalhp.chm" >nul
echo Demo data copied to %copy% (drive D:). 1>&2
cd /d "%copy%"
set "KV_DRIVES=D=%copy%"
set "KV_PATH=%programs%"
"%kvshell%"
set status=%ERRORLEVEL%
echo kvshell ended with %status%; the demo copy stays in %copy%. 1>&2
pause
exit /b %status%
