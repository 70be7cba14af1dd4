#!/usr/bin/env python3
"""The main window of kvshell.exe, driven by keys under Wine on a virtual X
display, as a clerk would use it. What the shell did is read from its trace
(KV_TRACE), the dialog's transcript (KV_DIALOG_TRANSCRIPT) and the test
programs' log; each test leaves a screenshot in the build folder.

Run by ctest in the Windows build: window_dialog_test.py BUILD SOURCE [TEST...].
Each test has a Wine session of its own, on its own display, in a Wine prefix
kept for the window tests in the build folder.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

BUILD = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
SOURCE = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
TITLE = "Payroll and personnel: start"
WAIT = 60  # seconds for anything the shell does; a busy machine is slow, never this slow


def windows_path(path):
    """Wine's drive Z: is the build machine's root."""
    return "Z:" + str(path).replace("/", "\\")


def help_path(path):
    """The help file as the viewer gets it: on Wine's drive Z:, forward slashes."""
    return "Z:" + str(path)


def wait_until(what, condition, timeout=WAIT, explain=None):
    """condition's first true value; an error after `timeout` seconds, with
    what `explain` tells of the state things were left in."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("waited %d s for %s%s" % (timeout, what, "\n" + explain() if explain else ""))


class VirtualDisplay:
    """An Xvfb of its own, on the first free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.name = ":" + pipe.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


class WineSession:
    """Wine's desktop takes the display of the first process of a Wine session,
    and every window of the session lives there: a session started without a
    display (as the other tests run) can make no window at all. So each test
    starts a session of its own on its virtual display, and ends it."""

    def __init__(self, display):
        self.environment = dict(os.environ)
        self.environment.update({
            "DISPLAY": display.name,
            "WINEPREFIX": str(BUILD / "wine-prefix-window"),
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "winedbg.exe=d;mscoree,mshtml=",
        })
        if not (BUILD / "wine-prefix-window" / "system.reg").exists():
            self.wine("wineboot", "--init")
            # No window manager here: Wine draws the frames itself, and closing a
            # window does not wait for a manager that never answers.
            self.wine("reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/t", "REG_SZ",
                      "/d", "N", "/f")
        # Wine's own services start with the session's first process and live on:
        # started here, they hold no pipe of the shell's.
        self.wine("cmd", "/c", "exit")

    def wine(self, *command):
        """A Windows program, through scripts/wine-run as every Wine process here."""
        self.run(str(SOURCE / "scripts" / "wine-run"), *command)

    def run(self, *command):
        subprocess.run(command, env=self.environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300, check=False)

    def close(self):
        self.run("wineserver", "-k")


