"""The AT-SPI client of the game's accessibility test: finds the window, deals by the press
action of "Играть", reads the 56 cells after the sweep, opens two cells by their actions and
two by keys sent to the window, and checks names, states and the events heard.

    atspi_client.py GAME CONFIG_HOME     (run by run_atspi_test.sh)
"""
import atexit
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

GAME = sys.argv[1]
CONFIG_HOME = sys.argv[2]
NAMES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                          "assets", "faces", "names.txt")
PICTURES = [line.strip() for line in open(NAMES_FILE, encoding="utf-8") if line.strip()]
COVERED = re.compile(r"^Ряд (\d), клетка (\d), закрыта$")
OPENED = re.compile(r"^(.+?)(, пара найдена)?, ряд (\d), клетка (\d)$")


def covered_name(index):
    return "Ряд %d, клетка %d, закрыта" % (index // 8 + 1, index % 8 + 1)


def is_covered(name):
    return COVERED.match(name) is not None


def place_of(name):
    """(row, column) that a cell's name gives, or None for another name."""
    match = COVERED.match(name)
    if match is not None:
        return int(match.group(1)), int(match.group(2))
    match = OPENED.match(name)
    return (int(match.group(3)), int(match.group(4))) if match is not None else None


def showing_cell(node):
    """A cell a reader can reach: the board's, or the note while it is told."""
    return node.getRole() == pyatspi.ROLE_TABLE_CELL and \
        node.getState().contains(pyatspi.STATE_SHOWING)


def is_found(name):
    match = OPENED.match(name)
    return match is not None and match.group(2) is not None

# What the client waits for comes by events or shows in a state; these deadlines only end a wait
# that would never come true, and are long because a loaded machine answers slowly.
DEADLINE = 60.0

heard = []


def on_event(event):
    # A name change carries its new name, as a screen reader hears it; read later from the cell,
    # it may already be the next one (the game covers a pair that does not match after 1 s).
    if event.type == "object:property-change:accessible-name" and isinstance(event.any_data, str):
        name = event.any_data
    else:
        try:
            name = event.source.name
        except Exception:  # the source may be gone already
            name = ""
    heard.append((event.type, name, event.detail1))


def pump():
    """Lets in the events that have come, and waits a little for more."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    time.sleep(0.02)


def wait_until(test, seconds=DEADLINE):
    """The first true value of test(), pumping the events meanwhile; None at the deadline."""
    end = time.monotonic() + seconds
    while True:
        pump()
        value = test()
        if value or time.monotonic() > end:
            return value or None


def wait_for(what, test, seconds=DEADLINE):
    value = wait_until(test, seconds)
    if value is None:
        fail("no " + what + " within %.0f s" % seconds)
    return value


def heard_since(mark, test):
    """Whether an event heard after heard[:mark] passes test(type, name, detail1)."""
    return any(test(*event) for event in heard[mark:])


failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def fail(what):
    print("FAIL:", what, file=sys.stderr)
    sys.exit(1)


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if test(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), test, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == GAME_PID:
                return app
        except Exception:
            continue
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names or "press" in [n.lower() for n in names],
          "%s has a press action (%s)" % (node.name, names))
    action.doAction(0)


def states(node):
    return node.getState()


def cells(board):
    return [board.getChildAtIndex(i) for i in range(board.childCount)]


def window_id():
    out = subprocess.run(["xdotool", "search", "--pid", str(GAME_PID), "--name", "Kestavon"],
                         capture_output=True, text=True).stdout.split()
    return out[-1] if out else None


def key(window, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def registered_events():
    """The events the registry knows someone listens to, as the game learns them."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                          "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                          Gio.DBusCallFlags.NONE, -1, None)
    bus.close_sync(None)
    return {event for _, event in reply.unpack()[0]}


# On a loaded machine a call can take longer than the library's 0.8 s.
Atspi.set_timeout(20000, 60000)
LISTENED = ("object:property-change:accessible-name", "object:state-changed:focused", "focus:",
            "object:property-change:accessible-description",
            "object:property-change:accessible-value")
