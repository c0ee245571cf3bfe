#!/usr/bin/python3
"""Writes two stores a player may have, for the start-up pair: normal.conf, the settings and
the ten records as the game writes them, and large.conf, the same values among 0.9 MB of lines
of the player's own (notes and comments, about 200 bytes each).

    player_stores.py OUT_DIR
"""

import sys
from pathlib import Path

LARGE_BYTES = int(0.9 * 1024 * 1024)


def values():
    lines = ["Time=180", "CellShell=1"]
    lines += [f"SName{r}=Тим Верес" for r in range(10)]
    lines += [f"SScore{r}={s}" for r, s in enumerate((200, 215, 250, 275, 300, 315, 350, 375,
                                                       400, 450))]
    return lines


def notes(size):
    lines, length, n = [], 0, 0
    while length < size:
        text = f"a line of the player's own, number {n}, " * 5
        line = f"; {text}" if n % 3 == 0 else f"Note{n}={text}"
        lines.append(line)
        length += len(line.encode()) + 1
        n += 1
    return lines


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    head = ["# Kestavon Twinlark: settings and records, one Name=value per line."]
    normal = head + values()
    (out / "normal.conf").write_text("\n".join(normal) + "\n")
    # The game's values first and last, as a hand edit may leave them.
    large = head + values()[:12] + notes(LARGE_BYTES) + values()[12:]
    (out / "large.conf").write_text("\n".join(large) + "\n")


if __name__ == "__main__":
    main()