class WindowSession:
    """kvshell.exe on a fresh copy of the demo's data, with the test suite's
    programs: D: is the copy, every program of the sign-on chain logs its name.
    In a console of its own (console=True), as the demo's Start-menu entry
    starts it, it runs the demo's own programs (the COBOL screens among them),
    which the clerk answers in that console (demo_programs=True runs them in
    the window's session alone); `environment` adds variables;
    settings_file=False starts it without its settings file. site=True sets
    it up as a site does (docs/windows.md): the data on C: of the Wine
    prefix, no KV_DRIVES, the settings file naming the data path there."""

    def __init__(self, display, wine, console=False, environment=None, settings_file=True, demo_programs=False,
                 site=False, test_programs=None):
        drive_c = BUILD / "wine-prefix-window" / "drive_c"
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="kvshell-window.", dir=drive_c if site else None))
        self.data = self.folder / "data"
        shutil.copytree(SOURCE / "demo" / "data", self.data)
        self.site_data = "C:\\%s\\data" % self.folder.name if site else None
        if site:
            (self.data / "KV2WIN.INI").write_bytes(b"[Settings]\r\nPayroll-Path=%s\\PAYROLL\r\n"
                                                   % self.site_data.encode())
        if not settings_file:
            (self.data / "KV2WIN.INI").unlink()
        shutil.copy(BUILD / "demo-help" / "kvalhp.chm", self.data)
        self.trace = self.folder / "trace.txt"
        self.transcript = self.folder / "transcript.txt"
        self.log = self.folder / "programs.log"
        self.help_log = self.folder / "help.log"
        self.window_log = self.folder / "window.log"
        # The watching and logging programs first; the demo suite's after them
        # for the start libraries, whose absence the window would note at its
        # first turn. In a console of its own, the demo's programs alone.
        suite = windows_path(BUILD / "demo-programs" / "suite")
        tests = ";".join(windows_path(BUILD / "test-programs" / name) for name in ("watch", "reliab"))
        if test_programs:  # these folders of the test programs first, then the demo suite's
            programs = ";".join([windows_path(BUILD / "test-programs" / name) for name in test_programs] + [suite])
        else:
            programs = suite if console or demo_programs else tests + ";" + suite
        extra = environment or {}
        environment = dict(wine.environment)
        environment.update({
            "KV_DRIVES": "D=" + windows_path(self.data),
            "KV_PATH": programs,
            "KV_TRACE": windows_path(self.trace),
            "KV_DIALOG_TRANSCRIPT": windows_path(self.transcript),
            "KV_TEST_LOG": windows_path(self.log),
            "KV_TEST_HELP_LOG": windows_path(self.help_log),
            "KV_TEST_WINDOW_LOG": windows_path(self.window_log),
            "KV_HELP_VIEWER": windows_path(BUILD / "help_recorder.exe"),
            "KV_CACHE_DIR": windows_path(self.folder / "cache"),
        })
        for variable in ("KV_DIALOG_SCRIPT", "KV_INI_DIR", "KV_UNC_ROOT", "TERM") + (("KV_DRIVES",) if site else ()):
            environment.pop(variable, None)
        environment.update(extra)
        self.display = display
        self.environment = environment
        self.started = time.monotonic()
        # wineconsole gives the program a console window of its own.
        starter = ["wineconsole"] if console else []
        self.process = subprocess.Popen(
            [str(SOURCE / "scripts" / "wine-run"), *starter, str(BUILD / "kvshell.exe")], cwd=self.data,
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        # The first window of a Wine session waits for Wine's desktop and fonts.
        self.window = wait_until("the window", self.window_or_end, timeout=150)
        self.shown_after = time.monotonic() - self.started

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": self.display.name},
                              capture_output=True, text=True).stdout

    def window_or_end(self):
        """The window; an error with what kvshell.exe said when it ended instead."""
        if self.process.poll() is not None:
            raise AssertionError("kvshell.exe ended with %d before its window showed:\n%s"
                                 % (self.process.returncode, self.process.stdout.read().decode(errors="replace")))
        return self.find_window()

    def find_window(self):
        return self.xdotool("search", "--onlyvisible", "--name", "^" + TITLE + "$").split()[:1]

    def text(self, path):
        try:
            return path.read_text(errors="replace")
        except FileNotFoundError:
            return ""

    def turns(self):
        return self.text(self.transcript).count(": shown\n")

    def wait_for_turn(self, number):
        """The dialog waits for the clerk for the number-th time, and has the keyboard."""
        wait_until("turn %d of the dialog" % number, lambda: self.turns() >= number, explain=self.state)
        self.wait_for_focus(self.window[0])

    def wait_for_focus(self, window):
        wait_until("the keyboard on window %s" % window, lambda: self.xdotool("getwindowfocus").strip() == window,
                   explain=self.state)

    def wait_for_console_text(self, text):
        """A program shows `text` in kvshell.exe's console: keys typed from now
        on are that program's (keys typed before it started are thrown away)."""
        wait_until("'%s' in the console" % text, lambda: text in self.probe("console"),
                   explain=lambda: self.state() + "\nconsole:\n" + self.probe("console"))

    def wait_for_console(self):
        """The programs' console has the keyboard: the window that has it, not the main window."""
        def console():
            focused = self.xdotool("getwindowfocus").strip()
            return focused if focused and focused != self.window[0] else None
        return wait_until("the keyboard in the programs' console", console, explain=self.state)

    def state(self):
        """What a failed wait found: where the keyboard is, whether kvshell.exe
        still runs, the last turn of the transcript and the trace's end."""
        focused = self.xdotool("getwindowfocus").strip()
        running = "runs" if self.process.poll() is None else "ended with %d" % self.process.returncode
        return ("the keyboard on window %s (%s); kvshell.exe %s\nlast turn:\n%s\ntrace's end:\n%s"
                % (focused, self.xdotool("getwindowname", focused).strip() if focused else "none", running,
                   self.last_turn()[-1500:], "".join(self.text(self.trace).splitlines(True)[-8:])))

    def index_of(self, name):
        """The list's 1-based entry of that folder at the last turn."""
        found = re.search(r"^    (\d+): " + re.escape(name) + "$", self.last_turn(), re.MULTILINE)
        if not found:
            raise AssertionError("%s not listed at the last turn:\n%s" % (name, self.last_turn()))
        return int(found[1])

    def traced_calls(self):
        """The trace's calls in order, as "call NAME": one per call, by the line
        of its end (a call's start has a line of its own too)."""
        return re.findall(r"^(?:kvshell: )?(?:[0-9-]+ [0-9:.]+ )?(call [^:]+):(?! started$)", self.text(self.trace),
                          re.MULTILINE)

    def keys(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "60", text)

    def last_turn(self):
        return self.text(self.transcript).rsplit(": shown\n", 1)[-1]

    def wait_for(self, what, path, text):
        wait_until(what, lambda: text in self.text(path), explain=self.state)

    def dialog_box(self, title):
        """A note or question box of the window, by its title."""
        box = wait_until("the box '%s'" % title,
                         lambda: self.xdotool("search", "--onlyvisible", "--name", "^" + title + "$").split()[:1],
                         explain=self.state)
        self.wait_for_focus(box[0])
        return box

    def close_note(self, title):
        """Closes the note of that title by Escape, as a clerk does."""
        self.keys("Escape")
        wait_until("the note closed",
                   lambda: not self.xdotool("search", "--onlyvisible", "--name", "^" + title + "$"))

    def probe(self, *arguments):
        """What window_probe.exe answers (its output through a file: no pipe
        of the test's reaches the Wine session)."""
        with tempfile.TemporaryFile() as answer:
            subprocess.run([str(SOURCE / "scripts" / "wine-run"), str(BUILD / "window_probe.exe"), *arguments],
                           env=self.environment, stdin=subprocess.DEVNULL, stdout=answer,
                           stderr=subprocess.DEVNULL, timeout=WAIT, check=True)
            answer.seek(0)
            return answer.read().decode().replace("\r\n", "\n")

    def picture(self, window):
        """The window's pixels as the X server holds them (PPM)."""
        return subprocess.run(["import", "-display", self.display.name, "-window", window, "-depth", "8", "ppm:-"],
                              capture_output=True, check=True).stdout

    def settled_picture(self, window):
        """The window's picture once two in a row agree: its drawing has ended."""
        pictures = [self.picture(window)]

        def settled():
            time.sleep(0.3)
            pictures.append(self.picture(window))
            return pictures[-1] == pictures[-2]
        wait_until("the window's drawing to end", settled)
        return pictures[-1]

    def screenshot(self, name):
        subprocess.run(["import", "-display", self.display.name, "-window", "root", "-crop", "1000x620+0+0",
                        str(BUILD / ("window-" + name + ".png"))], check=False, capture_output=True)

    def ended(self, timeout=WAIT):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("kvshell.exe did not end")
        return self.process.returncode

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process.stdout.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class WindowDialog(unittest.TestCase):
    def setUp(self):
        self.display = VirtualDisplay()
        self.addCleanup(self.display.close)
        self.wine = WineSession(self.display)
        self.addCleanup(self.wine.close)
        self.shell = WindowSession(self.display, self.wine)
        self.addCleanup(self.shell.close)
        self.shell.wait_for_turn(1)

    def test_the_folder_list_after_refresh(self):
        shell = self.shell
        self.assertIn("BOOKS2024", shell.last_turn())
        (shell.data / "PAYROLL" / "BOOKS2026").mkdir()
        shell.keys("F5")
        shell.wait_for_turn(2)
        self.assertIn("raise Refresh", shell.text(shell.transcript))
        self.assertIn("BOOKS2026", shell.last_turn())
        self.assertIn("status: List refreshed", shell.last_turn())
        shell.screenshot("refresh")
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)

    def test_open_runs_the_sign_on_chain(self):
        shell = self.shell
        shell.keys("alt+l", "End", "alt+o")
        shell.wait_for("the chain", shell.log, "useend\n")
        self.assertEqual(shell.text(shell.log), "signon\nusebegin\npayroll\nuseend\n")
        self.assertIn("call signon: ", shell.text(shell.trace))
        shell.wait_for_turn(2)
        listed = int(shell.last_turn().split("folders: ", 1)[1].split("\n", 1)[0])
        self.assertIn("list index: %04d" % listed, shell.last_turn())  # the last folder, kept
        shell.keys("alt+F4")
        self.assertEqual(shell.ended(), 0)

    def test_a_refusal_is_a_note_that_escape_closes(self):
        shell = self.shell
        shell.keys("alt+c")
        shell.type("1299")
        shell.keys("alt+a")
        shell.dialog_box("Error 852")
        shell.screenshot("refusal")
        self.assertIn("note Error 852: The Aux menu needs function code 0701", shell.text(shell.transcript))
        shell.close_note("Error 852")
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)
        self.assertNotIn("aux-menu", shell.text(shell.log))
        self.assertIn("function code: 0000", shell.last_turn())  # back to 0000, as after every request

    def test_remove_asks_first_and_no_is_the_default(self):
        shell = self.shell
        shell.keys("alt+m")
        shell.type("BOOKS2024")
        shell.keys("alt+v")
        shell.dialog_box("Please confirm")
        shell.screenshot("remove")
        shell.keys("Return")  # No is the default
        shell.wait_for("the answer", shell.transcript, "-> no\n")
        shell.keys("alt+v")
        shell.dialog_box("Please confirm")
        shell.keys("alt+y")
        shell.wait_for("the removal", shell.log, "drop-set\n")
        self.assertEqual(shell.text(shell.log), "usecheck\ndrop-set\n")
        shell.wait_for_turn(2)
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)

    def test_a_bad_data_path_is_marked(self):
        shell = self.shell
        shell.keys("alt+p")
        shell.type("Q:\\NOWHERE")
        shell.keys("Return")
        box = shell.dialog_box("Message")
        self.assertTrue(box)
        shell.keys("Escape")
        shell.wait_for_turn(2)
        self.assertIn("data path status: 0001", shell.last_turn())
        time.sleep(0.5)
        shell.screenshot("bad-path")
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)

    def test_what_cannot_be_kept_is_stopped_or_refused(self):
        shell = self.shell
        settings = shell.text(shell.data / "KV2WIN.INI")
        shell.keys("alt+p")
        shell.type("D:\\" + "L" * 70)  # typing stops at 60 characters
        shell.keys("alt+h")
        shell.dialog_box("Message")  # those 60 name no folder
        shell.keys("Escape")
        shell.wait_for_turn(2)
        self.assertIn("data path: D:\\" + "L" * 57 + "\n", shell.last_turn())
        self.assertIn("message: D:\\" + "L" * 57 + " does not exist.", shell.last_turn())
        self.assertIn("data path status: 0001", shell.last_turn())
        shell.keys("alt+p")
        shell.type("OTHER")  # not absolute: the next start would read it as another place
        shell.keys("alt+h")
        shell.dialog_box("Message")
        shell.keys("Escape")
        shell.wait_for_turn(3)
        self.assertIn("message: Type the data path as D:\\FOLDER or \\\\SERVER\\SHARE\\FOLDER.", shell.last_turn())
        shell.keys("alt+m")
        shell.type("A.B")
        shell.keys("alt+n")
        shell.dialog_box("Error 603")
        self.assertIn("note Error 603: A folder name may not contain a dot", shell.text(shell.transcript))
        shell.close_note("Error 603")
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)
        self.assertFalse((shell.data / "PAYROLL" / "A.B").exists())
        self.assertEqual(shell.text(shell.data / "KV2WIN.INI"), settings)

    def test_f1_opens_the_focused_parts_page(self):
        shell = self.shell
        shell.keys("alt+p", "F1")
        shell.wait_for("the viewer", shell.help_log, "\n")
        # The help file on the system's drive letter, with forward slashes: the
        # drive D: of KV_DRIVES is the data's folder.
        self.assertIn(" " + help_path(shell.data / "kvalhp.chm") + "::/html/datapath.htm\n", shell.text(shell.help_log))
        self.assertIn("help: datapath.htm", shell.text(shell.transcript))
        shell.keys("F10")
        self.assertEqual(shell.ended(), 0)

    def test_every_launch_says_a_program_is_running(self):
        shell = self.shell
        # Each button that starts programs, in turn; the programs of the test
        # suite tell what the window showed while they ran.
        buttons = ["alt+%d" % n for n in range(1, 7)] + ["alt+a", "alt+i", "alt+u", "alt+t", "alt+k", "alt+e",
                                                         "alt+d", "alt+f"]
        turn = 1
        for button in buttons:
            shell.keys(button)
            turn += 1
            shell.wait_for_turn(turn)
        shell.keys("alt+l", "Home", "alt+o")  # Open: the sign-on chain
        shell.wait_for_turn(turn + 1)
        shell.keys("alt+m")
        shell.type("BUSY2026")
        shell.keys("alt+n")  # New: the set-up chain
        shell.wait_for_turn(turn + 2)
        shell.keys("alt+m")
        shell.type("BUSY2026")
        shell.keys("alt+v")
        shell.dialog_box("Please confirm")
        shell.keys("alt+y")  # Remove: its check and the removal
        shell.wait_for_turn(turn + 3)
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)
        watched = shell.text(shell.window_log).splitlines()
        names = [line.split(":", 1)[0] for line in watched]
        for name in ("XFER-MENU", "aux-menu", "pick-run", "post-out", "post-tot", "kv1kv2", "hrsub", "docoutpt",
                     "pdfcheck", "signon", "payroll", "new-set", "usecheck", "drop-set"):
            self.assertIn(name, names)
        self.assertEqual(names.count("XFER-MENU"), 6)
        busy = ": disabled: A program is running. The dialog comes back when it ends."
        self.assertEqual([line for line in watched if not line.endswith(busy)], [])

    def test_a_resized_window_is_drawn_whole(self):
        shell = self.shell
        window = shell.window[0]
        shell.keys("alt+l")  # the keyboard in the list: no caret blinks between two pictures
        # Wider and taller, then smaller: the parts move both ways, the size grip with them.
        for width, height in ((1000, 720), (1180, 800), (820, 610)):
            shell.probe("size", str(width), str(height))
            drawn = shell.settled_picture(window)
            shell.probe("repaint")
            if drawn != shell.settled_picture(window):
                shell.screenshot("resized-%dx%d" % (width, height))
                self.fail("at %dx%d the window drawn anew differs from the window as its resize left it"
                          % (width, height))
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)

    def test_the_default_button_is_the_one_enter_presses(self):
        shell = self.shell

        def marked(keys, default):
            shell.keys(*keys)
            wait_until("%s marked as the default button after %s" % (default or "no button", " ".join(keys)),
                       lambda: shell.probe("default") == "".join("default: %s\n" % d for d in default),
                       explain=lambda: "marked:\n" + shell.probe("default"))
        # A field's default is the button that applies it; the list opens;
        # a focused button is its own; the function code applies nothing.
        marked(["alt+p"], ["Change"])
        marked(["alt+c"], [])
        marked(["alt+l"], ["Open"])
        marked(["alt+m"], ["New"])
        marked(["alt+c", "Tab"], ["Transfer 1"])
        marked(["alt+c"], [])
        marked(["alt+g"], ["Number copy"])
        # Enter presses the button so drawn.
        marked(["alt+p"], ["Change"])
        shell.keys("Return")
        shell.wait_for_turn(2)
        self.assertIn("raise Change\n", shell.text(shell.transcript))
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)

    def test_a_new_folder_is_selected_in_the_list(self):
        shell = self.shell
        shell.keys("alt+m")
        shell.type("BOOKS2026")
        shell.keys("alt+n")
        shell.wait_for_turn(2)
        self.assertIn("status: Folder BOOKS2026 created", shell.last_turn())
        made = shell.index_of("BOOKS2026")
        shell.keys("alt+o")  # Open: the folder the list shows chosen
        shell.wait_for("the chain", shell.log, "useend\n")
        shell.wait_for_turn(3)
        self.assertIn("list index: %04d" % made, shell.last_turn())
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)

    def test_a_refused_open_shows_no_program_running(self):
        shell = self.shell
        (shell.data / "PAYROLL" / ("Z" * 45)).mkdir()
        shell.keys("F5")
        shell.wait_for_turn(2)
        shell.keys("alt+l", "End", "alt+o")
        shell.dialog_box("Message")
        self.assertNotIn("A program is running", shell.probe("status"))
        shell.close_note("Message")
        shell.wait_for_turn(3)
        self.assertIn("longer than 40 characters", shell.last_turn())
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)
        self.assertEqual(shell.text(shell.log), "")  # the sign-on chain never started
        self.assertEqual(shell.text(shell.window_log), "")

    def test_errors_and_notes_have_their_own_icons(self):
        shell = self.shell

        def box_colours(title):
            """How many pixels of the box's icon are clearly red, and clearly
            blue: its left end below the title bar, where the icon is drawn."""
            picture = shell.settled_picture(shell.dialog_box(title)[0])
            header = re.match(rb"P6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+\d+\s", picture)
            width, height = int(header[1]), int(header[2])
            red = blue = 0
            for y in range(30, height):
                row = header.end() + 3 * width * y
                for x in range(min(width, 80)):
                    r, g, b = picture[row + 3 * x:row + 3 * x + 3]
                    red += r > 160 and g < 90 and b < 90
                    blue += b > 160 and r < 90
            return red, blue
        shell.keys("alt+c")
        shell.type("1299")
        shell.keys("alt+a")  # refused: an error
        red, blue = box_colours("Error 852")
        shell.screenshot("error-icon")
        self.assertGreater(red, 50)
        self.assertLess(blue, red // 4)
        shell.close_note("Error 852")
        shell.wait_for_focus(shell.window[0])
        shell.keys("alt+m", "BackSpace", "alt+n")  # the name taken away (the field selects it): a note
        red, blue = box_colours("Note")
        shell.screenshot("note-icon")
        self.assertGreater(blue, 50)
        self.assertLess(red, blue // 4)
        shell.close_note("Note")
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)


class WindowWhileAProgramWorks(unittest.TestCase):
    """A program that works for a while (until the test lets it end): the
    window stays serviced meanwhile, and takes none of the clerk's input."""

    def setUp(self):
        self.display = VirtualDisplay()
        self.addCleanup(self.display.close)
        self.wine = WineSession(self.display)
        self.addCleanup(self.wine.close)
        self.release = pathlib.Path(tempfile.mkdtemp(prefix="kvshell-release.")) / "done"
        self.addCleanup(shutil.rmtree, self.release.parent, ignore_errors=True)
        self.addCleanup(self.release.touch)  # a failed test does not leave the program waiting

    def start(self, worker, **options):
        self.shell = WindowSession(self.display, self.wine, environment={
            "KV_TEST_WORKER": worker, "KV_TEST_WORK_UNTIL": windows_path(self.release)}, **options)
        self.addCleanup(self.shell.close)
        self.shell.wait_for_turn(1)
        return self.shell

    def test_the_window_answers_and_repaints_and_takes_no_input(self):
        shell = self.start("pick-run")
        window = shell.window[0]
        shell.keys("alt+i")  # Pick run
        shell.wait_for("the program at work", shell.log, "pick-run working\n")
        # The system's own question, as Windows asks it before it calls a
        # window "Not Responding": answered each time, within a second.
        for _ in range(3):
            self.assertEqual(shell.probe("answer"), "answered\n")
        self.assertEqual(shell.probe("status"), "status: A program is running. The dialog comes back when it ends.\n")
        # Moved, it is drawn where it now stands, as it was.
        before = shell.settled_picture(window)
        shell.probe("move", "150", "90")
        self.assertEqual(shell.settled_picture(window), before)
        shell.screenshot("while-a-program-works")
        # Keys and clicks meanwhile act on nothing: not now, not once the dialog is back.
        shell.xdotool("windowfocus", window)
        shell.keys("Return", "Return", "alt+o", "alt+x")
        shell.xdotool("mousemove", "--window", window, "300", "200", "click", "1")
        self.assertEqual(shell.probe("answer"), "answered\n")
        self.release.touch()
        shell.wait_for_turn(2)
        shell.keys("F5")  # the first request after the run is the clerk's next one
        shell.wait_for_turn(3)
        after_run = shell.text(shell.transcript).split("turn 2: shown\n", 1)[1]
        self.assertEqual(re.findall(r"^  raise .*$", after_run, re.MULTILINE), ["  raise Refresh"])
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)
        self.assertEqual(shell.text(shell.log), "pick-run working\n")  # no Open, no sign-on

    def test_keys_typed_while_a_program_works_never_reach_the_next_one(self):
        # In a console of its own; pick-run reads a line there and logs it.
        shell = self.start("kv1kv2", console=True, test_programs=["terminal", "watch"])
        shell.keys("alt+k")  # kv1kv2 works; the clerk types meanwhile
        shell.wait_for("the program at work", shell.log, "kv1kv2 working\n")
        shell.wait_for_console()
        shell.type("xyz")
        shell.keys("Return", "Return")
        self.release.touch()
        shell.wait_for_turn(2)
        shell.keys("alt+i")  # Pick run: its line is the one typed at its prompt
        shell.wait_for_console()
        shell.type("fresh")
        shell.keys("Return")
        shell.wait_for_turn(3)
        self.assertEqual(shell.text(shell.log), "kv1kv2 working\nfresh\n")
        self.assertEqual(re.findall(r"^  raise .*$", shell.text(shell.transcript), re.MULTILINE),
                         ["  raise KV1KV2", "  raise Pick run"])
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)


