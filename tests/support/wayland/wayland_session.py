"""A private Wayland desktop for tests: a headless sway, a pointer and a keyboard that reach
programs through the compositor as a player's devices do, and grim for the pixels.

sway refuses to run as root; run as root, it is started as the user nobody, in a runtime folder
of its own that nobody owns, and programs connect to it by the socket's full path."""

import glob
import json
import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import polling  # noqa: E402

OUTPUT_SIZE = (800, 600)

SWAY_CONFIG = """xwayland disable
output HEADLESS-1 resolution {0}x{1} position 0 0
""".format(*OUTPUT_SIZE)


class SessionError(Exception):
    pass


def tools_missing():
    """The programs the session needs that are not installed."""
    return [tool for tool in ("sway", "swaymsg", "grim", "wtype") if shutil.which(tool) is None]


def wait_for(predicate, seconds, what):
    return polling.wait_for(predicate, seconds, what, SessionError)


class WaylandSession:
    """sway with one 800 × 600 output, and what talks to it. Use as a context manager."""

    def __init__(self, pointer_tool):
        self.pointer_tool = pointer_tool
        self.folder = tempfile.mkdtemp(prefix="twinlark-wayland-")
        os.chmod(self.folder, 0o755)
        self.runtime = os.path.join(self.folder, "compositor")
        os.mkdir(self.runtime, 0o700)
        self.sway = None
        self.pointer = None
        self.display = None

    def __enter__(self):
        config = os.path.join(self.folder, "sway.conf")
        with open(config, "w") as file:
            file.write(SWAY_CONFIG)
        os.chmod(config, 0o644)
        # sway goes with the test, however the test ends: a compositor left behind holds its
        # folder and keeps running.
        command = ["setpriv", "--pdeathsig", "KILL"]
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.runtime, nobody.pw_uid, nobody.pw_gid)
            command += ["--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
                        "--clear-groups"]
        command += ["sway", "-c", config]
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.runtime,
               "XDG_RUNTIME_DIR": self.runtime, "WLR_BACKENDS": "headless",
               "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.sway_log = open(os.path.join(self.folder, "sway.log"), "w")
        self.sway = subprocess.Popen(command, env=env, stdout=self.sway_log,
                                     stderr=subprocess.STDOUT)
        self.display = wait_for(lambda: self._socket("wayland-*[0-9]"), 20, "sway's socket")
        self.ipc = wait_for(lambda: self._socket("sway-ipc.*.sock"), 20, "sway's IPC socket")
        self.pointer = subprocess.Popen(
            [self.pointer_tool, str(OUTPUT_SIZE[0]), str(OUTPUT_SIZE[1])], env=self.env(),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        return self

    def __exit__(self, *exc):
        if self.pointer is not None and self.pointer.poll() is None:
            self.pointer.stdin.close()
            try:
                self.pointer.wait(5)
            except subprocess.TimeoutExpired:
                self.pointer.kill()
                self.pointer.wait()
        self.kill_compositor()
        self.sway_log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def _socket(self, pattern):
        found = [path for path in glob.glob(os.path.join(self.runtime, pattern))
                 if not path.endswith(".lock")]
        return found[0] if found else None

    def env(self, base=None):
        """An environment for a client of this compositor: the socket by its full path."""
        env = dict(os.environ if base is None else base)
        env["WAYLAND_DISPLAY"] = self.display
        env.pop("DISPLAY", None)
        return env

    def kill_compositor(self, sig=signal.SIGKILL):
        if self.sway is not None and self.sway.poll() is None:
            self.sway.send_signal(sig)
            self.sway.wait(10)

    def _point(self, command):
        self.pointer.stdin.write(command + "\n")
        self.pointer.stdin.flush()
        answer = self.pointer.stdout.readline().strip()
        if answer != "ok":
            raise SessionError("the virtual pointer did not take " + command)

    def move(self, x, y):
        self._point("move %d %d" % (x, y))

    def click(self, x, y):
        """Moves there, then presses and releases the left button, a little apart, as a hand
        does: the toolkit takes a press in the same instant as the move for a drag."""
        self.move(x, y)
        time.sleep(0.05)
        self._point("down")
        time.sleep(0.05)
        self._point("up")

    def type(self, text):
        """Types the text. wtype reads all of its input before it types, so each text has a
        wtype of its own, which waits before and after: its keyboard is new to the client,
        and one that goes away at once may take its keys with it."""
        subprocess.run(["wtype", "-s", "300", text, "-s", "500"], env=self.env(), check=True)

    def tree(self):
        out = subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_tree"], check=True,
                             capture_output=True, text=True).stdout
        return json.loads(out)

    def window(self, app_id):
        """The client area of the window with that app_id in output pixels, as
        (x, y, width, height), or None."""
        def walk(node):
            if node.get("app_id") == app_id:
                rect, inner = node["rect"], node["window_rect"]
                return (rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"],
                        inner["height"])
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                found = walk(child)
                if found:
                    return found
            return None
        return walk(self.tree())

    def pixels(self, x, y, width, height):
        """The output's pixels in that rectangle, as rows of (r, g, b)."""
        out = subprocess.run(["grim", "-t", "ppm", "-g", "%d,%d %dx%d" % (x, y, width, height),
                              "-"], env=self.env(), check=True, capture_output=True).stdout
        return parse_ppm(out)

    def screenshot(self, path):
        subprocess.run(["grim", path], env=self.env(), check=True)


def parse_ppm(data):
    """Rows of (r, g, b) from a binary PPM of 8-bit samples."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SessionError("not an 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    rows = []
    for row in range(height):
        start = at + row * width * 3
        rows.append([tuple(data[start + 3 * i:start + 3 * i + 3]) for i in range(width)])
    return rows
