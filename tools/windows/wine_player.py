#!/usr/bin/env python3
"""Plays the game running under Wine to a win, as a player does: with the eyes and the mouse.

    wine_player.py WINDOW_ID NAME [OPTIONS_SHOT.png]

On the X display of $DISPLAY it looks at the window's pixels (ImageMagick's import) and sends
real X clicks and keys (xdotool, through XTest). It deals with Space on "Играть >", finds the
board as 8 × 7 equal covers, opens every cell once and remembers what it saw, then opens the
pairs it knows. After the win it types NAME and enters the record, closes the records, and
chooses cell style 2 (the middle preview) and a limit of 3 minutes on the options panel (the
panel then kept in OPTIONS_SHOT). Nothing of the
game's own is asked: only what the screen shows.
"""

import subprocess
import sys
import time

COLUMNS, ROWS, PITCH = 8, 7, 32
CELLS = COLUMNS * ROWS


def run(*args):
    return subprocess.run(args, check=True, capture_output=True).stdout


def size(window):
    values = {}
    for line in run("xdotool", "getwindowgeometry", "--shell", window).decode().split():
        key, _, value = line.partition("=")
        values[key] = value
    return int(values["WIDTH"]), int(values["HEIGHT"])


class Screen:
    """The window's pixels, rows of RGB bytes."""

    def __init__(self, window, width, height):
        self.width, self.height = width, height
        self.pixels = run("import", "-window", window, "-depth", "8", "rgb:-")
        if len(self.pixels) != width * height * 3:
            raise SystemExit("wine_player: the window changed its size")

    def block(self, left, top, side, inset=0):
        """The side × side square at (left, top) of the window, less inset pixels each side."""
        rows = []
        for row in range(top + inset, top + side - inset):
            start = (row * self.width + left + inset) * 3
            rows.append(self.pixels[start:start + (side - 2 * inset) * 3])
        return b"".join(rows)


def find_board(screen):
    """The window position of cell 1 and the cover's pixels: where the squares of 32 px in 8 × 7
    show the same picture, one of them (the keyboard cursor's) allowed to differ."""
    for top in range(0, screen.height - ROWS * PITCH + 1):
        for left in range(0, screen.width - COLUMNS * PITCH + 1):
            cover = screen.block(left + PITCH, top + PITCH, PITCH)
            if len(set(cover)) < 4:
                continue  # a flat colour, not a cover
            others = 0
            for cell in range(CELLS):
                r, c = divmod(cell, COLUMNS)
                if screen.block(left + c * PITCH, top + r * PITCH, PITCH) != cover:
                    others += 1
                    if others > 1:
                        break
            if others <= 1:
                return (left, top), screen.block(left + PITCH, top + PITCH, PITCH, 1)
    return None


class Player:
    def __init__(self, window):
        self.window = window
        self.width, self.height = size(window)

    def look(self):
        return Screen(self.window, self.width, self.height)

    # Keys a player's pace apart, so that each lands after what the one before opened.
    def key(self, *keys):
        run("xdotool", "key", "--delay", "250", *keys)

    def type(self, text):
        run("xdotool", "type", "--delay", "250", text)

    def park_pointer(self):
        run("xdotool", "mousemove", "0", "0")

    def click(self, left, top):
        run("xdotool", "mousemove", "--window", self.window, str(left), str(top), "click", "1")
        self.park_pointer()

    def wait_for(self, test, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            screen = self.look()
            found = test(screen)
            if found:
                return screen, found
            time.sleep(0.1)
        raise SystemExit(f"wine_player: no {what} after {seconds} s")


def play(window, name, shot):
    run("xdotool", "windowactivate", "--sync", window)
    player = Player(window)
    player.park_pointer()
    player.key("space")  # "Играть >" has the focus
    screen, ((left0, top0), cover) = player.wait_for(find_board, 15, "covered board")
    print(f"wine_player: the board's first cell at ({left0}, {top0}) of the window")

    def place(cell):
        return left0 + (cell % COLUMNS) * PITCH, top0 + (cell // COLUMNS) * PITCH

    def seen(screen, cell):
        return screen.block(*place(cell), PITCH, 1)

    def centre(cell):
        left, top = place(cell)
        return left + PITCH // 2, top + PITCH // 2

    def open_cell(cell):
        player.click(*centre(cell))
        last = [None]

        def shown(screen):
            # A face, the same in two looks running: no repaint half done.
            now = seen(screen, cell)
            steady = now != cover and now == last[0]
            last[0] = now
            return steady and screen

        return player.wait_for(shown, 5, f"face at cell {cell}")[0]

    faces = {}
    matched = set()
    # Every cell once, two at a time as the game opens them; a pair that happens to match
    # stays open and takes the found look at once, so its first cell changes too.
    for first in range(0, CELLS, 2):
        if first in matched:
            continue
        screen = open_cell(first)
        faces[first] = seen(screen, first)
        second = first + 1
        screen = open_cell(second)
        time.sleep(0.15)
        screen = player.look()
        if seen(screen, first) not in (faces[first], cover):
            matched.update((first, second))
        else:
            faces[second] = seen(screen, second)
    by_face = {}
    for cell, face in faces.items():
        if cell not in matched:
            by_face.setdefault(face, []).append(cell)
    pairs = [cells for cells in by_face.values() if len(cells) == 2]
    print(f"wine_player: {len(matched) // 2} pairs found by chance, {len(pairs)} to open")
    if len(pairs) * 2 + len(matched) != CELLS:
        raise SystemExit("wine_player: the faces seen do not make 28 pairs")
    for a, b in pairs:
        open_cell(a)
        open_cell(b)
    # The closing sweep, then the result panel's name box: Tab reaches it.
    time.sleep(2.5)
    player.key("Tab")
    player.type(name)
    player.key("shift+Tab", "space")  # "Рекорды"
    time.sleep(1)
    # "Закрыть" deals the next game; after its sweep, the options: style 2, the middle preview,
    # and a limit of 3 minutes, by the keys Alt, the arrows and Tab round the panel.
    player.key("space")
    player.wait_for(find_board, 15, "covered board")
    player.key("alt", "Right", "Return")
    player.wait_for(lambda screen: find_board(screen) is None, 5, "options panel")
    time.sleep(0.5)
    player.key("Tab", "Tab", "space", "Tab", "Tab")
    player.type("3")
    if shot:
        run("import", "-window", window, shot)
    player.key("Tab", "space")  # "Закрыть и сохранить"
    time.sleep(0.5)


if __name__ == "__main__":
    play(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
