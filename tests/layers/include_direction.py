#!/usr/bin/env python3
"""Every include of src/ stays within what its layer may see: its own layer
and the layers its kv_layer call in CMakeLists.txt lists (SEES), the graph
the build itself enforces. Test support (tests/support) is for tests only,
and only the host layer includes its platform folders (posix/, windows/),
but for a file that is itself built on that one system alone (a folder its
kv_layer call lists under POSIX or WINDOWS: the terminal dialog).
Every folder of src/ but its top belongs to a layer, and no layer of one
stack (src/shell/, src/builtins/) includes one of the other. A service of
the systems has its shape (README's "One seam for each system"): each
header of a system/ folder is defined in same-name files of the posix/ and
windows/ folders beside it, a source file of system/ is the portable half
of a header of its own name, and a posix/ or windows/ folder that holds
definitions of a system/ folder has its twin.

Usage: include_direction.py SOURCE-DIR          (exit 1 and one line per fault)
       include_direction.py SOURCE-DIR --draw   (the includes between layers, as
                                                 Graphviz's dot reads them)
"""
import pathlib
import re
import sys

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
CALL = re.compile(r"\bkv_layer\(([^)]*)\)")
KEYWORDS = {"FOLDER", "SEES", "POSIX", "WINDOWS", "EXCLUDE"}


class Layer:
    def __init__(self, name, folder, sees, systems):
        self.name, self.folder, self.sees = name, folder, set(sees)
        self.systems = systems  # "posix" and "windows": the folders built on that system alone


def layers():
    """The kv_layer calls of CMakeLists.txt, their comments left out."""
    text = "\n".join(line.split("#", 1)[0] for line in (SOURCE / "CMakeLists.txt").read_text().splitlines())
    found = []
    for call in CALL.findall(text):
        words = call.split()
        arguments, keyword = {}, None
        for word in words[1:]:
            if word in KEYWORDS:
                keyword = word
                arguments.setdefault(keyword, [])
            elif keyword is not None:
                arguments[keyword].append(word)
        systems = {"posix": arguments.get("POSIX", []), "windows": arguments.get("WINDOWS", [])}
        found.append(Layer(words[0], arguments.get("FOLDER", [words[0]])[0], arguments.get("SEES", []), systems))
    if not found:
        sys.exit("CMakeLists.txt: no kv_layer calls")
    return found


# The two stacks, each the layers below one folder of src/.
STACKS = ("shell", "builtins")


def stack_of(layer):
    """The stack a layer belongs to (the first folder of its path), or None."""
    top = layer.folder.split("/")[0]
    return top if top in STACKS else None


def layer_of(path_parts, all_layers):
    """The layer whose folder holds a path (relative to src/), the deepest folder first."""
    for layer in sorted(all_layers, key=lambda l: -len(l.folder.split("/"))):
        folder = layer.folder.split("/")
        if list(path_parts[:len(folder)]) == folder and len(path_parts) > len(folder):
            return layer
    return None


def system_of(path_parts, layer):
    """The system a file is built on alone ("posix", "windows"), or None."""
    for system, folders in layer.systems.items():
        if any(list(path_parts[:len(f.split("/"))]) == f.split("/") for f in folders):
            return system
    return None


def faults(all_layers):
    for path in sorted((SOURCE / "src").rglob("*")):
        if path.suffix not in (".cpp", ".hpp", ".h", ".c"):
            continue
        relative = path.relative_to(SOURCE / "src")
        own = layer_of(relative.parts, all_layers)
        if own is None and len(relative.parts) > 1:
            yield "%s: no layer's folder holds it (CMakeLists.txt's kv_layer calls)" % relative
            continue
        is_test = path.name.endswith("_test.cpp")
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            parts = included.split("/")
            if len(parts) < 2:
                continue
            if parts[0] == "support":
                if not is_test:
                    yield "%s: includes test support (%s)" % (relative, included)
                continue
            target = layer_of(parts, all_layers)
            if target is None:
                continue  # a library's header, or include/
            if own is not None and target is not own and target.name not in own.sees:
                yield "%s: includes %s, of the layer %s, which the layer %s does not see" % (
                    relative, included, target.name, own.name)
            if own is not None and {stack_of(own), stack_of(target)} == set(STACKS):
                yield "%s: includes %s: the two stacks (src/%s, src/%s) meet only in assembly" % (
                    (relative, included) + STACKS)
            platform = {"posix", "windows"} & set(parts[1:-1])
            if (own is None or own.name != "host") and target.name == "host" and platform and \
                    (own is None or platform != {system_of(relative.parts, own)}):
                yield "%s: includes %s, a platform folder of the host layer" % (relative, included)


def seam_faults():
    """Each system/ folder's headers defined on both sides; its sources portable halves of them."""
    for system in sorted((SOURCE / "src").rglob("system")):
        if not system.is_dir():
            continue
        beside = system.parent
        for header in sorted(system.glob("*.hpp")):
            for side in ("posix", "windows"):
                if not (beside / side / (header.stem + ".cpp")).is_file():
                    yield "%s: declared in system/, not defined in %s/%s.cpp" % (
                        header.relative_to(SOURCE / "src"), side, header.stem)
        for source in sorted(system.glob("*.cpp")):
            stem = source.stem[:-len("_test")] if source.stem.endswith("_test") else source.stem
            if not (system / (stem + ".hpp")).is_file():
                yield "%s: a source of system/ that is the portable half of no header of its name" % (
                    source.relative_to(SOURCE / "src"))
    for side, twin in (("posix", "windows"), ("windows", "posix")):
        for folder in sorted((SOURCE / "src").rglob(side)):
            if folder.is_dir() and not (folder.parent / twin).is_dir():
                yield "%s: a folder of one system without its twin %s/ beside it" % (
                    folder.relative_to(SOURCE / "src"), twin)


def drawing(all_layers):
    """The includes between layers as the code has them (tests left out), in dot."""
    edges = set()
    for path in (SOURCE / "src").rglob("*"):
        if path.suffix not in (".cpp", ".hpp", ".h", ".c") or path.name.endswith("_test.cpp"):
            continue
        own = layer_of(path.relative_to(SOURCE / "src").parts, all_layers)
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            target = layer_of(included.split("/"), all_layers)
            if own is not None and target is not None and target is not own:
                edges.add((own.name, target.name))
    # The two stacks side by side, the layers they share at the bottom.
    titles = {"shell": "the shell's stack", "builtins": "the built-ins' stack"}
    lines = ["digraph includes {", "  rankdir=TB;", '  node [shape=box, fontname="sans"];']
    for number, top in enumerate(STACKS):
        title = titles[top]
        present = [layer.name for layer in all_layers if stack_of(layer) == top]
        lines.append('  subgraph cluster_%d { label="%s"; %s }' % (number, title, " ".join('"%s";' % n for n in present)))
    lines += ['  "%s" -> "%s";' % edge for edge in sorted(edges)]
    return "\n".join(lines + ["}"])


def main():
    if len(sys.argv) > 3 or not (SOURCE / "CMakeLists.txt").is_file() or sys.argv[2:] not in ([], ["--draw"]):
        print(__doc__.split("Usage: ", 1)[1].rstrip(), file=sys.stderr)
        return 2
    if "--draw" in sys.argv[2:]:
        print(drawing(layers()))
        return 0
    found = list(faults(layers())) + list(seam_faults())
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
