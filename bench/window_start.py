#!/usr/bin/env python3
"""The window's start under Wine, against a bare Win32 program: time from
starting each to its window shown, alternately, in one Wine session kept
running on a virtual X display (the window tests' prefix): the median,
minimum and maximum of RUNS starts each, and their ratio. The window's test
harness starts and finds kvshell.exe; bench_bare_window.exe (built beside
it) shows one window and nothing else.

Usage: bench/window_start.py BUILD-WINDOWS [RUNS]
"""
import pathlib
import statistics
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "window"))
sys.argv = [sys.argv[0], sys.argv[1], str(HERE.parent), *sys.argv[2:]]
import window_dialog_test as harness  # noqa: E402  (reads BUILD and SOURCE from argv)

GOAL = 1.2  # kvshell.exe's start at most this many times the bare program's
# Both windows are looked for this often (each look itself takes a few
# milliseconds): at the window tests' tenth of a second both figures were
# whole steps of it.
SEARCH_INTERVAL = 0.002
harness.WindowSession.window_search_interval = SEARCH_INTERVAL


def bare_start(display, wine):
    """Seconds from starting the bare program to its window shown."""
    started = time.monotonic()
    process = subprocess.Popen([str(harness.SOURCE / "scripts" / "wine-run"),
                                str(harness.BUILD / "bench_bare_window.exe")],
                               env=wine.environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    search = ["xdotool", "search", "--onlyvisible", "--name", "^bare window$"]
    environment = {"DISPLAY": display.name, "PATH": "/usr/bin:/bin"}
    harness.wait_until("the bare window", lambda: subprocess.run(
        search, env=environment, capture_output=True, text=True).stdout.strip(), timeout=150, every=SEARCH_INTERVAL)
    shown = time.monotonic() - started
    process.kill()
    process.wait()
    return shown


def shell_start(display, wine):
    """Seconds from starting kvshell.exe to its window shown; then Exit."""
    session = harness.WindowSession(display, wine, demo_programs=True)
    try:
        session.wait_for_turn(1)
        session.keys("alt+x")
        session.ended()
    finally:
        session.close()
    return session.shown_after


def line(name, times):
    return "%-30s median %.2f s, min %.2f s, max %.2f s" % (name, statistics.median(times), min(times),
                                                              max(times))


def main():
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    display = harness.VirtualDisplay()
    wine = harness.WineSession(display)
    wine.run("wineserver", "-p")  # kept between the starts
    bare, shell = [], []
    try:
        bare_start(display, wine)  # the session's first window waits for its desktop: not counted
        for _ in range(runs):
            bare.append(bare_start(display, wine))
            shell.append(shell_start(display, wine))
    finally:
        wine.close()
        display.close()
    ratio = statistics.median(shell) / statistics.median(bare)
    print("Window start under Wine, %d runs each, one Wine session:" % runs)
    print("  " + line("bare Win32 window", bare))
    print("  " + line("kvshell.exe to its window", shell))
    print("  ratio %.2f (goal <= %.1f): %s" % (ratio, GOAL, "met" if ratio <= GOAL else "not met"))


if __name__ == "__main__":
    main()
