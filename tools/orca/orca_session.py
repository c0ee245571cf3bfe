"""A private desktop with the real Orca in it, a program under it, and what Orca speaks.

OrcaSession starts, each on its own and in this order: a session bus (dbus-run-session), the
accessibility bus (at-spi2-core), a virtual X server (Xvfb) with openbox, speech-dispatcher
whose only output module appends each utterance to a file, Orca with a settings folder of its
own, and the program. Keys go to the program through XTest (xdotool), on a keyboard of US and
Russian letters. Every wait reads the spoken file and has a deadline, so nothing rests on fixed
sleeps.

Nothing of the caller's is used: the processes get a fresh environment, with a home, config,
data, cache and runtime folder inside the session's folder, and their own buses and display.
Every process started carries a token in its environment; at the end, whatever still carries
it is killed, so that nothing is left behind, whatever Orca or a module spawned meanwhile.

    with OrcaSession(game, out_dir) as orca:
        orca.wait_spoken(r"Играть", 30)
        orca.key("space")
        picture = orca.wait_spoken(r"Ряд 1, клетка 1: (\\w+)", 10).group(1)
"""
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
TOKEN_VARIABLE = "TWINLARK_ORCA_RUN"
DEFAULT_SETTINGS = os.path.join(HERE, "user-settings.conf")
# The locale of a session in each language.
LOCALES = {"ru": "C.UTF-8", "en": "en_US.UTF-8"}


class OrcaError(Exception):
    """Something did not come within its deadline, or a process ended early."""


def _die_with_parent():
    # The child gets SIGKILL if this process dies without its clean-up.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL, 0, 0, 0)


def _deadline_loop(timeout, step=0.02):
    """Yields until timeout seconds have passed, pausing step between turns."""
    end = time.monotonic() + timeout
    while True:
        yield
        if time.monotonic() >= end:
            return
        time.sleep(step)


SPEECHD_CONF = """\
# This session's speech-dispatcher: one output module, which writes instead of playing.
LogLevel 3
DefaultVolume 100
DefaultLanguage "{language}"
# The symbols a user's speech-dispatcher reads punctuation with, as Debian sets them.
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
# The server opens a sound device for its modules even when they play nothing: ALSA's null one.
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
"""

# $DATA and $LANGUAGE are put in by the module, quoted for single quotes; $TWINLARK_SAY is the
# shell's.
FILE_MODULE_CONF = """\
# Each utterance to one line of the spoken file, and the voice's language to the same line of
# the voices' file, through say-line.
GenericExecuteSynth "\\"$TWINLARK_SAY\\" '$DATA' '$LANGUAGE'"
# One utterance stays one run of the command: no cut at punctuation or length. The module
# cuts after a delimiter followed by a blank, so the only one is a control character that no
# text has (written as the byte itself: the file's reader knows no escapes).
GenericMaxChunkLength 1000000
GenericDelimiters "\x01"
# The text passes as UTF-8 only for a language listed here.
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
DefaultVoice "{language}"
"""


