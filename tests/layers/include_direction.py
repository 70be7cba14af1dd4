#!/usr/bin/env python3
"""The includes of src/ run one way, downwards, in the order of the layers
that README.md's layout lists (src/NAME/ lines, from the top down): a file
may include its own layer and the layers below it, never one above. Test
support (tests/support) is for tests only, and only the host layer includes
its platform folders (posix/, windows/).

Usage: include_direction.py SOURCE-DIR   (exit 1 and one line per fault)
"""
import pathlib
import re
import sys

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layers():
    """The src/ folders of README's layout, from the top down."""
    text = (SOURCE / "README.md").read_text()
    layout = text.split("## Layout", 1)[1].split("```", 2)[1]
    names = list(dict.fromkeys(re.findall(r"^src/([a-z_]+)/", layout, re.MULTILINE)))
    if not names:
        sys.exit("README.md: no src/ folders in the layout section")
    return names


def faults(order):
    rank = {name: i for i, name in enumerate(order)}
    for path in sorted((SOURCE / "src").rglob("*")):
        if path.suffix not in (".cpp", ".hpp", ".h", ".c"):
            continue
        relative = path.relative_to(SOURCE / "src")
        own = relative.parts[0] if len(relative.parts) > 1 else None
        if own is not None and own not in rank:
            yield "%s: the folder src/%s/ is not in README's layout" % (relative, own)
            continue
        is_test = path.name.endswith("_test.cpp")
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            parts = included.split("/")
            if len(parts) < 2:
                continue
            top = parts[0]
            if top == "support":
                if not is_test:
                    yield "%s: includes test support (%s)" % (relative, included)
                continue
            if top not in rank:
                continue  # a library's header, or include/
            if own is not None and rank[top] < rank[own]:
                yield "%s: includes %s, a layer above src/%s/" % (relative, included, own)
            if own != "host" and top == "host" and set(parts[1:-1]) & {"posix", "windows"}:
                yield "%s: includes %s, a platform folder of the host layer" % (relative, included)


def main():
    found = list(faults(layers()))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
