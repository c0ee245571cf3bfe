"""The real game on a Wayland compositor, played through it as a player would: a deal and a
pair with the pointer, the pointer leaving the window straight from a panel's button, nothing
on stderr, and the compositor killed after a change of the options, which must be stored.

usage: wayland_test.py GAME VIRTUAL_POINTER SUPPORT_FOLDER
With SHOTS set to a folder, the screen is kept there at each step, to look at."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

GAME, POINTER_TOOL, SUPPORT = sys.argv[1:4]
sys.path.insert(0, SUPPORT)
import wayland_session  # noqa: E402
from polling import wake_ups  # noqa: E402
from wayland_session import WaylandSession, wait_for  # noqa: E402

APP_ID = "org.example.Twinlark"
MENU_HEIGHT = 18
BOARD = (257, 225)
PLAY_BUTTON = (160, 192, 81, 17)  # "Играть >" on the about panel, in the board's pixels
OPTIONS_MENU = (100, 9)  # "Опции" on the menu bar, in the window's pixels
STYLE_2 = (144, 80)  # the preview of cell style 2 on the options panel
MINUTES_BOX = (74, 145)
SHOTS = os.environ.get("SHOTS")
WAYLAND_GONE = "The Wayland connection broke. Did the Wayland compositor die?"


class Game:
    def __init__(self, session, home):
        self.session = session
        self.home = home
        runtime = os.path.join(home, "run")
        os.makedirs(runtime, 0o700)
        env = session.env()
        env.update({"QT_QPA_PLATFORM": "wayland", "HOME": home, "XDG_RUNTIME_DIR": runtime,
                    "XDG_CONFIG_HOME": os.path.join(home, "config"),
                    "XDG_CACHE_HOME": os.path.join(home, "cache")})
        self.store = os.path.join(home, "config", "Kestavon", "Twinlark.conf")
        self.stderr_path = os.path.join(home, "stderr")
        self.stderr = open(self.stderr_path, "w")
        self.process = subprocess.Popen([GAME], env=env, stdout=subprocess.DEVNULL,
                                        stderr=self.stderr)
        # A first start stores the default records after its first frame.
        wait_for(lambda: "SName0=" in self.stored() or self.process.poll() is not None, 120,
                 "the game's first frame")
        if self.process.poll() is not None:
            raise AssertionError("the game ended at start: " + self.errors())
        # sway centres a floating window when it maps, and again when it learns the window's
        # size: the place counts once it holds still at the game's size.
        size = (BOARD[0], BOARD[1] + 17 + MENU_HEIGHT)
        last = [None]

        def settled():
            place = session.window(APP_ID)
            steady = place is not None and place == last[0] and place[2:] == size
            last[0] = place
            time.sleep(0.1)
            return place if steady else None
        self.x, self.y, _, _ = wait_for(settled, 20, "the game's window at its size")
        self.board_y = self.y + MENU_HEIGHT

    def stored(self):
        try:
            with open(self.store, encoding="utf-8") as file:
                return file.read()
        except FileNotFoundError:
            return ""

    def errors(self):
        self.stderr.flush()
        with open(self.stderr_path, encoding="utf-8", errors="replace") as file:
            return file.read()

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.stderr.close()

    def board_point(self, x, y):
        return self.x + x, self.board_y + y

    def board_pixels(self, x, y, width, height):
        return self.session.pixels(self.x + x, self.board_y + y, width, height)

    def click_board(self, x, y):
        self.session.click(*self.board_point(x, y))

    def covered_board(self):
        """The board's pixels once every cell shows the same cover, else None."""
        board = self.board_pixels(0, 0, *BOARD)
        first = cell_pixels(board, 1)
        if first == cell_pixels(board, 2) and \
                all(cell_pixels(board, cell) == first for cell in range(1, 57)):
            return board
        return None

    def opened(self, covered, *cells):
        """The board's pixels once none of the cells shows the cover it had, else None."""
        board = self.board_pixels(0, 0, *BOARD)
        if all(cell_pixels(board, cell) != cell_pixels(covered, cell) for cell in cells):
            return board
        return None

    def park_pointer(self):
        """The pointer on the status bar, where it hides no cell."""
        self.session.move(*self.board_point(120, BOARD[1] + 8))