class OrcaSession:
    """The desktop, Orca and the program; see the module's comment.

    game: the program and its arguments (a list) or its path.
    out_dir: where the spoken file, the transcript, Orca's debug log and every process's log
        are written; it is made if missing, and kept.
    settings: Orca's user-settings.conf to start with. The default, beside this file, is
        Orca's own defaults but for the voice's language, that of the session.
    language: the session's, "ru" or "en": the voice's language and Orca's messages as that
        locale gives them, and the program's locale. Russian runs under C.UTF-8 (Orca's
        messages are Russian by LANGUAGE), English under en_US.UTF-8.
    game_env: more variables for the program alone.
    """

    def __init__(self, game, out_dir, settings=None, game_env=None, screen="1024x768x24",
                 orca_debug=True, start_timeout=60.0, language="ru"):
        self.game = [game] if isinstance(game, str) else list(game)
        # The processes run in the session's folder: a path is taken from the caller's.
        if os.sep in self.game[0]:
            self.game[0] = os.path.abspath(self.game[0])
        self.out_dir = os.path.abspath(out_dir)
        self.settings = settings or DEFAULT_SETTINGS
        self.game_env = dict(game_env or {})
        if language not in LOCALES:
            raise ValueError("no session language %r" % language)
        self.language = language
        self.screen = screen
        self.orca_debug = orca_debug
        self.start_timeout = start_timeout
        self.token = uuid.uuid4().hex
        self.spoken_path = os.path.join(self.out_dir, "spoken.txt")
        self.voices_path = os.path.join(self.out_dir, "voices.txt")
        self.transcript_path = os.path.join(self.out_dir, "transcript.txt")
        self.debug_path = os.path.join(self.out_dir, "orca-debug.txt")
        self.logs = os.path.join(self.out_dir, "logs")
        self.work = os.path.join(self.out_dir, "work")
        self._procs = []  # (name, Popen), in the order they started
        self._spoken = []  # lines read so far
        self._partial = b""
        self._read_at = 0  # bytes of the spoken file read
        self._cursor = 0  # index into _spoken: what waits look at starts here
        self._mark = 0  # index into _spoken: what not_spoken looks at starts here
        self._t0 = time.monotonic()
        self._transcript = None
        self.env = {}
        self.game_window = None

    # ---- the whole run ----------------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        if os.path.exists(self.work):
            shutil.rmtree(self.work)
        for folder in (self.out_dir, self.logs, self.work):
            os.makedirs(folder, exist_ok=True)
        for path in (self.spoken_path, self.voices_path, self.transcript_path):
            open(path, "w").close()
        self._transcript = open(self.transcript_path, "a", encoding="utf-8", buffering=1)
        self._prepare_folders()
        self._start_bus()
        self._start_atspi()
        self._start_x()
        self._start_speechd()
        self._start_orca()
        self._start_game()

    def stop(self):
        """Ends every process, the last started first, then whatever still has the token."""
        for name, proc in reversed(self._procs):
            self._end(name, proc)
        self._procs.clear()
        left = self._sweep()
        if self._transcript is not None:
            self._read_spoken()
            if left:
                self.note("killed at the end, still running: " + ", ".join(left))
            self._transcript.close()
            self._transcript = None

    # ---- what the player does ---------------------------------------------------------

    def key(self, *keys):
        """Presses and lets go each key in turn, by its X keysym name ("space", "ctrl+n")."""
        self.note("key " + " ".join(keys))
        self._xdotool("key", "--delay", "50", *keys)

    def type(self, text):
        """Types text by the keys of the session's keyboard, US and Russian (a letter of the
        Russian group with the group switched for that key, as a layout switch does)."""
        self.note("type " + text)
        self._xdotool("type", "--delay", "50", text)

    def mark(self):
        """What was spoken so far is behind: waits and not_spoken look at what comes next."""
        self._read_spoken()
        self._cursor = self._mark = len(self._spoken)
        self.note("mark")

    def wait_spoken(self, pattern, timeout=20.0):
        """The first line after the read point that matches pattern (a regular expression,
        searched), waited for up to timeout seconds; the read point moves past it."""
        regex = re.compile(pattern)
        self.note("wait-spoken %s (%g s)" % (pattern, timeout))
        for _ in _deadline_loop(timeout):
            self._read_spoken()
            for i in range(self._cursor, len(self._spoken)):
                found = regex.search(self._spoken[i])
                if found:
                    self._cursor = i + 1
                    return found
            self._check_alive()
        raise OrcaError("nothing Orca said matched /%s/ within %g s; said since the read point:%s"
                        % (pattern, timeout, self._lines_since(self._cursor)))

    def not_spoken(self, pattern):
        """Fails if a line since the last mark matches pattern."""
        regex = re.compile(pattern)
        self._read_spoken()
        for line in self._spoken[self._mark:]:
            if regex.search(line):
                raise OrcaError("Orca said %r, which matches /%s/" % (line, pattern))
        self.note("not-spoken %s: so" % pattern)

    def settle(self, quiet=1.0, timeout=20.0):
        """Waits until Orca has said nothing new for quiet seconds."""
        self.note("settle %g s (%g s)" % (quiet, timeout))
        seen = len(self._spoken)
        since = time.monotonic()
        for _ in _deadline_loop(timeout):
            self._read_spoken()
            if len(self._spoken) != seen:
                seen, since = len(self._spoken), time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            self._check_alive()
        raise OrcaError("Orca did not fall quiet for %g s within %g s" % (quiet, timeout))

    def spoken(self, since_mark=True):
        """The lines Orca said, since the last mark or all of them."""
        self._read_spoken()
        return list(self._spoken[self._mark if since_mark else 0:])

    def voices(self):
        """The languages of the voices Orca spoke with, each once."""
        with open(self.voices_path, encoding="utf-8") as f:
            return sorted({line.strip() for line in f if line.strip()})

    def note(self, text):
        self._read_spoken()
        self._write("# " + text)

    # ---- the processes ----------------------------------------------------------------

    def _prepare_folders(self):
        w = self.work
        folders = {
            "HOME": "home",
            "XDG_CONFIG_HOME": "home/.config",
            "XDG_DATA_HOME": "home/.local/share",
            "XDG_CACHE_HOME": "home/.cache",
            "XDG_STATE_HOME": "home/.local/state",
            "XDG_RUNTIME_DIR": "run",
            "TMPDIR": "tmp",
        }
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "LANG": LOCALES[self.language],
               TOKEN_VARIABLE: self.token,
               # GSettings (Orca, GTK) in memory: nothing written, not even in this home.
               "GSETTINGS_BACKEND": "memory"}
        for variable, folder in folders.items():
            env[variable] = os.path.join(w, folder)
            os.makedirs(env[variable], exist_ok=True)
        os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
        self.env = env
        self.prefs_dir = os.path.join(env["XDG_DATA_HOME"], "orca")
        os.makedirs(self.prefs_dir)
        with open(self.settings, encoding="utf-8") as f:
            settings = f.read()
        if self.settings == DEFAULT_SETTINGS:
            settings = settings.replace('"name": "ru", "lang": "ru"',
                                        '"name": "{0}", "lang": "{0}"'.format(self.language))
        with open(os.path.join(self.prefs_dir, "user-settings.conf"), "w", encoding="utf-8") as f:
            f.write(settings)

    def _spawn(self, name, argv, env=None, stdin=subprocess.DEVNULL, stdout=None,
               die_with_parent=True, pass_fds=()):
        log = open(os.path.join(self.logs, name + ".log"), "ab")
        try:
            proc = subprocess.Popen(
                argv, env=env or self.env, stdin=stdin,
                stdout=stdout if stdout is not None else log, stderr=log,
                cwd=self.work, start_new_session=True, pass_fds=pass_fds,
                preexec_fn=_die_with_parent if die_with_parent else None)
        except OSError as error:
            raise OrcaError("%s could not start: %s" % (name, error)) from error
        finally:
            log.close()
        self._procs.append((name, proc))
        self.note("started %s (pid %d)" % (name, proc.pid))
        return proc

    def _start_bus(self):
        # The bus lives as long as the child of dbus-run-session reads its stdin: when this
        # process closes the pipe, or dies, cat ends and dbus-run-session ends its daemon.
        script = 'printf "%s\\n" "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null'
        proc = self._spawn("dbus", ["dbus-run-session", "--", "sh", "-c", script],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, die_with_parent=False)
        ready, _, _ = select.select([proc.stdout], [], [], self.start_timeout)
        address = proc.stdout.readline().decode().strip() if ready else ""
        if not address:
            raise OrcaError("dbus-run-session gave no bus address within %g s" % self.start_timeout)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_atspi(self):
        self._spawn("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # Asked of the bus itself: a call to org.a11y.Bus before the launcher holds the name
        # would have the bus start a second launcher, and the first would then end.
        query = ["dbus-send", "--session", "--print-reply", "--reply-timeout=2000",
                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
        self._wait_until("the accessibility bus",
                         lambda: self._quiet_run(query, expect=b"boolean true"))

    def _start_x(self):
        read_end, write_end = os.pipe()
        try:
            self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                 "-screen", "0", self.screen], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        # Xvfb writes the number and the line end in two writes, then closes its end: read to
        # the end, or the second write fails and Xvfb stops.
        data = b""
        for _ in _deadline_loop(self.start_timeout, 0):
            ready, _, _ = select.select([read_end], [], [], 0.1)
            chunk = os.read(read_end, 64) if ready else None
            if chunk == b"":
                break
            data += chunk or b""
        os.close(read_end)
        number = data.decode().strip()
        if not number:
            raise OrcaError("Xvfb gave no display number within %g s" % self.start_timeout)
        self.env["DISPLAY"] = ":" + number
        self._spawn("openbox", ["openbox", "--sm-disable"])
        # A window manager that runs sets this on the root window.
        self._wait_until("openbox", lambda: self._quiet_run(
            ["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"], expect=b"window id"))
        # A Russian player's keyboard: US letters in the first group, Russian in the second.
        # Set while openbox holds the server open (Xvfb resets when its last client leaves) and
        # before Orca and the program read the keymap. Without the Russian group, xdotool types
        # a Cyrillic letter by binding its keysym to a spare keycode for the one key press and
        # unbinding it at once; a program busy under load fetches the keymap on the change's
        # notice only after the unbinding, or the next binding, and reads that key as nothing
        # or as the next letter.
        self._run_x("setxkbmap", "-layout", "us,ru")
        if not self._quiet_run(["setxkbmap", "-query"], expect=b"us,ru"):
            raise OrcaError("the X server kept no US and Russian keyboard")
        self.note("the keyboard: us,ru")

    def _start_speechd(self):
        conf = os.path.join(self.work, "speech-dispatcher")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.replace("{language}", self.language))
        with open(os.path.join(conf, "modules", "file.conf"), "w") as f:
            f.write(FILE_MODULE_CONF.replace("{language}", self.language))
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        env = dict(self.env, TWINLARK_SAY=os.path.join(HERE, "say-line"),
                   TWINLARK_SPOKEN=self.spoken_path, TWINLARK_VOICES=self.voices_path)
        self._spawn("speechd", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                "--config-dir", conf, "--communication-method", "unix_socket",
                                "--socket-path", socket, "--log-dir", self.logs], env=env)
        self._wait_until("speech-dispatcher's socket", lambda: os.path.exists(socket))

    def _start_orca(self):
        env = dict(self.env, LANGUAGE=self.language)
        argv = ["/usr/bin/python3", os.path.join(HERE, "launch_orca.py"), self.prefs_dir]
        if self.orca_debug:
            argv.append(self.debug_path)
        self._spawn("orca", argv, env=env)
        # Orca says "Экранный диктор включён" once it reads the desktop.
        self.wait_spoken(r".", self.start_timeout)

    def _start_game(self):
        env = dict(self.env, **self.game_env)
        proc = self._spawn("game", self.game, env=env)
        self.note("waiting for the program's window")
        for _ in _deadline_loop(self.start_timeout, 0.1):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)],
                                   env=self.env, capture_output=True, timeout=10)
            windows = [w.decode() for w in found.stdout.split()]
            if windows:
                self.game_window = windows[-1]
                break
            self._check_alive()
        else:
            raise OrcaError("the program showed no window within %g s" % self.start_timeout)
        # Keys go to the window that has the focus: wait until openbox has given it, asking
        # for it again now and then.
        for turn, _ in enumerate(_deadline_loop(self.start_timeout, 0.1)):
            active = subprocess.run(["xdotool", "getactivewindow"], env=self.env,
                                    capture_output=True, timeout=10).stdout.decode().strip()
            if active in windows:
                self.note("the program's window has the focus")
                return
            if turn % 20 == 19:
                self._xdotool("windowactivate", self.game_window)
            self._check_alive()
        raise OrcaError("the program's window got no focus within %g s" % self.start_timeout)

    def _xdotool(self, *args):
        self._check_alive()
        # With DEBUG set, xdotool says when it binds a keysym the keyboard lacks to a spare
        # keycode: such a key races the program's reading of the keymap, so it is a fault of
        # the step, not a key to send.
        env = dict(self.env, DEBUG="1")
        try:
            done = subprocess.run(["xdotool", *args], env=env, capture_output=True, timeout=30)
        except subprocess.TimeoutExpired as error:
            raise OrcaError("xdotool %s took over 30 s" % " ".join(args)) from error
        if done.returncode != 0:
            raise OrcaError("xdotool %s failed: %s" % (" ".join(args), done.stderr.decode()))
        said = done.stdout.decode(errors="replace") + done.stderr.decode(errors="replace")
        if "Mapping sym" in said:
            raise OrcaError("xdotool %s had to bind a key the session's keyboard (us,ru) lacks: "
                            "only its letters type reliably" % " ".join(args))

    def _run_x(self, *argv):
        try:
            done = subprocess.run(list(argv), env=self.env, capture_output=True, timeout=30)
        except subprocess.TimeoutExpired as error:
            raise OrcaError("%s took over 30 s" % " ".join(argv)) from error
        if done.returncode != 0:
            raise OrcaError("%s failed: %s" % (" ".join(argv), done.stderr.decode()))

    def _quiet_run(self, argv, expect=None):
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, timeout=10)
        except subprocess.TimeoutExpired:
            return False
        return done.returncode == 0 and (expect is None or expect in done.stdout)

    def _wait_until(self, what, ready):
        for _ in _deadline_loop(self.start_timeout, 0.05):
            if ready():
                self.note(what + " ready")
                return
            self._check_alive()
        raise OrcaError("%s was not ready within %g s" % (what, self.start_timeout))

    def _check_alive(self):
        for name, proc in self._procs:
            if proc.poll() is not None:
                raise OrcaError("%s ended early, status %s; see %s" % (
                    name, proc.returncode, os.path.join(self.logs, name + ".log")))

    def _end(self, name, proc):
        if proc.poll() is None:
            if proc.stdin is not None:
                proc.stdin.close()  # the bus ends itself once its pipe is closed
            else:
                os.killpg(proc.pid, signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait(timeout=5)
        else:
            # Its group may still hold what it started.
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for stream in (proc.stdin, proc.stdout):
            if stream is not None and not stream.closed:
                stream.close()

    def _sweep(self):
        """Kills whatever still has this session's token; returns their names. What is ending
        by itself (the session bus, told by dbus-run-session) gets two seconds first."""
        for _ in _deadline_loop(2.0, 0.05):
            if not self._holders():
                return []
        left = []
        for _ in range(3):
            found = self._holders()
            if not found:
                break
            for pid, comm in found:
                left.append(comm)
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.2)
        return sorted(set(left))

    def _holders(self):
        """The processes, as (pid, name), whose environment has this session's token."""
        needle = ("%s=%s" % (TOKEN_VARIABLE, self.token)).encode()
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if needle not in f.read().split(b"\0"):
                        continue
                with open("/proc/%s/comm" % pid) as f:
                    found.append((int(pid), f.read().strip()))
            except OSError:
                continue
        return found

    # ---- the spoken file --------------------------------------------------------------

    def _read_spoken(self):
        try:
            with open(self.spoken_path, "rb") as f:
                f.seek(self._read_at)
                data = f.read()
        except FileNotFoundError:
            return
        self._read_at += len(data)
        data = self._partial + data
        *lines, self._partial = data.split(b"\n")
        for line in lines:
            text = line.decode("utf-8", "replace")
            self._spoken.append(text)
            self._write("  " + text)

    def _write(self, text):
        if self._transcript is not None:
            self._transcript.write("%8.2f %s\n" % (time.monotonic() - self._t0, text))

    def _lines_since(self, index):
        lines = self._spoken[index:]
        if not lines:
            return " nothing"
        return "".join("\n  " + line for line in lines[-40:])