class WindowHelpViewerFailure(unittest.TestCase):
    """A help viewer that ends with a failure is said on the status bar."""

    def test_a_failing_viewer_is_said_on_the_status_bar(self):
        display = VirtualDisplay()
        self.addCleanup(display.close)
        wine = WineSession(display)
        self.addCleanup(wine.close)
        shell = WindowSession(display, wine, environment={"KV_TEST_HELP_STATUS": "3"})
        self.addCleanup(shell.close)
        shell.wait_for_turn(1)
        shell.keys("alt+l", "F1")
        shell.wait_for("the viewer", shell.help_log, "folders.htm")
        wait_until("the failure on the status bar",
                   lambda: shell.probe("status") == "status: The help viewer failed (exit status 3)\n",
                   explain=lambda: shell.probe("status"))
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)


class WindowSite(unittest.TestCase):
    """A site as docs/windows.md sets one up: the system's own drives, the
    data on C:, and folder names in the letters of the system's code page."""

    def test_names_beyond_a_to_z_are_created_listed_and_saved_as_typed(self):
        display = VirtualDisplay()
        self.addCleanup(display.close)
        wine = WineSession(display)
        self.addCleanup(wine.close)
        shell = WindowSession(display, wine, site=True)
        self.addCleanup(shell.close)
        shell.wait_for_turn(1)
        self.assertNotIn("error", shell.last_turn())
        self.assertIn(": BOOKS2024\n", shell.last_turn())
        # A name the code page (1252) cannot hold: refused with a note, nothing
        # made (first, while no program has run: the window keeps the keyboard).
        shell.keys("alt+m")
        shell.type("\u0141\u00f3d\u017a")
        shell.keys("alt+n")
        shell.dialog_box("Error 603")
        self.assertIn("only characters of the system's code page", shell.text(shell.transcript))
        shell.close_note("Error 603")
        shell.wait_for_focus(shell.window[0])
        self.assertEqual(len([p for p in (shell.data / "PAYROLL").iterdir() if p.is_dir()]), 3)
        shell.keys("alt+m", "ctrl+a")
        shell.type("K\u00fchne")
        shell.keys("alt+n")
        shell.wait_for_turn(2)
        self.assertTrue((shell.data / "PAYROLL" / "K\u00fchne").is_dir())
        self.assertIn(": K\u00dcHNE\n", shell.last_turn())
        self.assertEqual(sorted(p.name for p in (shell.data / "PAYROLL").iterdir() if p.is_dir()),
                         ["ARCHIVE.OLD", "BOOKS2024", "K\u00fchne", "NORTHWIND"])
        # A data path with a letter beyond a-z, typed in other letter case than
        # the folder's (found as Windows finds it), saved in the code page.
        (shell.data / "L\u00d6HNE" / "SOCI\u00c9T\u00c9").mkdir(parents=True)
        shell.keys("alt+p", "ctrl+a")
        shell.type(shell.site_data + "\\L\u00f6hne")
        shell.keys("Return")
        shell.wait_for_turn(3)
        self.assertIn("data path status: 0000", shell.last_turn())
        self.assertIn(b"Payroll-Path=" + shell.site_data.encode() + b"\\L\xf6hne\r\n",
                      (shell.data / "KV2WIN.INI").read_bytes())
        shell.keys("F5")
        shell.wait_for_turn(4)
        self.assertIn(": SOCI\u00c9T\u00c9\n", shell.last_turn())
        shell.screenshot("site")
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)


