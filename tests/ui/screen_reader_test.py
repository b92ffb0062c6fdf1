#!/usr/bin/python3
"""The window as a screen reader reads it over AT-SPI: the board's table of
81 named cells, the mode buttons, the focus as the cursor keys move it, a
typed digit, the status line's findings and the marks of the analysis, and
the keys list that Ctrl+? opens.

    screen_reader_test.py PROGRAM PUZZLE-FILE   (inside a session bus, on X)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib
from reader_checks import check, end, finish, focus_window, xdotool

program, puzzle_path = sys.argv[1], sys.argv[2]
events = []


def pump(seconds, until=lambda: False):
    """Lets the bus deliver events for up to `seconds`; true once `until` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)


def on_event(event):
    try:
        name = event.source.name
    except Exception:  # the source may be gone already
        name = None
    events.append((event.type, name, event.any_data))


# the words of a cell in the program's own English and in German
ENGLISH = {"row": "row", "column": "column", "given": "given", "empty": "empty"}
GERMAN = {"row": "Zeile", "column": "Spalte", "given": "Vorgabe", "empty": "leer"}


def expected_names(path, words=ENGLISH):
    """The words of each cell, by cell number, from the 162-byte file."""
    data = open(path, "rb").read()
    assert len(data) == 162, "not a puzzle file"
    names = []
    for row in range(1, 10):
        for column in range(1, 10):
            at = 18 * (column - 1) + 2 * (row - 1)
            digit = data[at]
            content = "%d, %s" % (digit, words["given"]) if digit else words["empty"]
            names.append("%s %d, %s %d: %s" % (words["row"], row, words["column"], column, content))
    return names


def find(root, role, name=None):
    return pyatspi.findAllDescendants(
        root, lambda a: a is not None and a.getRole() == role and (name is None or a.name == name))


def has_state(accessible, state):
    return accessible.getState().contains(state)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(any(n.lower() == "press" for n in names), "%s has a press action (%s)" % (button.name, names))
    action.doAction([n.lower() for n in names].index("press"))


def main():
    registry = pyatspi.Registry
    registry.registerEventListener(on_event, "focus:", "object:state-changed:focused",
                                   "object:state-changed:checked", "object:property-change:accessible-name")
    window = subprocess.Popen([program, puzzle_path])
    try:
        run(window)
    finally:
        end(window)
    # the same board on a German desktop
    window = subprocess.Popen([program, puzzle_path], env=dict(os.environ, LANGUAGE="de"))
    try:
        run_german(window)
    finally:
        end(window)


def application_of(window):
    """The window's application on the bus once its table is there, else None."""
    desktop = pyatspi.Registry.getDesktop(0)
    app = None

    def application():
        nonlocal app
        for candidate in desktop:
            try:
                if candidate is not None and candidate.get_process_id() == window.pid:
                    app = candidate
            except Exception:
                pass
        return app is not None and len(find(app, pyatspi.ROLE_TABLE)) == 1

    if not check(pump(30, application), "the window is on the accessibility bus with one table"):
        return None
    return app


def run_german(window):
    app = application_of(window)
    if app is None:
        return
    table = find(app, pyatspi.ROLE_TABLE)[0]
    names = expected_names(puzzle_path, GERMAN)
    cells = [table.getChildAtIndex(i) for i in range(table.childCount)]
    wrong = [(c.name, n) for c, n in zip(cells, names) if c.name != n]
    check(len(cells) == 81 and not wrong, "German: the cells' names in German %s" % wrong[:3])
    grid = table.queryTable()
    check(grid.getRowDescription(2) == "Zeile 3" and grid.getColumnDescription(4) == "Spalte 5",
          "German: the rows and columns are named in German")
    check(table.name == "Spielfeld", "German: the board's name (%s)" % table.name)


def run(window):
    app = application_of(window)
    if app is None:
        return

    # the board after opening the file
    table = find(app, pyatspi.ROLE_TABLE)[0]
    names = expected_names(puzzle_path)
    cells = [table.getChildAtIndex(i) for i in range(table.childCount)]
    check(len(cells) == 81, "the table has 81 cells (%d)" % len(cells))
    check(all(c.getRole() == pyatspi.ROLE_TABLE_CELL for c in cells), "every child is a table cell")
    wrong = [(c.name, n) for c, n in zip(cells, names) if c.name != n]
    check(not wrong, "the cells' names match the file %s" % wrong[:3])
    grid = table.queryTable()
    check((grid.nRows, grid.nColumns) == (9, 9), "the table is 9 x 9")
    check(grid.getRowDescription(2) == "row 3" and grid.getColumnDescription(4) == "column 5",
          "the rows and columns are named")

    # the mode selector
    radios = find(app, pyatspi.ROLE_RADIO_BUTTON)
    check(sorted(r.name for r in radios) == ["analyse", "new game", "play"], "three mode buttons")
    mode = {r.name: r for r in radios}
    checked = [r.name for r in radios if has_state(r, pyatspi.STATE_CHECKED)]
    check(checked == ["new game"], "the checked mode is new game (%s)" % checked)

    # the cursor keys move the focused cell
    if not focus_window(window):
        return
    pump(1)
    for key, cell in (("Right", 2), ("Down", 11), ("Left", 10)):
        del events[:]
        xdotool("key", key)
        focused = lambda: any(e[0].startswith(("focus", "object:state-changed:focused")) and e[1] == names[cell - 1]
                              for e in events)
        check(pump(10, focused), "%s: the focus event names cell %d" % (key, cell))
        check(has_state(cells[cell - 1], pyatspi.STATE_FOCUSED), "%s: cell %d is focused" % (key, cell))

    # a typed digit changes that cell's name (6 is cell 10's one option)
    del events[:]
    xdotool("type", "6")
    typed = "row 2, column 1: 6, given"
    check(pump(10, lambda: any(e[0].startswith("object:property-change:accessible-name") and e[1] == typed
                               for e in events)), "the typed digit sends the cell's new name")
    check(cells[9].name == typed, "the cell reads the typed digit (%s)" % cells[9].name)

    # "play" through the button's action, as a click
    del events[:]
    press(mode["play"])
    check(pump(10, lambda: has_state(mode["play"], pyatspi.STATE_CHECKED)), "play is checked after its press")
    check(not has_state(mode["new game"], pyatspi.STATE_CHECKED), "new game is no longer checked")
    check(any(e[0].startswith("object:state-changed:checked") for e in events), "the check's change is an event")

    # analyse: the finding is read from the status line, its marks from the cells
    del events[:]
    press(mode["analyse"])
    finding = lambda: any(e[0].startswith("object:property-change:accessible-name")
                          and "next: <spacebar>" in (e[1] or "") for e in events)
    check(pump(20, finding), "the status line's finding reaches the reader")
    marked = [c.name + ": " + c.description for c in cells if re.search(r"option \d (found|removed)", c.description)]
    check(bool(marked), "a marked cell describes its mark (%s)" % marked[:2])
    xdotool("key", "Escape")
    pump(1)

    # Ctrl+? as the keyboard makes it, with Shift: the keys list, a table
    xdotool("key", "ctrl+question")
    keys_list = lambda: find(app, pyatspi.ROLE_TABLE, "Sudoku Melvane keys")
    if check(pump(10, lambda: bool(keys_list())), "Ctrl+? opens the keys list"):
        listed = keys_list()[0].queryTable()
        check(listed.nRows > 20 and listed.nColumns == 2, "the keys list has its rows (%d)" % listed.nRows)


if __name__ == "__main__":
    main()
    finish()