def cell_place(cell):
    return 32 * ((cell - 1) % 8), 32 * ((cell - 1) // 8)


def cell_pixels(board, cell):
    """The inside of a cell's picture, away from the frames that mark found pairs."""
    x, y = cell_place(cell)
    return tuple(tuple(row[x + 8:x + 24]) for row in board[y + 8:y + 24])


class WaylandGameTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="twinlark-wayland-game-")
        self.addCleanup(shutil.rmtree, self.home, True)
        self.session = WaylandSession(POINTER_TOOL).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.game = Game(self.session, self.home)
        self.addCleanup(self.game.end)

    def shot(self, name):
        if SHOTS:
            self.session.screenshot(os.path.join(SHOTS, name + ".png"))

    def button_hovered(self):
        """Whether "Играть >" shows its hover face, whose band inside the frame runs to orange
        (E59700) at the bottom; looked for at the right end, away from the pointer."""
        x, y, w, h = PLAY_BUTTON
        pixels = self.game.board_pixels(x + w - 20, y, 20, h)
        return any(r >= 0xC0 and 0x70 <= g <= 0xC0 and b <= 0x50 for row in pixels
                   for r, g, b in row)

    def test_play_leave_from_a_button_then_lose_the_compositor(self):
        game, session = self.game, self.session
        x, y, w, h = PLAY_BUTTON

        # The pointer leaves the window straight from "Играть >": the rest face comes back and
        # the game goes quiet, as on X11.
        self.assertFalse(self.button_hovered())
        # The pointer comes from outside and moves on the button as a hand does, a pixel at a
        # time: the compositor tells the entry without a move, and the toolkit may fold the
        # moves that follow at once into it.
        session.move(game.x - 50, game.board_y + y + 8)
        step = 0

        def hover_after_a_move():
            nonlocal step
            session.move(*game.board_point(x + 5 + step % 10, y + 8))
            step += 1
            time.sleep(0.03)
            return self.button_hovered()
        try:
            wait_for(hover_after_a_move, 10, "the hover face")
        except wayland_session.SessionError as error:
            raise AssertionError("%s; the window at %s, found at %s" % (
                error, session.window(APP_ID), (game.x, game.y))) from None
        session.move(game.x + BOARD[0] + 100, game.board_y + y + 8)
        wait_for(lambda: not self.button_hovered(), 5, "the rest face after leaving")
        time.sleep(0.2)
        before = wake_ups(game.process.pid)
        time.sleep(2)
        woken = wake_ups(game.process.pid) - before
        # A watch left running polls every 10 ms: some 200 wake-ups in these two seconds.
        self.assertLess(woken, 40, "the button's watch still runs after the pointer left")

        # A deal, then pairs opened until one matches.
        game.click_board(x + 40, y + 8)
        game.park_pointer()
        covered = wait_for(game.covered_board, 30, "the opening sweep's end")
        seen = {}
        found = None
        cell = 1
        while found is None and cell < 56:
            for opened in (cell, cell + 1):
                game.click_board(*[c + 16 for c in cell_place(opened)])
            game.park_pointer()
            board = wait_for(lambda: game.opened(covered, cell, cell + 1), 10,
                             "cells %d and %d opened" % (cell, cell + 1))
            for opened in (cell, cell + 1):
                face = cell_pixels(board, opened)
                match = [other for other, known in seen.items() if known == face]
                if match:
                    found = (match[0], opened)
                seen[opened] = face
            cell += 2
            if found and found != (cell - 2, cell - 1):
                # The last cover the pointer crossed keeps its hover picture: wait for the faces
                # to go.
                wait_for(lambda: all(
                    cell_pixels(game.board_pixels(0, 0, *BOARD), c) != seen[c]
                    for c in (cell - 2, cell - 1)), 10, "the mismatched pair covered again")
                for opened in found:
                    game.click_board(*[c + 16 for c in cell_place(opened)])
                game.park_pointer()
        self.assertIsNotNone(found, "no two cells of the deal showed the same picture")
        time.sleep(1.3)  # longer than a mismatched pair stays open
        self.shot("wayland-pair")
        board = game.board_pixels(0, 0, *BOARD)
        for opened in found:
            self.assertNotEqual(cell_pixels(board, opened), cell_pixels(covered, opened),
                                "the found pair stays open")
        self.assertEqual(game.errors(), "")

        # A change of the options, then the compositor goes away: Qt ends the game at once, and
        # the settings are stored first.
        self.assertNotIn("Time=", game.stored())
        before = game.board_pixels(0, 0, *BOARD)
        session.click(game.x + OPTIONS_MENU[0], game.y + OPTIONS_MENU[1])
        wait_for(lambda: game.board_pixels(0, 0, *BOARD) != before, 10, "the options panel")
        game.click_board(*STYLE_2)
        game.click_board(*MINUTES_BOX)
        session.type("5")
        time.sleep(0.5)
        self.assertEqual(game.errors(), "")
        self.shot("wayland-options")
        session.kill_compositor()
        game.process.wait(30)
        # Each of Qt's reading threads may say it.
        self.assertEqual(set(game.errors().splitlines()), {WAYLAND_GONE})
        self.assertIn("\nTime=300\nCellShell=2\n", game.stored())


if __name__ == "__main__":
    missing = wayland_session.tools_missing()
    if missing:
        print("skipped: missing " + " ".join(missing))
        sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
