#!/usr/bin/env python3
"""Reads every #include line under window/ and fails on an edge between folders, or out of the
window to another part of the game, that the table below does not allow.

    include_edges_test.py PROJECT_ROOT
"""
import pathlib
import re
import sys

# What each folder of window/ may include besides itself and Qt: folders of window/ by name,
# other parts of the game by their top folder. "." is window/ itself, the root that composes.
ALLOWED = {
    "widgets": set(),
    "platform": set(),
    "board": {"widgets", "platform", "engine", "assets"},
    "panels": {"widgets", "platform", "assets", "persistence", "xpcmdbutton"},
    "keyboard": {"board", "panels", "widgets", "platform", "engine", "xpcmdbutton"},
    "accessibility": {"board", "panels", "keyboard", "widgets", "platform", "engine", "assets",
                      "persistence", "xpcmdbutton"},
    ".": {"accessibility", "board", "panels", "keyboard", "widgets", "platform", "engine",
          "assets", "persistence", "xpcmdbutton"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path, window):
    parent = path.parent.relative_to(window)
    return "." if str(parent) == "." else parent.parts[0]


def target_of(included):
    parts = pathlib.PurePosixPath(included).parts
    if parts[0] != "window":
        return parts[0]
    return "." if len(parts) == 2 else parts[1]


def wrong_edges(root):
    window = root / "window"
    wrong = []
    for path in sorted(window.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = folder_of(path, window)
        if source not in ALLOWED:
            wrong.append("%s: folder %s is not in the table" % (path.relative_to(root), source))
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = target_of(match.group(1))
            if target != source and target not in ALLOWED[source]:
                wrong.append("%s:%d: %s may not include %s" % (
                    path.relative_to(root), number, source, match.group(1)))
    return wrong


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    if not (root / "window").is_dir():
        print("no window/ folder in %s" % root)
        return 2
    wrong = wrong_edges(root)
    for line in wrong:
        print(line)
    print("%s: %s" % (root, "wrong includes" if wrong else "every include runs one way"))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
