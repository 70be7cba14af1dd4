#!/usr/bin/env python3
"""Turns the benchmarks' JSON output into the summary table of `make bench`:
figure, ours, reference, ratio, target, met or not.

Usage: summary.py RESULT.json...  Each figure takes the median of the
repetitions when there are some, else the single run."""
import json
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(paths):
    """Benchmark name -> its run (the median aggregate when repeated)."""
    runs = {}
    for path in paths:
        with open(path) as f:
            for run in json.load(f)["benchmarks"]:
                name = run.get("run_name", run["name"])
                if run.get("error_occurred"):
                    runs[name] = {"error": run.get("error_message", "error")}
                elif run.get("run_type") == "aggregate":
                    if run.get("aggregate_name") == "median":
                        runs[name] = run
                elif name not in runs or "aggregate_name" not in runs[name]:
                    runs.setdefault(name, run)
    return runs


def time_ns(run):
    """In-process figures on CPU time (user + system), less disturbed by other
    processes on a loaded machine than the wall clock."""
    return run["cpu_time"] * TO_NS[run["time_unit"]]


def wall_ns(run):
    """Whole processes on the wall clock: the child's CPU time is not ours."""
    return run["real_time"] * TO_NS[run["time_unit"]]


def per_entry_ns(run):
    """The per_entry counter: CPU seconds per folder entry."""
    return run["per_entry"] * 1e9


def passes(run):
    return run["items_per_second"]


def peak_mib(run):
    return run["peak_rss_kib"] / 1024


def fmt_ns(value):
    for unit, scale in (("ms", 1e6), ("us", 1e3)):
        if value >= scale:
            return f"{value / scale:.2f} {unit}"
    return f"{value:.1f} ns"


# figure, ours, reference (None: an absolute target), measure, format, target, kind
# kind "ratio": ours / reference at most the target; "below": ours below the reference;
# "min"/"max": ours itself at least / at most the target; "info": a ratio shown
# to explain another, with no target of its own.
FIGURES = []
for size in ("300", "10000", "100000"):
    FIGURES += [
        (f"1 search service, {size} entries (per entry)", f"BM_SearchService/{size}",
         f"BM_ReaddirFstatat/{size}", per_entry_ns, fmt_ns, 1.2, "ratio"),
        (f"1 scan step, {size} entries (per entry)", f"BM_ScanStep/{size}",
         f"BM_ReaddirFstatat/{size}", per_entry_ns, fmt_ns, 1.2, "ratio"),
    ]
FIGURES += [
    ("1 search service per entry, 100,000 vs 10,000", "BM_SearchService/100000",
     "BM_SearchService/10000", per_entry_ns, fmt_ns, 1.2, "ratio"),
    ("1 scan step per entry, 100,000 vs 10,000", "BM_ScanStep/100000",
     "BM_ScanStep/10000", per_entry_ns, fmt_ns, 1.2, "ratio"),
    ("2 call round trip vs dlopen loop", "BM_RuntimeRoundTrip", "BM_DlopenRoundTrip",
     time_ns, fmt_ns, 1.1, "ratio"),
    ("2 call round trip vs libcob physical cancel", "BM_RuntimeRoundTrip", "BM_LibcobRoundTrip",
     time_ns, fmt_ns, 1.0, "below"),
    ("2 call round trip, 3,000 other programs in the folder", "BM_RuntimeRoundTripInABigFolder/3000",
     "BM_RuntimeRoundTrip", time_ns, fmt_ns, 1.1, "ratio"),
    ("2 call round trip, 30,000 other programs in the folder", "BM_RuntimeRoundTripInABigFolder/30000",
     "BM_RuntimeRoundTrip", time_ns, fmt_ns, 1.1, "ratio"),
    ("2 COBOL module round trip vs libcob physical cancel", "BM_RuntimeCobolRoundTrip",
     "BM_LibcobRoundTrip", time_ns, fmt_ns, 1.0, "ratio"),
    ("3 dispatch passes per second", "BM_DispatchPass", None,
     passes, lambda v: f"{v / 1e6:.2f} M/s", 1e6, "min"),
    ("4 whole process vs no-op process", "BM_ShellProcess/real_time", "BM_NoopProcess/real_time",
     wall_ns, fmt_ns, 2.0, "ratio"),
    ("4 start-up, 3,000 other programs in the folder", "BM_ShellProcessInABigFolder/3000/real_time",
     "BM_ShellProcess/real_time", wall_ns, fmt_ns, 1.1, "ratio"),
    ("4 start-up, 30,000 other programs in the folder", "BM_ShellProcessInABigFolder/30000/real_time",
     "BM_ShellProcess/real_time", wall_ns, fmt_ns, 1.1, "ratio"),
    ("4 (floor) library loads only vs no-op process", "BM_LoadsOnlyProcess/real_time",
     "BM_NoopProcess/real_time", wall_ns, fmt_ns, None, "info"),
    ("4 (floor) whole process vs library loads only", "BM_ShellProcess/real_time",
     "BM_LoadsOnlyProcess/real_time", wall_ns, fmt_ns, None, "info"),
    ("4 whole process peak memory (MiB)", "BM_ShellProcess/real_time", "BM_NoopProcess/real_time",
     peak_mib, lambda v: f"{v:.2f} MiB", 8.0, "max"),
]


def row(runs, figure, ours_name, ref_name, measure, fmt, target, kind):
    missing = [n for n in (ours_name, ref_name) if n and n not in runs]
    failed = [n for n in (ours_name, ref_name) if n and n in runs and "error" in runs[n]]
    if missing or failed:
        why = f"not run: {missing[0]}" if missing else f"{failed[0]}: {runs[failed[0]]['error']}"
        return [figure, "-", "-", "-", "-", why]
    ours = measure(runs[ours_name])
    ref = measure(runs[ref_name]) if ref_name else None
    ratio = ours / ref if ref else None
    if kind == "info":
        met, target_text = None, "-"
    elif kind == "ratio":
        met, target_text = ratio <= target, f"<= {target}x"
    elif kind == "below":
        met, target_text = ratio < target, "< 1x"
    elif kind == "min":
        met, target_text = ours >= target, f">= {fmt(target)}"
    else:
        met, target_text = ours <= target, f"<= {fmt(target)}"
    return [figure, fmt(ours), fmt(ref) if ref is not None else "-",
            f"{ratio:.2f}x" if ratio is not None else "-", target_text,
            "-" if met is None else "met" if met else "NOT MET"]


def main(paths):
    runs = load(paths)
    table = [["figure", "ours", "reference", "ratio", "target", "result"]]
    table += [row(runs, *figure) for figure in FIGURES]
    widths = [max(len(r[i]) for r in table) for i in range(len(table[0]))]
    for i, r in enumerate(table):
        print("  ".join(cell.ljust(w) for cell, w in zip(r, widths)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))

if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
