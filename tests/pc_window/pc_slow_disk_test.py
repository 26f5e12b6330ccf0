#!/usr/bin/python3
"""Quorvane PC on a slow disk, read over AT-SPI as a screen reader reads it.

The save lies in a folder where each file call the program makes takes 2 s
(slow_file_calls, put before the C library) while the test wants it slow,
as on a memory card or a network share; the backups live elsewhere, at
their own pace. The save is opened through the file dialog, its money
changed, and written with Ctrl+S. Through the first slow call of the load
and of the write, a screen reader's questions (the window's name, its
parts and their states) are asked again and again and must each be
answered within 1 s; the calls after it are quick again, so the test
waits no longer than it takes to show a window frozen by its disk. The file must
end up holding the new money.

Usage: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \\
           pc_slow_disk_test.py QUORVANE_PC MAKE_SOUND_SAVE SLOW_FILE_CALLS
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from slow_calls import SlowCalls, questions_through_first_slow_call  # noqa: E402
import pc_window_test as pc  # noqa: E402

SLOW_SECONDS = 2
ANSWER_SECONDS = 1.0
SESSION_SECONDS = 120
MONEY_AT = 0x25F3


def run_inside(scratch, program, make_sound_save, slow_file_calls):
    import pyatspi
    from gi.repository import GLib

    failures, figures = [], []
    log = open(os.path.join(scratch, "program.log"), "w")
    card = os.path.join(scratch, "card")
    os.mkdir(card)
    save = os.path.join(card, "app.sav")
    subprocess.run([make_sound_save, save, "pc"], check=True, timeout=pc.REACT_SECONDS, stdout=log, stderr=log)
    calls = SlowCalls(os.path.join(scratch, "slow-calls.log"), os.path.join(scratch, "slow"))
    env = dict(os.environ, LD_PRELOAD=slow_file_calls, SLOW_FILE_CALLS_FOLDER=card + "/",
               SLOW_FILE_CALLS_SECONDS=str(SLOW_SECONDS), SLOW_FILE_CALLS_WHILE=calls.switch,
               SLOW_FILE_CALLS_LOG=calls.log_path,
               # A sanitizer's runtime comes after the shim in the list of libraries.
               ASAN_OPTIONS="verify_asan_link_order=0:" + os.environ.get("ASAN_OPTIONS", ""))
    window = pc.Window(pyatspi, GLib, log)
    process = subprocess.Popen([program], cwd=scratch, env=env, stdout=log, stderr=log)
    try:
        window.must(lambda: window.find_frame("Quorvane PC"), "no window \"Quorvane PC\" over AT-SPI",
                    pc.APPEAR_SECONDS)
        pc.keys(log, "search", "--sync", "--name", "^Quorvane PC$", "windowfocus", "--sync")

        pc.keys(log, "key", "ctrl+o")
        window.must(window.dialog, "Ctrl+O opened no dialog")
        time.sleep(0.3)
        pc.keys(log, "type", "--delay", "10", save)
        questions_through_first_slow_call(window, calls, lambda: pc.keys(log, "key", "Return"), "the load", failures,
                                          figures, SLOW_SECONDS, ANSWER_SECONDS)
        window.must(lambda: window.find_frame(pc.TITLE), f"the title did not become {pc.TITLE!r}")
        pc.keys(log, "search", "--sync", "--name", "^" + pc.TITLE + "$", "windowfocus", "--sync")

        pc.keys(log, "key", "ctrl+1")
        money = window.must(lambda: window.named("spin button", "Money"), "no spin button named \"Money\"")
        pc.press_until(window, log, "alt+o", lambda: money.getState().contains(pyatspi.STATE_FOCUSED),
                       "Alt+O did not reach the money")
        pc.keys(log, "key", "ctrl+a")
        pc.keys(log, "type", "5000")
        pc.keys(log, "key", "Return")
        window.must(lambda: window.undo_item_name() == "Undo: money 3000 → 5000", "the money was not changed")

        questions_through_first_slow_call(window, calls, lambda: pc.keys(log, "key", "ctrl+s"), "the write", failures,
                                          figures, SLOW_SECONDS, ANSWER_SECONDS)
        window.must(lambda: open(save, "rb").read()[MONEY_AT:MONEY_AT + 3] == b"\x00\x50\x00",
                    "the write did not put the money into the save")
        window.must(lambda: window.find_frame(pc.TITLE), "after the write the title still marks unwritten changes")
    except pc.Failed as failure:
        failures.append(str(failure))
    except Exception as error:  # a tool that failed or timed out fails the test with its reason
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        calls.slow(False)
        atspi_session.stop(process)
        log.close()
    return atspi_session.write_report(
        scratch, failures, os.path.join(scratch, "program.log"),
        "the window answered a screen reader within 1 s through the slow load and the slow write, and wrote the money",
        figures)


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "--in-session":
        sys.exit(run_inside(*sys.argv[2:6]))
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    # The window in English, whatever the machine's locale.
    sys.exit(atspi_session.run_outside(__file__, [os.path.abspath(a) for a in sys.argv[1:4]], "quorvane-pc-slow-",
                                       SESSION_SECONDS, {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}))
