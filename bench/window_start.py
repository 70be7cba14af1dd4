#!/usr/bin/env python3
"""Time from starting kvshell.exe under Wine to its main window shown, in a
Wine session already running on a virtual X display: the median, minimum
and maximum of RUNS starts. The window's test harness starts and finds it.

Usage: bench/window_start.py BUILD-WINDOWS [RUNS]   (the window tests' Wine prefix)
"""
import pathlib
import statistics
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "window"))
sys.argv = [sys.argv[0], sys.argv[1], str(HERE.parent), *sys.argv[2:]]
import window_dialog_test as harness  # noqa: E402  (reads BUILD and SOURCE from argv)

runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
display = harness.VirtualDisplay()
wine = harness.WineSession(display)
wine.wine("wineserver", "-p")  # kept between the starts
times = []
try:
    for _ in range(runs):
        session = harness.WindowSession(display, wine)
        times.append(session.shown_after)
        session.wait_for_turn(1)
        session.keys("alt+x")
        session.ended()
        session.close()
finally:
    wine.close()
    display.close()
print("start to window shown, %d runs: median %.2f s, min %.2f s, max %.2f s"
      % (runs, statistics.median(times), min(times), max(times)))
