"""The game under an English desktop, played by keys under the real Orca with an English
voice, checked on what Orca speaks: the first panel and its link, a deal, the status-bar
command, two cells opened and closed again, a new deal, the options' styles and minutes box.
Every utterance is English and spoken with the English voice: not one Cyrillic letter is
heard. The Russian run, the whole game by ear, is orca_game_test.py.

    /usr/bin/python3 orca_english_test.py GAME
"""
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from orca_game_test import OrcaError, OrcaSession, check, failures, one_key, place  # noqa: E402

CYRILLIC = re.compile("[\u0400-\u04ff]")


def opened(orca, cell):
    """Space on the cursor's cell: the picture Orca names, and whether it said the pair."""
    heard = one_key(orca, "space", r"^(?P<picture>[a-z ]+)(?P<found>, pair found)?, row %d, "
                    r"cell %d\.$" % place(cell), 10)
    return heard.group("picture"), heard.group("found") is not None


def play(orca):
    orca.wait_spoken(r"^Play push button", 30)
    one_key(orca, "Tab", r"^www dot example dot org slash twinlark link\.$", 10)
    one_key(orca, "Tab", r"^Play push button", 10)

    one_key(orca, "space", r"^The game has begun\. Row 1, cell 1, covered\.$", 30)
    # Orca's status-bar command (Orca+KP_Enter twice), once the clock has ticked: the counted
    # sentences in their English forms.
    orca.settle(1.5)
    orca.mark()
    orca.key("Insert+KP_Enter", "Insert+KP_Enter")
    orca.wait_spoken(r"^\d+ seconds? gone\. 0 pairs of 28 found\. statusbar\.$", 10)
    first, _ = opened(orca, 1)
    one_key(orca, "Right", r"^Row 1, cell 2, covered\.$", 10)
    second, found = opened(orca, 2)
    if not found:
        orca.wait_spoken(r"^Not a pair, %s and %s covered again\. Row 1, cell 2, covered\.$" % (
            re.escape(first), re.escape(second)), 10)

    one_key(orca, "ctrl+n", r"^New game\.$", 10)
    orca.wait_spoken(r"^The game has begun\. Row 1, cell 2, covered\.$", 30)

    orca.mark()
    orca.key("alt")
    orca.wait_spoken(r"^New Game", 10)
    one_key(orca, "Right", r"^Options", 10)
    one_key(orca, "Return", r"^Close and save push button", 10)
    # Tab goes round the styles from the left, then to the box.
    for style in ("blue back", "green checks", "sandstone"):
        one_key(orca, "Tab", r"^Cell style, %s\.$" % style, 10)
    one_key(orca, "Tab", r"^Play against the clock, minutes", 10)
    one_key(orca, "Escape", r"^Row 1, cell 2, covered\.$", 10)
    orca.settle(0.5)

    heard = orca.spoken(since_mark=False)
    russian = [line for line in heard if CYRILLIC.search(line)]
    check(not russian, "Russian words heard: %r" % russian)
    check(orca.voices() == ["en"], "the voices spoken with: %r" % orca.voices())


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    game = os.path.abspath(sys.argv[1])
    out = tempfile.mkdtemp(prefix="twinlark orca english.")
    env = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
    try:
        with OrcaSession(game, out, game_env=env, language="en") as orca:
            play(orca)
    except OrcaError as error:
        failures.append(str(error))
        print("FAIL:", error, file=sys.stderr)
    if failures:
        print("orca english test: %d failures; transcript in %s" % (len(failures), out),
              file=sys.stderr)
        return 1
    shutil.rmtree(out, ignore_errors=True)
    print("orca english test: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
