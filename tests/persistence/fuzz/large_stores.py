#!/usr/bin/python3
"""Writes hand-edited stores around the store's 1 MB cap and far above it, for the fuzz target
to run once each: 0.99 MB (read and rewritten), 1.01 MB and 10 MB (neither read nor rewritten).

    large_stores.py OUT_DIR

Each holds the game's values among many lines of a user's own: notes and comments.
"""

import sys
from pathlib import Path

MB = 1024 * 1024
SIZES = {"0.99": int(0.99 * MB), "1.01": int(1.01 * MB), "10": 10 * MB}


def store(size):
    head = ["# kept by hand", "Time=180", "CellShell=2", "SName0=Тим", "SScore0=120"]
    lines, n = head, 0
    length = sum(len(line.encode()) + 1 for line in lines)
    while length < size:
        line = f"; note {n}" if n % 3 == 0 else f"Note{n}=a line of the user's own, number {n}"
        lines.append(line)
        length += len(line.encode()) + 1
        n += 1
    return ("\n".join(lines) + "\n").encode()[:size]


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, size in SIZES.items():
        (out / f"store-{name}MB.conf").write_bytes(store(size))


if __name__ == "__main__":
    main()
