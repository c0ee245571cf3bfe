"""The game played by keys under the real Orca, as a blind player plays it, checked on what
Orca speaks: the deal, Orca's status-bar command, a mismatch and its closing, where-am-I after
it, a new deal, a whole game won by ear (the pictures learnt from what Orca said), a name, the
records read as they open and walked row by row, the options' cell styles, and no punctuation
or percentage read aloud in all of it.

    /usr/bin/python3 orca_game_test.py GAME

It runs from any folder; every process it starts ends with it. On a failure the transcript of
what was pressed and said is kept and its folder printed.
"""
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "orca"))
from orca_session import OrcaError, OrcaSession  # noqa: E402

ROWS, COLUMNS = 7, 8
CELLS = ROWS * COLUMNS


def place(cell):
    """Row and column, from 1, of cell 1..56."""
    return (cell - 1) // COLUMNS + 1, (cell - 1) % COLUMNS + 1


def covered_line(cell):
    return r"Ряд %d, клетка %d, закрыта" % place(cell)


def opened_line(cell):
    """What Orca says of a cell that has just opened: its picture first, then its place. A
    note may come before it in the same utterance."""
    return (r"(?:^|\. )(?P<picture>[^.,]+)(?P<found>, пара найдена)?, ряд %d, клетка %d\."
            r"(?P<won> Все пары найдены\.)?$" % place(cell))


class Player:
    """Plays by keys and by ear: it knows only what Orca said."""

    def __init__(self, orca):
        self.orca = orca
        self.cursor = 1
        self.pictures = {}  # cell -> picture, as heard
        self.found = set()
        self.turn = []  # the cells open in the current turn, not yet found
        self.won = False  # the last press said that every pair is found

    def move_to(self, cell):
        if cell == self.cursor:
            return
        (row, column), (to_row, to_column) = place(self.cursor), place(cell)
        keys = (["Down"] * (to_row - row) + ["Up"] * (row - to_row) +
                ["Right"] * (to_column - column) + ["Left"] * (column - to_column))
        self.orca.mark()
        # Orca breaks off at each key; only the last cell's words matter.
        self.orca.key(*keys)
        self.orca.wait_spoken(r"Ряд %d, клетка %d, закрыта" % place(cell), 10)
        self.cursor = cell

    def open(self, cell):
        """Opens cell by Space; returns the picture Orca said and whether it said the pair."""
        self.move_to(cell)
        self.orca.mark()
        self.orca.key("space")
        heard = self.orca.wait_spoken(opened_line(cell), 10)
        picture, found = heard.group("picture"), heard.group("found") is not None
        self.won = heard.group("won") is not None
        self.pictures[cell] = picture
        if len(self.turn) == 2:
            self.turn = []
        self.turn.append(cell)
        if len(self.turn) == 2:
            first = self.turn[0]
            expect_found = self.pictures[first] == picture
            check(found == expect_found, "cell %d after cell %d: %r, pair found: %s" % (
                cell, first, heard.group(0), found))
            if found:
                self.found.update(self.turn)
                self.turn = []
        return picture, found

    def win(self):
        """Learns every picture in reading order, then opens the pairs it knows."""
        order = [c for c in range(1, CELLS + 1)]
        for cell in order:
            if cell not in self.found and cell not in self.turn:
                self.open(cell)
        while len(self.found) < CELLS:
            waiting = [c for c in range(1, CELLS + 1) if c not in self.found]
            by_picture = {}
            for c in waiting:
                by_picture.setdefault(self.pictures[c], []).append(c)
            # The nearest pair first. A cell left open alone goes first, as it is open; a pair
            # that did not match and is still open is covered by the next press, so its cell
            # goes second.
            alone = self.turn if len(self.turn) == 1 else []
            pairs = sorted(by_picture.values(), key=lambda p: (
                not any(c in alone for c in p), min(self.distance(c) for c in p)))
            a, b = sorted(pairs[0], key=lambda c: (
                c not in alone, c in self.turn and not alone, self.distance(c)))
            if a in alone:
                self.open(b)
                continue
            self.open(a)
            self.open(b)

    def distance(self, cell):
        (row, column), (to_row, to_column) = place(self.cursor), place(cell)
        return abs(row - to_row) + abs(column - to_column)


failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def one_key(orca, key, pattern, timeout=10):
    """A key, and what Orca says of it: Orca breaks off at each key, so one at a time."""
    orca.mark()
    orca.key(key)
    return orca.wait_spoken(pattern, timeout)


def dealt(orca, key, cursor):
    """A key that closes a panel and deals: the deal and the sweep's end are told. A panel that
    hides brings the reader a burst of events; a reader behind on them skips a focus change that a
    newer one has replaced, here the deal's note by the sweep's, which says that a game began."""
    orca.mark()
    orca.key(key)
    orca.wait_spoken(r"^Игра началась\. Ряд %d, клетка %d, закрыта\.$" % place(cursor), 30)
    said = orca.spoken()
    check(said.count("Новая игра.") <= 1, "the deal is told once: %r" % said)


def play(orca):
    orca.wait_spoken(r"^Играть нажимаемая кнопка", 30)
    orca.settle(0.5)
    start = orca.spoken(since_mark=False)
    check(sum(line.count("Kestavon Twinlark") for line in start) == 1,
          "the title is said once at start: %r" % start)
    check(not any("больше" in line for line in orca.spoken(since_mark=False)),
          "\"Играть\" is said without \"больше\"")

    # Tab reaches the maker's link and comes back to "Играть".
    one_key(orca, "Tab", r"^www точка example точка org косая черта twinlark ссылка\.$", 10)
    one_key(orca, "Tab", r"^Играть нажимаемая кнопка", 10)

    # The deal, and the board once the sweep has covered it.
    dealt(orca, "space", 1)

    # Orca's status-bar command (Orca+KP_Enter twice) reads the time and the pairs in words,
    # once the clock has ticked.
    orca.settle(1.5)
    orca.mark()
    orca.key("Insert+KP_Enter", "Insert+KP_Enter")
    orca.wait_spoken(r"^Прош(?:ло|ла) \d+ секунд[аы]?\. Найдено 0 пар из 28\. строка состояния\.$", 10)

    # A mismatch, left to close by itself; a pair that happens to match is fine too.
    player = Player(orca)
    first, _ = player.open(1)
    second, found = player.open(2)
    if not found:
        orca.wait_spoken(r"^Не пара, закрыты %s и %s\. Ряд 1, клетка 2, закрыта\.$" % (
            re.escape(first), re.escape(second)), 10)
        orca.settle(0.5)
        check(sum("Не пара" in line for line in orca.spoken()) == 1,
              "the closing is said once: %r" % orca.spoken())
        # The note was news: where-am-I now hears the cursor's cell as every covered cell.
        one_key(orca, "KP_Enter", r"^Ряд 1, клетка 2, закрыта\.$", 10)
        orca.settle(0.5)
        check(not any(first in line or second in line for line in orca.spoken()),
              "where-am-I names no covered picture: %r" % orca.spoken())

    # A new deal by Ctrl+N: the pictures learnt are void.
    one_key(orca, "ctrl+n", r"^Новая игра\.$", 10)
    orca.wait_spoken(r"^Игра началась\. Ряд 1, клетка 2, закрыта\.$", 30)

    # A whole game by ear.
    player = Player(orca)
    player.cursor = 2
    player.win()
    check(len(player.found) == CELLS, "every pair found")
    check(player.won, "the winning press says that every pair is found")
    # The result panel, a dialog, reads itself as "Рекорды" takes the focus.
    orca.wait_spoken(r"^Вы победили диалог Примите поздравления! .*Ваше время", 30)
    orca.wait_spoken(r"^Рекорды нажимаемая кнопка", 10)

    # A name, then the records.
    # The box says its name once, then its text, and nothing of a selection as it is entered or
    # left.
    one_key(orca, "shift+Tab", r"Введите Ваше имя", 10)
    orca.settle(0.5)
    entered = orca.spoken()
    check(sum("Введите Ваше имя" in line for line in entered) == 1 and
          not any("выделен" in line for line in entered),
          "the name box is entered quietly: %r" % entered)
    orca.key("ctrl+a")
    orca.type("Тим")
    orca.settle(0.5)
    one_key(orca, "Tab", r"^Рекорды нажимаемая кнопка", 10)
    orca.settle(0.5)
    check(not any("не выделен" in line for line in orca.spoken()),
          "the name box is left quietly: %r" % orca.spoken())
    # The records read themselves as they open, the new row among them.
    heard = one_key(orca, "space", r"^Лучшие из лучших диалог (1, .*10, [^.]*, \d+\.)$", 10)
    check(re.search(r"\d+, Тим, \d+, новый рекорд\. ", heard.group(1) + " ") is not None,
          "the new row is read on opening: %r" % heard.group(1))
    orca.wait_spoken(r"^Закрыть нажимаемая кнопка", 10)
    # Tab reaches the rows, the arrows walk them, Tab goes back to "Закрыть".
    rows = [one_key(orca, "Tab", r"^1, (.+), (\d+)(, новый рекорд)?\.$", 10).group(0)]
    for row in range(2, 11):
        heard = one_key(orca, "Down", r"^%d, (.+), (\d+)(, новый рекорд)?\.$" % row, 10)
        rows.append(heard.group(0))
    new = [r for r in rows if r.endswith(", новый рекорд.")]
    check(len(new) == 1 and ", Тим, " in new[0], "the new row, once: %r" % rows)
    orca.mark()
    orca.key("Down")
    orca.settle(0.5)
    check(not any(re.match(r"^\d+, ", line) for line in orca.spoken()),
          "no row past the last: %r" % orca.spoken())
    one_key(orca, "Tab", r"^Закрыть нажимаемая кнопка", 10)

    # Escape closes the records; the next deal follows.
    dealt(orca, "Escape", player.cursor)

    # The options: the cell styles as radio buttons, the arrows choosing.
    orca.mark()
    orca.key("alt")
    orca.wait_spoken(r"Новая игра", 10)
    one_key(orca, "Right", r"^Опции", 10)
    one_key(orca, "Return", r"^Закрыть и сохранить нажимаемая кнопка", 10)
    one_key(orca, "Tab", r"^Вид ячейки, синяя рубашка", 10)
    orca.wait_spoken(r"^выбрано радио", 10)
    one_key(orca, "Right", r"^Вид ячейки, зелёные клетки", 10)
    orca.wait_spoken(r"^выбрано радио", 10)
    one_key(orca, "Right", r"^Вид ячейки, песчаник", 10)
    orca.wait_spoken(r"^выбрано радио", 10)
    one_key(orca, "Tab", r"^Играть на время, минут", 10)
    one_key(orca, "Escape", r"^Ряд \d, клетка \d, закрыта\.$", 10)

    # Nothing the game said had Orca read its punctuation or a percentage.
    said = orca.spoken(since_mark=False)
    for word in ("двоеточие", "троеточие", "процент"):
        check(not any(word in line for line in said),
              "no %r: %r" % (word, [line for line in said if word in line]))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-4].strip(), file=sys.stderr)
        return 2
    game = os.path.abspath(sys.argv[1])
    out = tempfile.mkdtemp(prefix="twinlark orca.")
    # The sanitizers' settings reach the game under them, as in the other tests.
    env = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
    try:
        with OrcaSession(game, out, game_env=env) as orca:
            play(orca)
    except OrcaError as error:
        failures.append(str(error))
        print("FAIL:", error, file=sys.stderr)
    if failures:
        print("orca test: %d failures; transcript in %s" % (len(failures), out), file=sys.stderr)
        return 1
    shutil.rmtree(out, ignore_errors=True)
    print("orca test: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