class WindowStartUpNote(unittest.TestCase):
    """What the shell says before its window opens (here: no settings file)
    is a note over the window at its first turn, not a line behind it."""

    def test_the_start_up_message_is_a_note_at_the_first_turn(self):
        display = VirtualDisplay()
        self.addCleanup(display.close)
        wine = WineSession(display)
        self.addCleanup(wine.close)
        shell = WindowSession(display, wine, settings_file=False)
        self.addCleanup(shell.close)
        shell.dialog_box("Message")
        shell.screenshot("start-up-note")
        message = "Default-Path in D:\\KV2WIN.INI does not exist. Using default file"
        self.assertIn("  message: " + message, shell.text(shell.transcript))  # listed with the first turn
        shell.close_note("Message")
        shell.wait_for("the note in the transcript", shell.transcript, "note Message: " + message)
        shell.wait_for_focus(shell.window[0])
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)


class WindowCrash(unittest.TestCase):
    """A program that crashes is named in a message box of the system's, on
    standard error and in the trace; kvshell.exe ends with the exception's
    code; the next start says at its first turn how the last session ended."""

    def test_a_crash_is_named_in_a_box_and_told_at_the_next_start(self):
        display = VirtualDisplay()
        self.addCleanup(display.close)
        wine = WineSession(display)
        self.addCleanup(wine.close)
        programs = {"KV_PATH": windows_path(BUILD / "test-programs" / "crash") + ";" +
                    windows_path(BUILD / "demo-programs" / "suite")}
        shell = WindowSession(display, wine, environment=programs)
        self.addCleanup(shell.close)
        shell.wait_for_turn(1)
        shell.keys("alt+u")  # Post out: the program writes through a bad pointer
        shell.dialog_box("kvshell")
        shell.screenshot("crash")
        shell.keys("Return")
        code = shell.ended()
        said = shell.process.stdout.read().decode(errors="replace")
        line = "the program post-out crashed (access violation); kvshell ends"
        self.assertIn("kvshell: " + line, said)
        trace = shell.text(shell.trace).splitlines()
        self.assertTrue(trace[-2].endswith(" call post-out: started"), trace[-2:])
        self.assertTrue(trace[-1].endswith(" call post-out: crashed (access violation); kvshell ends"
                                           " (exit code 0xC0000005)"), trace[-1:])
        # Wine hands a Linux parent the code's low byte.
        self.assertIn(code, (0xC0000005, 0xC0000005 & 0xFF))

        cache = {"KV_CACHE_DIR": windows_path(shell.folder / "cache")}
        next_start = WindowSession(display, wine, environment={**programs, **cache})
        self.addCleanup(next_start.close)
        next_start.dialog_box("Note")
        self.assertRegex(next_start.text(next_start.transcript),
                         r"The last session ended when post-out crashed \(access violation\) at \d\d:\d\d\.")
        next_start.close_note("Note")
        next_start.wait_for_focus(next_start.window[0])
        next_start.keys("alt+x")
        self.assertEqual(next_start.ended(), 0)


