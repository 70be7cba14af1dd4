#!/usr/bin/env python3
"""Every GoogleTest suite is named after its file, so that a --gtest_filter
can be guessed from a file name: the suite's name starts with the file's
stem in CamelCase, the "_test" taken off, and in tests/ the "_e2e" too.
key_map_test.cpp may hold KeyMap, KeyMapTest or KeyMapModalChoice, but not
ModalChoice or KeyMaps; settings_e2e_test.cpp holds Settings... suites. The
suite is the first argument of TEST, TEST_F, TEST_P, TYPED_TEST and
TYPED_TEST_P (for TEST_F, the fixture's class) and the second of
INSTANTIATE_TEST_SUITE_P; that one's first, the prefix of the instances,
may be any name. And a suite is defined in one file only (a file of a
posix/ folder and one of a windows/ folder are never built together: each
system counts apart).

Usage: suite_names.py SOURCE-DIR          (exit 1 and one line per fault)
       suite_names.py SOURCE-DIR --list   (every file's suites)
"""
import pathlib
import re
import sys

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
FOLDERS = ("src", "tests")
# A test macro and its arguments up to the first parenthesis that closes.
CALL = re.compile(r"^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|INSTANTIATE_TEST_SUITE_P)\s*\(([^)]*)",
                  re.MULTILINE)


def camel(stem):
    """key_map -> KeyMap."""
    return "".join(word[:1].upper() + word[1:] for word in stem.split("_") if word)


def expected_prefix(path):
    """The CamelCase start every suite of a test file has."""
    stem = path.name[:-len("_test.cpp")]
    if stem.endswith("_e2e"):
        stem = stem[:-len("_e2e")]
    return camel(stem)


def suites(path):
    """(line, macro, suite) of each suite a test file defines or instantiates."""
    text = path.read_text(errors="replace")
    for match in CALL.finditer(text):
        macro, arguments = match.group(1), [a.strip() for a in match.group(2).split(",")]
        suite = arguments[1] if macro == "INSTANTIATE_TEST_SUITE_P" and len(arguments) > 1 else arguments[0]
        yield text.count("\n", 0, match.start()) + 1, macro, suite


def test_files():
    for folder in FOLDERS:
        yield from sorted((SOURCE / folder).rglob("*_test.cpp"))


def follows(suite, prefix):
    """The suite starts with the prefix, and the prefix ends a word of it."""
    if not suite.startswith(prefix):
        return False
    rest = suite[len(prefix):]
    return rest == "" or rest[0].isupper() or rest[0].isdigit()


def systems(path):
    """The systems whose build compiles a test file."""
    parts = path.relative_to(SOURCE).parts
    if "posix" in parts:
        return {"posix"}
    if "windows" in parts:
        return {"windows"}
    return {"posix", "windows"}


def faults():
    defined = {}  # (system, suite) -> the file that defines it
    for path in test_files():
        prefix = expected_prefix(path)
        relative = path.relative_to(SOURCE)
        for line, macro, suite in suites(path):
            if not follows(suite, prefix):
                yield "%s:%d: %s suite %s does not start with %s" % (relative, line, macro, suite, prefix)
            for system in sorted(systems(path)):
                first = defined.setdefault((system, suite), relative)
                if first != relative:
                    yield "%s:%d: suite %s is also defined in %s" % (relative, line, suite, first)
                    break


def listing():
    for path in test_files():
        names = sorted({suite for _, _, suite in suites(path)})
        print("%s: %s" % (path.relative_to(SOURCE), " ".join(names)))


def main():
    if "--list" in sys.argv[2:]:
        listing()
        return 0
    if next(test_files(), None) is None:
        print("no *_test.cpp under %s" % ", ".join(FOLDERS))
        return 1
    found = list(faults())
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
