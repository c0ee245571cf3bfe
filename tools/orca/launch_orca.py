#!/usr/bin/python3
"""Starts the installed Orca as /usr/bin/orca does, less its hunt for other Orcas.

/usr/bin/orca looks for every process named "orca" of this user on the machine: without
--replace it refuses to start while one runs, with --replace it kills them all. Two players
at once (two test runs, or a developer's own screen reader beside one) would stop each other.
This starts Orca's own main() with its own settings folder and debug log, and keeps the
process name of the interpreter, so that no other Orca's --replace finds it either.

    launch_orca.py PREFS_DIR [DEBUG_FILE]
"""
import sys

from orca import debug


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    prefs_dir = sys.argv[1]
    if len(sys.argv) == 3:
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(sys.argv[2], "w", encoding="utf-8")

    import gi
    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk
    if Gdk.Display.get_default() is None:
        print("launch_orca: no X display", file=sys.stderr)
        return 1

    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs_dir, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
