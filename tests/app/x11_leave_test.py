"""The real game on an X server, the pointer moved for real (XTest through xdotool): leaving the
window straight from "Играть >" brings the rest face back and the button's watch stops, as on
Wayland (tests/app/wayland/).

usage: x11_leave_test.py GAME"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from polling import wait_for, wake_ups  # noqa: E402

GAME = sys.argv[1]
MENU_HEIGHT = 18
PLAY_BUTTON = (160, 192, 81, 17)  # "Играть >" on the about panel, in the board's pixels


def parse_ppm(data):
    """Rows of (r, g, b) from a binary PPM of 8-bit samples without comments."""
    magic, width, height, depth, pixels = data.split(maxsplit=4)
    assert magic == b"P6" and depth == b"255", magic
    width, height = int(width), int(height)
    return [[tuple(pixels[3 * (row * width + i):3 * (row * width + i) + 3]) for i in range(width)]
            for row in range(height)]


class X11LeaveTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="twinlark-x11-leave-")
        self.addCleanup(shutil.rmtree, self.work, True)
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                                 "-screen", "0", "800x600x24"], pass_fds=(write,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.addCleanup(self.stop, xvfb)
        with os.fdopen(read) as pipe:
            self.xenv = dict(os.environ, DISPLAY=":" + pipe.readline().strip())
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        env = dict(self.xenv, QT_QPA_PLATFORM="xcb", HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"))
        env.pop("WAYLAND_DISPLAY", None)
        store = os.path.join(home, "config", "Kestavon", "Twinlark.conf")
        self.game = subprocess.Popen([GAME], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, self.game)
        # A first start stores the default records after its first frame.
        wait_for(lambda: os.path.exists(store) or self.game.poll() is not None, 120,
                 "the game's first frame")
        self.assertIsNone(self.game.poll(), "the game ended at start")
        window = self.x(["search", "--sync", "--pid", str(self.game.pid), "--name", "Kestavon"])
        place = dict(line.split("=") for line in
                     self.x(["getwindowgeometry", "--shell", window.split()[0]]).split())
        self.board = (int(place["X"]), int(place["Y"]) + MENU_HEIGHT)

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.terminate()
        process.wait()

    def x(self, arguments):
        return subprocess.run(["xdotool"] + arguments, env=self.xenv, check=True,
                              capture_output=True, text=True).stdout

    def move(self, x, y):
        self.x(["mousemove", "--sync", str(x), str(y)])

    def button_hovered(self):
        """Whether "Играть >" shows its hover face, whose band inside the frame runs to orange
        (E59700) at the bottom; looked for at the right end, away from the pointer."""
        x, y, w, h = PLAY_BUTTON
        shot = subprocess.run(["import", "-window", "root", "-crop", "20x%d+%d+%d" % (
            h, self.board[0] + x + w - 20, self.board[1] + y), "-depth", "8", "ppm:-"],
            env=self.xenv, check=True, capture_output=True).stdout
        return any(r >= 0xC0 and 0x70 <= g <= 0xC0 and b <= 0x50 for row in parse_ppm(shot)
                   for r, g, b in row)

    def test_leaving_the_window_from_a_button_rests_it_and_stops_the_watch(self):
        x, y, w, h = PLAY_BUTTON
        left, top = self.board
        self.assertFalse(self.button_hovered())
        self.move(left - 50, top + y + 8)
        for step in range(6):
            self.move(left + x + 5 + step, top + y + 8)
        wait_for(self.button_hovered, 10, "the hover face")
        self.move(left + 257 + 100, top + y + 8)
        wait_for(lambda: not self.button_hovered(), 5, "the rest face after leaving")
        time.sleep(0.2)
        before = wake_ups(self.game.pid)
        time.sleep(2)
        # A watch left running polls every 10 ms, each poll a round trip to the server.
        self.assertLess(wake_ups(self.game.pid) - before, 40,
                        "the button's watch still runs after the pointer left")


if __name__ == "__main__":
    missing = [tool for tool in ("Xvfb", "xdotool", "import") if shutil.which(tool) is None]
    if missing:
        print("skipped: missing " + " ".join(missing))
        sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
