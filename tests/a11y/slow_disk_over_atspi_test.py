#!/usr/bin/python3
"""The editor on a slow disk, read over AT-SPI as a screen reader reads it.

The save lies in a folder where each file call the editor makes takes 2 s
(slow_file_calls, put before the C library) while the test wants it slow,
as on a memory card or a network share; the backups live elsewhere, at
their own pace. First, with the folder quick, the save is loaded by the
keyboard and written ("Ulozit SAV"); its bytes are put back as they were.
Then the same load and the same write with the folder slow: through the
first slow call of each, longer than a screen reader may wait for an
answer, its questions (the window's name, its controls and their states)
are asked again and again and must each be answered within 1 s. A window
that did its file work on its own thread would keep them waiting through
that call; the calls after it are quick again, so the test waits no longer
than it takes to show that. The save must end up holding exactly the bytes
the quick write wrote, and a screen reader must hear that it was written.

Usage: xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \\
           slow_disk_over_atspi_test.py PATH_TO_QUORVANE PATH_TO_MAKE_FIXTURE_SAVE PATH_TO_SLOW_FILE_CALLS
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from slow_calls import SlowCalls, questions_through_first_slow_call  # noqa: E402
import window_over_atspi_test as atspi  # noqa: E402

SLOW_SECONDS = 2
ANSWER_SECONDS = 1.0
SESSION_SECONDS = 90


def load(window, keyboard, save_path, line, failures):
    """Loads the save by the keyboard; answers the "Ulozit SAV" button, now on."""
    if not keyboard.load_file(save_path, failures):
        return None
    save_button = next(c for c in window.children() if c.getRoleName() == "push button" and c.name == "Ulozit SAV")
    if not window.wait_for(lambda: save_button.getState().contains(window.pyatspi.STATE_SENSITIVE), atspi.REACT_SECONDS):
        failures.append(f"the save did not load: the message line reads {line.name!r}")
        return None
    return save_button


def run_inside(editor, make_fixture_save, slow_file_calls, scratch):
    import pyatspi
    from gi.repository import GLib

    failures, figures = [], []
    card = os.path.join(scratch, "card")
    os.mkdir(card)
    save_path = os.path.join(card, "party.sav")
    calls = SlowCalls(os.path.join(scratch, "slow-calls.log"), os.path.join(scratch, "slow"))
    window = atspi.Window(pyatspi, GLib)
    env = dict(os.environ, LD_PRELOAD=slow_file_calls, SLOW_FILE_CALLS_FOLDER=card + "/",
               SLOW_FILE_CALLS_SECONDS=str(SLOW_SECONDS), SLOW_FILE_CALLS_WHILE=calls.switch,
               SLOW_FILE_CALLS_LOG=calls.log_path,
               # A sanitizer's runtime comes after the shim in the list of libraries.
               ASAN_OPTIONS="verify_asan_link_order=0:" + os.environ.get("ASAN_OPTIONS", ""))
    with open(os.path.join(scratch, "editor.log"), "w") as editor_log:
        subprocess.run([make_fixture_save, save_path], check=True, timeout=atspi.REACT_SECONDS,
                       stdout=editor_log, stderr=editor_log)
        with open(save_path, "rb") as original_file:
            original = original_file.read()
        process = subprocess.Popen([editor], cwd=scratch, env=env, stdout=editor_log, stderr=editor_log)
        try:
            if window.wait_for(window.find_frame, atspi.APPEAR_SECONDS) is None:
                failures.append("no window appeared over AT-SPI")
            else:
                window.wait_for(lambda: atspi.all_controls_shown(window), atspi.REACT_SECONDS)
                line = atspi.message_line(window, failures)
                keyboard = atspi.Keyboard(window, editor_log)
                keyboard.keys("search", "--sync", "--name", "^" + atspi.CAPTION + "$", "windowfocus", "--sync")
                window.wait_for(window.active, atspi.REACT_SECONDS)
                # The quick disk: what the write puts into the save.
                save_button = load(window, keyboard, save_path, line, failures)
                written = atspi.WRITTEN_ANNOUNCEMENT
                if save_button is not None:
                    keyboard.keys("key", "Tab", "space")
                    if line is not None and not window.wait_for(lambda: line.name == written, atspi.REACT_SECONDS):
                        failures.append(f"after the quick write a screen reader hears {line.name!r}, not {written!r}")
                    with open(save_path, "rb") as written_file:
                        quick = written_file.read()
                    if quick == original:
                        failures.append("the quick write left the save as it was")
                    # The save as it was, in place; the same load and write on a slow disk.
                    with open(save_path, "r+b") as put_back:
                        put_back.write(original)
                    keyboard.keys("key", "shift+Tab")
                    if keyboard.open_load_dialog(failures) is not None:
                        keyboard.keys("type", "--delay", "10", save_path)
                        questions_through_first_slow_call(window, calls, lambda: keyboard.keys("key", "Return"),
                                                          "the load", failures, figures, SLOW_SECONDS, ANSWER_SECONDS)
                        # A load turns "Ulozit SAV" off as it starts and on once it is done.
                        if not window.wait_for(lambda: save_button.getState().contains(pyatspi.STATE_SENSITIVE),
                                               atspi.REACT_SECONDS):
                            failures.append("the load on the slow disk did not end")
                        if line is not None and line.name != "":
                            failures.append(f"after the load the message line reads {line.name!r}")
                        questions_through_first_slow_call(window, calls, lambda: keyboard.keys("key", "Tab", "space"),
                                                          "the write", failures, figures, SLOW_SECONDS, ANSWER_SECONDS)
                        # The line shows nothing after a write that succeeded; a screen reader hears it was written.
                        if line is not None and not window.wait_for(lambda: line.name == written, atspi.REACT_SECONDS):
                            failures.append(f"after the write a screen reader hears {line.name!r}, not {written!r}")
                        with open(save_path, "rb") as written_file:
                            if written_file.read() != quick:
                                failures.append("the write on the slow disk wrote other bytes than on the quick one")
        except Exception as error:  # a tool that failed or timed out fails the test with its reason
            failures.append(f"{type(error).__name__}: {error}")
        finally:
            calls.slow(False)
            atspi_session.stop(process)
    return atspi_session.write_report(
        scratch, failures, os.path.join(scratch, "editor.log"),
        "the window answered a screen reader within 1 s through the slow load and the slow write, and wrote the "
        "bytes of the quick write", figures)


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "--in-session":
        sys.exit(run_inside(*sys.argv[3:6], scratch=sys.argv[2]))
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(atspi_session.run_outside(__file__, [os.path.abspath(arg) for arg in sys.argv[1:4]], "quorvane-slow-",
                                       SESSION_SECONDS))
