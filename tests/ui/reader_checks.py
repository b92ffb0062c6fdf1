"""What the screen reader tests share: the checks and their summary, the
window put in front with the keyboard's focus by xdotool, and a program
ended however it goes."""
import subprocess
import sys

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


def focus_window(process):
    """The program's window given the keyboard's focus; false when it never showed."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                           capture_output=True, text=True, timeout=20).stdout.split()
    if not check(bool(found), "the window is on the screen"):
        return False
    xdotool("windowfocus", "--sync", found[-1])
    return True


def end(process):
    if process is None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def finish():
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)
    print("all passed")