class AClerksDay(unittest.TestCase):
    """A whole day by keys alone, in a console of its own as the demo's
    Start-menu entry gives, with TERM set as Git Bash and Cygwin set it."""

    def setUp(self):
        self.display = VirtualDisplay()
        self.addCleanup(self.display.close)
        self.wine = WineSession(self.display)
        self.addCleanup(self.wine.close)
        self.shell = WindowSession(self.display, self.wine, console=True, environment={"TERM": "xterm"})
        self.addCleanup(self.shell.close)
        self.shell.wait_for_turn(1)

    def test_a_whole_day_by_keys(self):
        shell = self.shell
        # Open: the sign-on screen's console takes the keyboard, the name typed there
        # reaches it (an empty one would cancel before payroll); payroll's screen
        # waits for Enter; then the keyboard is back on the window.
        shell.keys("alt+l", "Home", "alt+o")
        shell.wait_for_console()
        shell.type("clerk")
        shell.keys("Return")
        shell.wait_for("the payroll screen", shell.trace, "call payroll: started")
        shell.screenshot("day-sign-on")
        shell.wait_for_console_text("Press Enter to go back to the main dialog.")
        shell.keys("Return")
        shell.wait_for_turn(2)
        calls = shell.traced_calls()
        chain = ["call signon", "call usebegin", "call payroll", "call useend"]
        self.assertEqual([call for call in calls if call in chain], chain)
        # A C program's "Press Enter" after the COBOL screens sees Enter.
        shell.keys("alt+i")
        shell.wait_for_console()
        shell.screenshot("day-press-enter")
        shell.keys("Return")
        shell.wait_for_turn(3)
        self.assertEqual(shell.traced_calls()[-1], "call pick-run")
        # F1 on the folder list: the page reaches the viewer on a drive letter, with forward slashes.
        shell.keys("alt+l", "F1")
        shell.wait_for("the viewer", shell.help_log, "\n")
        self.assertIn(" " + help_path(shell.data / "kvalhp.chm") + "::/html/folders.htm\n", shell.text(shell.help_log))
        # New, then Remove (its question, then drop-set's "Press Enter"), then Change.
        shell.keys("alt+m")
        shell.type("DAY2026")
        shell.keys("alt+n")
        shell.wait_for_console()  # the set-up chain ends in payroll's screen
        shell.wait_for_console_text("Press Enter to go back to the main dialog.")
        shell.keys("Return")
        shell.wait_for_turn(4)
        self.assertIn("DAY2026", shell.last_turn())
        shell.keys("alt+m")
        shell.type("DAY2026")
        shell.keys("alt+v")
        shell.dialog_box("Please confirm")
        shell.keys("alt+y")
        shell.wait_for_console()
        shell.wait_for_console_text("Removed D:\\PAYROLL\\DAY2026.")  # drop-set's, after usecheck's
        shell.keys("Return")
        shell.wait_for_turn(5)
        self.assertIn("status: Folder DAY2026 removed", shell.last_turn())
        self.assertNotIn(": DAY2026\n", shell.last_turn())
        shell.keys("alt+p")
        shell.type("D:\\PAYROLL")
        shell.keys("Return")
        shell.wait_for_turn(6)
        self.assertIn("data path status: 0000", shell.last_turn())
        shell.keys("alt+x")
        self.assertEqual(shell.ended(), 0)


def main():
    if BUILD is None or SOURCE is None:
        sys.exit("usage: window_dialog_test.py BUILD SOURCE [TEST...]")
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)


if __name__ == "__main__":
    main()
