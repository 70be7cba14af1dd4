#!/usr/bin/env python3
"""The window's start under Wine, against bare Win32 programs: time from
starting each to its window shown, in turn, in one Wine session kept running
on a virtual X display (the window tests' prefix): the median, minimum and
maximum of RUNS starts each, and kvshell.exe's ratio to each. The window's
test harness starts kvshell.exe; bench_bare_window.exe (built beside it)
shows one empty window, bench_bare_dialog.exe a window of the main window's
kinds and number of parts and nothing of the shell; the X server's
MapNotify of each says when. kvshell.exe's window shows while the shell
starts; its first turn (the dialog waiting for the clerk, as its transcript
says, looked at every 2 ms) is timed too. The goal is kvshell.exe's window
against the bare dialog's; the bare window's ratio and the first turn's are
figures without a goal.

Usage: bench/window_start.py BUILD-WINDOWS [RUNS]
"""
import pathlib
import queue
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "window"))
sys.argv = [sys.argv[0], sys.argv[1], str(HERE.parent), *sys.argv[2:]]
import window_dialog_test as harness  # noqa: E402  (reads BUILD and SOURCE from argv)

GOAL = 1.1  # kvshell.exe's window shown at most this many times the bare dialog's


class MapWatch:
    """When the X server maps a window, as it says so: xev on the root
    window's substructure, each MapNotify timed as its line arrives. Looking
    for the window again and again would time in steps of the looking, and
    load the X server the windows draw on."""

    def __init__(self, display):
        self.display = display
        self.maps = queue.Queue()
        self.process = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-display", display.name, "-root", "-event", "substructure"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        # "MapNotify event, serial 18, synthetic NO, window ROOT," then
        # "    event ROOT, window MAPPED, override NO".
        mapped = re.compile(r"^\s+event 0x[0-9a-f]+, window (0x[0-9a-f]+), override")
        when = None
        for text in self.process.stdout:
            if text.startswith("MapNotify event"):
                when = time.monotonic()
            elif when is not None:
                found = mapped.match(text)
                if found:
                    self.maps.put((when, int(found[1], 16)))
                when = None

    def forget(self):
        while not self.maps.empty():
            self.maps.get_nowait()

    def shown(self, title):
        """When the first window titled `title` since the last forget() was mapped."""
        while True:
            when, window = self.maps.get(timeout=150)
            name = subprocess.run(["xdotool", "getwindowname", str(window)], capture_output=True, text=True,
                                  env={"DISPLAY": self.display.name, "PATH": "/usr/bin:/bin"}).stdout.strip()
            if name == title:
                return when

    def close(self):
        self.process.terminate()
        self.process.wait()


def bare_start(wine, watch, program="bench_bare_window.exe", title="bare window"):
    """Seconds from starting a bare program to its window shown."""
    watch.forget()
    started = time.monotonic()
    process = subprocess.Popen([str(harness.SOURCE / "scripts" / "wine-run"), str(harness.BUILD / program)],
                               env=wine.environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    shown = watch.shown(title) - started
    process.kill()
    process.wait()
    return shown


def first_turn(session):
    """When the dialog first waits for the clerk: its transcript's first turn."""
    deadline = time.monotonic() + 150
    while time.monotonic() < deadline:
        if ": shown\n" in session.text(session.transcript):
            return time.monotonic()
        time.sleep(0.002)
    raise AssertionError("no first turn")


def shell_start(display, wine, watch, cache):
    """Seconds from starting kvshell.exe to its window shown and to its
    first turn; then Exit."""
    watch.forget()
    # No trace: a site runs without one. The lookup cache lasts from one
    # start to the next, as a clerk's does from one day to the next.
    session = harness.WindowSession(display, wine, demo_programs=True,
                                    environment={"KV_TRACE": "", "KV_CACHE_DIR": harness.windows_path(cache)})
    try:
        shown = watch.shown(harness.TITLE) - session.started
        turn = first_turn(session) - session.started
        session.wait_for_turn(1)
        session.keys("alt+x")
        session.ended()
    finally:
        session.close()
    return shown, turn


def line(name, times):
    return "%-30s median %.3f s, min %.3f s, max %.3f s" % (name, statistics.median(times), min(times),
                                                              max(times))


def main():
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    display = harness.VirtualDisplay()
    watch = MapWatch(display)
    wine = harness.WineSession(display)
    wine.run("wineserver", "-p")  # kept between the starts
    bare, dialog, shell, turn = [], [], [], []
    cache = tempfile.TemporaryDirectory(prefix="kvshell-bench-cache-")
    try:
        bare_start(wine, watch)  # the session's first window waits for its desktop: not counted
        shell_start(display, wine, watch, cache.name)  # fills the lookup cache: not counted
        for _ in range(runs):
            bare.append(bare_start(wine, watch))
            dialog.append(bare_start(wine, watch, "bench_bare_dialog.exe", "bare dialog"))
            shown, first = shell_start(display, wine, watch, cache.name)
            shell.append(shown)
            turn.append(first)
    finally:
        wine.close()
        watch.close()
        display.close()
        cache.cleanup()
    print("Window start under Wine, %d runs each, one Wine session:" % runs)
    print("  " + line("bare Win32 window", bare))
    print("  " + line("bare dialog of the same parts", dialog))
    print("  " + line("kvshell.exe to its window", shell))
    print("  " + line("kvshell.exe to its first turn", turn))
    ratio = statistics.median(shell) / statistics.median(dialog)
    print("  kvshell.exe's window %.2fx the bare dialog's (goal <= %.1f): %s"
          % (ratio, GOAL, "met" if ratio <= GOAL else "not met"))
    print("  kvshell.exe's window %.2fx the bare window's" % (statistics.median(shell) / statistics.median(bare)))
    print("  kvshell.exe's first turn %.2fx the bare dialog's window"
          % (statistics.median(turn) / statistics.median(dialog)))

if __name__ == "__main__":
    main()
