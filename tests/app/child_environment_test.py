"""What a program the game starts inherits: the link on the about panel, clicked for real on an
X server, opens the address with the desktop's opener, here a fake that keeps its environment.
It must hold nothing the game put there itself, such as the X11 switch of its quiet paints.

usage: child_environment_test.py GAME"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from polling import wait_for  # noqa: E402

GAME = sys.argv[1]
MENU_HEIGHT = 18
LINK = (56 + 30, 136 + 6)  # on the link's text, lbl(3) of the about panel, in the board's pixels

FAKE_OPENER = """#!/usr/bin/python3
import json, os, sys
with open({path!r}, "w") as file:
    json.dump({{"argv": sys.argv[1:], "env": dict(os.environ)}}, file)
"""


class ChildEnvironmentTest(unittest.TestCase):
    def setUp(self):
        # Qt splits the opener's command line at blanks: a folder without any.
        self.work = tempfile.mkdtemp(prefix="twinlark-child-env-")
        self.addCleanup(shutil.rmtree, self.work, True)
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                                      "-screen", "0", "800x600x24"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.addCleanup(self.stop, self.xvfb)
        with os.fdopen(read) as pipe:
            self.display = ":" + pipe.readline().strip()

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.terminate()
        process.wait()

    def test_the_browser_of_the_link_inherits_nothing_of_the_games_own(self):
        bin_folder = os.path.join(self.work, "bin")
        os.mkdir(bin_folder)
        kept = os.path.join(self.work, "opener.json")
        opener = os.path.join(bin_folder, "xdg-open")
        with open(opener, "w") as file:
            file.write(FAKE_OPENER.format(path=kept))
        os.chmod(opener, 0o755)
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_", "XDG_"))}
        env.update({"PATH": bin_folder + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                    "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "HOME": home,
                    "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                    "XDG_CACHE_HOME": os.path.join(home, "cache")})
        store = os.path.join(home, "config", "Kestavon", "Twinlark.conf")
        game = subprocess.Popen([GAME], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, game)
        # A first start stores the default records after its first frame.
        wait_for(lambda: os.path.exists(store) or game.poll() is not None, 120,
                 "the game's first frame")
        self.assertIsNone(game.poll(), "the game ended at start")
        xenv = dict(os.environ, DISPLAY=self.display)
        window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid),
                                 "--name", "Kestavon"], env=xenv, check=True,
                                capture_output=True, text=True).stdout.split()[0]
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=xenv,
                                  check=True, capture_output=True, text=True).stdout
        place = dict(line.split("=") for line in geometry.split())
        x = int(place["X"]) + LINK[0]
        y = int(place["Y"]) + MENU_HEIGHT + LINK[1]
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=xenv, check=True)
        wait_for(lambda: os.path.exists(kept) and os.path.getsize(kept) > 0, 30,
                 "the opener to start")
        with open(kept) as file:
            started = json.load(file)
        self.assertEqual(started["argv"], ["https://www.example.org/twinlark"])
        self.assertNotIn("QT_XCB_NO_MITSHM", started["env"].keys())
        added = {key: value for key, value in started["env"].items()
                 if env.get(key) != value}
        self.assertEqual(added, {}, "variables the opener got that the game was not given")


if __name__ == "__main__":
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        print("skipped: missing " + " ".join(missing))
        sys.exit(77)
    unittest.main(argv=sys.argv[:1], verbosity=2)
