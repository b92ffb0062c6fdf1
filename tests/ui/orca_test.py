#!/usr/bin/python3
"""The status line as Orca, the desktop's screen reader, speaks it. Orca runs
with its speech off and its debug log on, which still writes every
utterance; the window is driven by xdotool, and each status text it must
speak is looked for in the log: a refusal, the hint's presses and the space
bar's step, "game solved", and a refusal while the analysis waits.

    orca_test.py PROGRAM PUZZLE-FILE   (inside a session bus with the AT-SPI bus, on X)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from reader_checks import check, end, finish, focus_window, xdotool

program, puzzle_path = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
log_path = os.path.join(work, "orca.log")


def utterances():
    """What Orca has said so far, one line each."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            # "... - SPEECH OUTPUT: 'game solved.'{voice}": the words only
            return [line.split("SPEECH OUTPUT: '", 1)[1].rsplit("'", 1)[0]
                    for line in log if "SPEECH OUTPUT: '" in line]
    except FileNotFoundError:
        return []


def log_has(text):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return text in log.read()
    except FileNotFoundError:
        return False


def said_after(start, wanted, seconds=20):
    """The first utterance after the first `start` ones that `wanted` accepts."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for said in utterances()[start:]:
            if wanted(said):
                return said
        time.sleep(0.1)
    return None


def notification(text):
    """Orca's words for the status line showing `text`."""
    return lambda said: said.startswith("notification " + text)


def expect_spoken(keys, wanted, what):
    """Presses the keys (xdotool key names) and waits for Orca to say it."""
    start = len(utterances())
    for key in keys:
        xdotool("key", "--delay", "60", key)
    said = said_after(start, wanted)
    check(said is not None, "%s: Orca says it (%s)" % (what, said or utterances()[start:][-6:]))


# Orca itself, unchanged, but its debug log written line by line: it keeps
# the log in a buffer otherwise, and the test reads it as Orca goes.
ORCA_WITH_LINE_LOG = """
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_log(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, 1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


def main():
    # speech off: nothing is sounded, the log still has every utterance
    orca = subprocess.Popen([sys.executable, "-c", ORCA_WITH_LINE_LOG, log_path, "-u", os.path.join(work, "prefs"),
                             "-d", "speech"], stdout=open(os.path.join(work, "orca.out"), "w"),
                            stderr=subprocess.STDOUT)
    window = None
    try:
        deadline = time.monotonic() + 30
        while not log_has("ORCA: Starting registry") and time.monotonic() < deadline:
            time.sleep(0.1)
        if not check(log_has("ORCA: Starting registry"), "Orca is running"):
            print(open(os.path.join(work, "orca.out")).read())
            return
        window = subprocess.Popen([program, puzzle_path])
        run(window)
    finally:
        end(window)
        end(orca)
        shutil.rmtree(work, ignore_errors=True)


def run(window):
    if not focus_window(window):
        return
    check(said_after(0, lambda said: said.startswith("Sudoku-Melvane"), 30) is not None,
          "Orca reads the window's title as it gets the focus")

    expect_spoken(["ctrl+e"], notification("only allowed in PLAY mode"), "solve refused in new game mode")
    expect_spoken(["ctrl+2"], notification("next move..."), "play")
    # each press of the hint, and the space bar that applies it; the step
    # is undone so that the board is the puzzle's again, the cursor back on
    # row 1, column 1
    expect_spoken(["ctrl+h"], notification("hint: a full house in row 2"), "the hint's first press")
    expect_spoken(["ctrl+h"], notification("full house: row 2, column 1"), "the hint's second press")
    expect_spoken(["space"], notification("put 6 in row 2, column 1"), "the space bar's step")
    expect_spoken(["ctrl+z"], notification("undone"), "the hint's step undone")
    expect_spoken(["Up"], lambda said: said.startswith("row 1, column 1"), "the cursor back on row 1")
    # The empty first row, then the first column down, at a player's pace:
    # Orca drops what shows while a flood of events waits for it. A typed
    # digit moves the cursor on; after row 1 it stands on row 2's first cell.
    for column, digit in enumerate("534678912", start=1):
        expect_spoken([digit], notification("next move..."), "digit %s in row 1, column %d" % (digit, column))
    for row, digit in enumerate("6184792", start=2):
        expect_spoken([digit], notification("next move..."), "digit %s in row %d" % (digit, row))
        expect_spoken(["Left", "Down"], lambda said, row=row: said.startswith("row %d, column 1" % (row + 1)),
                      "the cursor on row %d" % (row + 1))
    expect_spoken(["3"], notification("game solved"), "the last digit")
    expect_spoken(["ctrl+3"], notification("game solved"), "the analysis of the solved board waits")
    expect_spoken(["ctrl+Delete"], notification("exit analyse mode"), "clear refused while the analysis waits")
    xdotool("key", "Escape")


if __name__ == "__main__":
    main()
    finish()
