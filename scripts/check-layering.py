#!/usr/bin/env python3
"""Checks that every include in src/ follows the libraries' declared dependencies.

Each folder of src/ with a CMakeLists.txt calling game_library() is one library; its sources may include its own
headers and those of the libraries it depends on, directly or through them. An include that reaches any other library
is an upward or sideways edge that only the shared include root hides, so it fails the check. Library cycles fail too,
and so does a row of the engine-area or game-folder table of docs/architecture.md whose "uses" column is not the
library's direct dependencies in its own layer. `--tables` prints those columns as the build declares them.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
LIBRARY = re.compile(r"game_library\(\s*(\w+)(.*?)\)", re.S)
INTERFACE = re.compile(r"add_library\(\s*(\w+)\s+INTERFACE\s*\)")
INTERFACE_LINKS = re.compile(r"target_link_libraries\(\s*(\w+)\s+INTERFACE(.*?)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_libraries():
    folders, deps = {}, {}
    for cmake in sorted(SRC.rglob("CMakeLists.txt")):
        text = re.sub(r"#.*", "", cmake.read_text())
        for name, body in LIBRARY.findall(text):
            words = body.split()
            listed = words[words.index("DEPS") + 1:] if "DEPS" in words else []
            folders[name] = cmake.parent
            deps[name] = [d for d in listed if "::" not in d]
        for name in INTERFACE.findall(text):
            deps.setdefault(name, [])
        for name, body in INTERFACE_LINKS.findall(text):
            deps.setdefault(name, []).extend(d for d in body.split() if "::" not in d)
    return folders, deps


def closure(name, deps, seen=None):
    seen = set() if seen is None else seen
    for dep in deps.get(name, []):
        if dep not in seen:
            seen.add(dep)
            closure(dep, deps, seen)
    return seen


def find_cycle(deps):
    state, stack = {}, []

    def visit(name):
        state[name] = "open"
        stack.append(name)
        for dep in deps.get(name, []):
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        state[name] = "done"
        stack.pop()
        return None

    for name in sorted(deps):
        if name not in state:
            found = visit(name)
            if found:
                return found
    return None


def owner_of(path, folders_by_depth):
    for folder, name in folders_by_depth:
        if folder == path or folder in path.parents:
            return name
    return None


DOCS = ROOT / "docs" / "architecture.md"
LAYERS = {"area": ("Engine", "engine_"), "folder": ("Game", "game_")}


def declared_uses(name, folders, deps, prefix):
    """The direct dependencies of one library in its own layer, by folder name, sorted."""
    return sorted(folders[d].name for d in deps.get(name, []) if d.startswith(prefix) and d in folders)


def library_of(layer, folder_name, folders):
    for name, folder in folders.items():
        if folder.parent.name == layer and folder.name == folder_name:
            return name
    return None


def check_docs(folders, deps):
    """Each table row names one or more folders in backticks; its last cell lists what they use."""
    faults, header = [], None
    for number, line in enumerate(DOCS.read_text().splitlines(), 1):
        cells = [c.strip() for c in line.strip().strip("|").split("|")] if line.startswith("|") else None
        if not cells:
            header = None
            continue
        if cells[-1] == "uses" and cells[0] in LAYERS:
            header = LAYERS[cells[0]]
            continue
        if header is None or set(cells[0]) <= {"-", " "}:
            continue
        layer, prefix = header
        documented = sorted(u.strip(" `") for u in cells[-1].split(",") if u.strip())
        for folder_name in re.findall(r"`([^`]+)`", cells[0]):
            name = library_of(layer, folder_name, folders)
            if name is None:
                faults.append(f"docs/architecture.md:{number}: no library for {layer}/{folder_name}")
            elif declared_uses(name, folders, deps, prefix) != documented:
                faults.append(f"docs/architecture.md:{number}: {layer}/{folder_name} uses "
                              f"{', '.join(declared_uses(name, folders, deps, prefix)) or 'nothing'} in the build, "
                              f"not {', '.join(documented) or 'nothing'}")
    return faults


def print_tables(folders, deps):
    for layer, prefix in LAYERS.values():
        print(f"{layer}:")
        for name in sorted(n for n in folders if folders[n].parent.name == layer):
            print(f"| `{folders[name].name}` | | {', '.join(declared_uses(name, folders, deps, prefix))} |")


def main():
    folders, deps = read_libraries()
    if sys.argv[1:] == ["--tables"]:
        print_tables(folders, deps)
        return 0
    faults = check_docs(folders, deps)
    cycle = find_cycle(deps)
    if cycle:
        faults.append("library cycle: " + " -> ".join(cycle))
    folders_by_depth = sorted(((f, n) for n, f in folders.items()), key=lambda item: -len(item[0].parts))
    allowed = {name: closure(name, deps) | {name} for name in folders}
    for source in sorted(SRC.rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        library = owner_of(source, folders_by_depth)
        if library is None:
            continue
        for included in INCLUDE.findall(source.read_text(errors="replace")):
            target_path = SRC / included
            if not target_path.exists():
                continue  # a sibling include or a header of the same folder named without its root
            target = owner_of(target_path, folders_by_depth)
            if target and target not in allowed[library]:
                faults.append(f"{source.relative_to(ROOT)}: includes \"{included}\" of {target}, "
                              f"which {library} does not depend on")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"layering: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    print(f"layering: {len(folders)} libraries, every include follows the declared dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