for attempt in range(3):
    pyatspi.Registry.registerEventListener(on_event, *LISTENED)
    if wait_until(lambda: "Object:PropertyChange:AccessibleName" in registered_events(), 10.0):
        break
    pyatspi.Registry.deregisterEventListener(on_event, *LISTENED)
else:
    fail("the registry does not know of the client's listeners")

# Started only once the registry holds the listeners, so the game knows of them from its start
# on: a game that came up while they were being registered was once heard saying nothing.
game = subprocess.Popen([GAME], env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                         QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
GAME_PID = game.pid
atexit.register(lambda: game.poll() is None and game.kill())

app = wait_for("game on the accessibility bus", game_app)
frame = wait_for("window", lambda: find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME))
check(frame.name == "Kestavon Twinlark", "the window's name is %r" % frame.name)

play = wait_for("\"Играть\"", lambda: find(
    frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Играть"))
window = wait_for("the game's X window", window_id)
# No window manager: the client gives the window the X focus, as a desktop would.
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
wait_for("\"Играть\" to have the focus",
         lambda: states(play).contains(pyatspi.STATE_FOCUSED))
# Under the about panel no cell can be reached.
check(find(frame, showing_cell) is None, "no cell under the about panel")

press(play)
# The board: an unnamed group of 56 cells, once no panel lies over it.
board = wait_for("the board", lambda: find(
    frame, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.childCount == 56))
check(board.name == "", "the board has no name: %r" % board.name)
# The opening sweep covers the cells one by one, 10 ms apart.
wait_for("the end of the sweep", lambda: all(is_covered(c.name) for c in cells(board)))
for index, cell in enumerate(cells(board)):
    row, column = index // 8 + 1, index % 8 + 1
    check(cell.name == covered_name(index), "cell %d reads %r" % (index + 1, cell.name))
    check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "cell %d is a cell" % (index + 1))
    check(cell.get_description() == "", "cell %d has no description" % (index + 1))
# Covered cells share every state but the focus, which is the cursor's.
shared = {tuple(sorted(int(s) for s in c.getState().getStates() if s != pyatspi.STATE_FOCUSED))
          for c in cells(board)}
check(len(shared) == 1, "covered cells share their states: %r" % shared)


def shown(name):
    """The picture a cell's name says it shows, or None while it is covered."""
    match = OPENED.match(name)
    if match is None:
        return None
    return match.group(1) if match.group(1) in PICTURES else None


def place(index):
    return index // 8 + 1, index % 8 + 1


def opening(index, mark):
    """The picture cell index shows, from the name change heard since heard[:mark] or, if that
    was missed, from its name now."""
    for t, n, _ in heard[mark:]:
        if t == "object:property-change:accessible-name" and place_of(n) == place(index) and \
                shown(n) is not None:
            return shown(n)
    return shown(board.getChildAtIndex(index).name)


def press_open(index):
    """Presses cell index and returns the picture it opens on. Waits for the name change the
    press brings, so that a pair covered again by the game's timer cannot hide it."""
    mark = len(heard)
    press(board.getChildAtIndex(index))
    return wait_for("cell %d to open" % (index + 1), lambda: opening(index, mark))


# Two cells by their press actions.
heard.clear()
# A cell that changes under the cursor is dropped and built afresh, so that a screen reader
# hears it as a new element: each look asks the board again.
def first():
    return board.getChildAtIndex(0)


def second():
    return board.getChildAtIndex(1)


picture1 = press_open(0)
picture2 = press_open(1)
# The cursor's cell 1 is told as a new focused element, the others by a name change.
check(heard_since(0, lambda t, n, _: t in ("object:property-change:accessible-name", "focus:")
                  and place_of(n) == (1, 1)),
      "cell 1 was heard: %r" % heard[:6])
check(heard_since(0, lambda t, n, _: t == "object:property-change:accessible-name" and
                  place_of(n) == (1, 2)),
      "a name change was heard for cell 2: %r" % heard[:6])
if picture1 == picture2:
    check(wait_until(lambda: is_found(first().name)),
          "a found pair says so: %r" % first().name)
else:
    # A pair that does not match is covered again after a second.
    wait_for("the pair to be covered again", lambda: is_covered(first().name) and
             is_covered(second().name))

# Two cells by keys: the cursor starts at cell 1.
heard.clear()
key(window, "Down")
check(wait_until(lambda: states(board.getChildAtIndex(8)).contains(pyatspi.STATE_FOCUSED)),
      "the cursor's cell 9 is focused")
check(wait_until(lambda: heard_since(0, lambda t, n, d: t.startswith(
    "object:state-changed:focused") and place_of(n) == (2, 1) and d == 1)),
      "a focus event for cell 9 was heard: %r" % heard)
mark = len(heard)
key(window, "space")
wait_for("cell 9 to open by Space", lambda: opening(8, mark))
mark = len(heard)
key(window, "Right", "Return")
wait_for("cell 10 to open by Enter", lambda: opening(9, mark))
check(wait_until(lambda: states(board.getChildAtIndex(9)).contains(pyatspi.STATE_FOCUSED)),
      "the cursor's cell 10 is focused")
check(not states(board.getChildAtIndex(8)).contains(pyatspi.STATE_FOCUSED),
      "cell 9 lost the focus")
check(heard_since(mark, lambda t, n, _: t == "focus:" and shown(n) is not None and
                  place_of(n) == (2, 2)), "cell 10 was heard open as the new focus")

# Every covered cell still says only its place.
for index, cell in enumerate(cells(board)):
    check(place_of(cell.name) == place(index),
          "cell %d has its place in its name: %r" % (index + 1, cell.name))
    if is_covered(cell.name):
        check(cell.name == covered_name(index), "covered cell %d" % (index + 1))

# The status bar is one element whose name is the time and the pairs in words, found as a
# screen reader's status-bar command finds it; no progress bar is left to read percentages.
status = find(frame, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
check(status is not None and status.childCount == 0, "the status bar is there, one element")
if status is not None:
    check(re.match(r"^Прош(?:ло|ла) \d+ секунд[аы]?\. Найден[оа] \d+ пар[аы]? из 28\.$",
                   status.name) is not None, "the status bar's words: %r" % status.name)
check(find(frame, lambda n: n.getRole() == pyatspi.ROLE_PROGRESS_BAR) is None,
      "no progress bar read as percentages")

# The rest of the game as a screen-reader user plays it: by the cells' press actions and what
# their names tell, remembering the pictures seen.
# A pair that does not match is covered again after a second: every cell is covered or found.
wait_for("the pair of cells 9 and 10 to settle", lambda: all(
    is_covered(c.name) or is_found(c.name) for c in cells(board)))


seen = {}          # cell index -> picture, for cells seen open and covered again
pending = set()    # a pair that does not match, on show until the next press
# Cells whose pair is found. Kept by the client rather than read from the names: once the last
# pair is found the closing sweep covers the board again, and a cell it has already covered
# must not read as one still to play.
done = {i for i, c in enumerate(cells(board)) if is_found(c.name)}
presses = 0


def open_cell(index):
    global pending, presses
    presses += 1
    pending = set()
    return press_open(index)


def lost_track():
    fail("lost track: done %r seen %r pending %r names %r" % (
        sorted(done), seen, pending, [c.name for c in cells(board)]))


heard.clear()
while len(done) < 56:
    if presses >= 200:
        lost_track()
    waiting = [i for i in range(56) if i not in done]
    by_picture = {}
    for i in waiting:
        if i in seen:
            by_picture.setdefault(seen[i], []).append(i)
    pair = next((cells_ for cells_ in by_picture.values() if len(cells_) == 2), None)
    if pair is not None:
        a, b = sorted(pair, key=lambda i: i in pending)
        open_cell(a)
        open_cell(b)
        done.update(pair)
        continue
    x = next((i for i in waiting if i not in seen and i not in pending), None)
    if x is None:
        lost_track()
    p = open_cell(x)
    partner = next((i for i in waiting if i != x and seen.get(i) == p), None)
    if partner is not None:
        open_cell(partner)
        done.update((x, partner))
        continue
    z = next((i for i in waiting if i != x and i not in seen and i not in pending), None)
    if z is None:
        lost_track()
    q = open_cell(z)
    if q == p:
        done.update((x, z))
    else:
        seen[x], seen[z] = p, q
        pending = {x, z}
check(wait_until(lambda: heard_since(0, lambda t, n, _: t ==
                                     "object:property-change:accessible-name" and
                                     is_found(n))), "a found pair was heard")


def found_marks_kept():
    """Whether no cell heard as found was heard again as open without the mark before it was
    covered: the reader says what the board shows, also at the winning press, which clears the
    game's own marks of cells 1 and 2 while the board still shows them found."""
    found = set()
    for t, n, _ in heard:
        where = place_of(n) if t == "object:property-change:accessible-name" else None
        if where is None:
            continue
        if is_found(n):
            found.add(where)
        elif is_covered(n):
            found.discard(where)
        elif where in found:
            print("heard without its found mark: %r" % n)
            return False
    return True


check(found_marks_kept(), "found cells keep their mark until covered")

# The closing sweep, then the result panel with its news on the focused "Рекорды".
records = wait_for("\"Рекорды\" with the focus", lambda: find(
    frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Рекорды" and
    n.getState().contains(pyatspi.STATE_FOCUSED)))
# The panel is a dialog named by its heading, which holds the message.
result = find(frame, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name.startswith(
    "Вы победили"))
check(result is not None and find(result, lambda n: "Ваше время, " in n.name) is not None,
      "the result's dialog holds its message")
check(find(frame, showing_cell) is None, "no cell under the result panel")
check(wait_until(lambda: heard_since(0, lambda t, n, _: t ==
                                     "object:property-change:accessible-name" and
                                     n.startswith("Примите поздравления"))),
      "the result's message was heard")
name_box = find(frame, lambda n: n.getRole() == pyatspi.ROLE_TEXT and
                n.name == "Введите Ваше имя")
if name_box is None:
    fail("no name box")
check(name_box.queryText().getText(0, -1) == "Я", "the name box holds \"Я\"")
name_box.queryEditableText().setTextContents("Слушатель")
check(name_box.queryText().getText(0, -1) == "Слушатель", "the name was entered")
heard.clear()
press(records)
close = wait_for("\"Закрыть\" with the focus", lambda: find(
    frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Закрыть" and
    n.getState().contains(pyatspi.STATE_FOCUSED)))
table = find(frame, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.name == "Таблица рекордов")
if table is None:
    fail("no records list")
rows = [table.getChildAtIndex(i).name for i in range(table.childCount)]
check(len(rows) == 10, "ten records rows: %r" % rows)
new_rows = [r for r in rows if r.endswith(", новый рекорд")]
check(len(new_rows) == 1 and ", Слушатель, " in new_rows[0], "the new row: %r" % rows)
check(all(re.match(r"^\d+, .*, \d+", r) for r in rows), "rows read place, name, time")
# The panel, a dialog, holds every row in its description, which a reader reads on opening.
dialog = find(frame, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and
              n.name == "Лучшие из лучших")
check(dialog is not None and dialog.description == " ".join(r + "." for r in rows),
      "the records dialog reads its rows: %r" % (dialog.description if dialog else None))
check(close.description == "", "no row repeated on \"Закрыть\": %r" % close.description)
check(wait_until(lambda: heard_since(0, lambda t, n, _: t ==
                                     "object:property-change:accessible-name" and
                                     n.endswith(", новый рекорд"))), "the new row was heard")
press(close)
board = wait_for("the board", lambda: find(
    frame, lambda n: n.getRole() == pyatspi.ROLE_PANEL and n.childCount == 56))
wait_for("the next deal", lambda: all(is_covered(c.name) for c in cells(board)))

# The Quit key closes the window as its close box does, storing the settings.
# The store is there from the first frame on, with the records table: the settings are read
# once the game has ended.
key(window, "ctrl+q")
try:
    game.wait(DEADLINE)
except subprocess.TimeoutExpired:
    fail("the game did not end after the Quit key")
store = os.path.join(CONFIG_HOME, "Kestavon", "Twinlark.conf")
check(os.path.exists(store) and "CellShell=" in open(store, encoding="utf-8").read(),
      "the store holds CellShell")

if failures:
    sys.exit(1)
print("atspi: %d events heard, all checks passed" % len(heard))
