#!/usr/bin/python3
"""Reads Quorvane PC's real window over AT-SPI, as a screen reader does, with
a save of the Japanese games and one of the German games open.

The window runs on the virtual X display the test is started on (CTest runs
it under xvfb-run), in a D-Bus session of its own, with Qt's accessibility
bridge on, in English. For each save (written by make_sound_save) it starts
the window on it, waits for its title to name the save's language, then
shows each page by its key (Ctrl+1 to Ctrl+6) and reads there the names the
page shows: the trainer's, the party's and the Day Care's slots, the member's
species and moves, the bag's items, the Pokedex's species and the Hall of
Fame's teams, each as the games of the save's language write it. The fields
of names (the trainer's, the rival's, a member's nickname and OT name) say
their text is in the save's language, so that a screen reader reads them in
its voice.

Usage: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \\
           pc_languages_over_atspi_test.py QUORVANE_PC MAKE_SOUND_SAVE
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_window import AtspiWindow  # noqa: E402

SESSION_SECONDS = 90
APPEAR_SECONDS = 30
REACT_SECONDS = 8

# What each page shows of a save, by page key: (role, name, text), text None
# where the name is what the page shows.
SAVES = {
    "japanese": ("jp.sav — Pokemon Red/Blue, Japanese — Quorvane PC", {
        "ctrl+1": [("text", "Name", "サトシ"), ("text", "Rival", "シゲル")],
        "ctrl+2": [("push button", "Party, slot 1: フシギダネ フシギダネ, level 5", None),
                   ("push button", "Party, slot 2: ピカチュウ ピカチュウ, level 5", None),
                   ("push button", "Day Care: ピカチュウ ピカチュウ, level 5", None)],
        "ctrl+3": [("combo box", "Species", "フシギダネ"), ("combo box", "Move 1", "たいあたり"),
                   ("text", "Nickname", "フシギダネ"), ("text", "OT name", "サトシ")],
        "ctrl+4": [(None, "キズぐすり", None)],
        "ctrl+5": [(None, "フシギダネ", None)],
        "ctrl+6": [(None, "フシギダネ フシギダネ", None), (None, "ピカチュウ ピカチュウ", None)],
    }),
    "german-charizard": ("de.sav — Pokemon Red/Blue, German — Quorvane PC", {
        "ctrl+1": [("text", "Name", "ASH")],
        "ctrl+2": [("push button", "Party, slot 1: GLURAK KÄFER, level 5", None),
                   ("push button", "Party, slot 2: BISASAM BULBA, level 5", None)],
        "ctrl+3": [("combo box", "Species", "GLURAK"), ("combo box", "Move 1", "KRATZER"),
                   ("combo box", "Move 2", "HEULER"), ("text", "Nickname", "KÄFER")],
        "ctrl+4": [(None, "TRANK", None)],
        "ctrl+5": [(None, "BISASAM", None), (None, "GLURAK", None)],
        "ctrl+6": [(None, "GLURAK KÄFER", None)],
    }),
}
FILES = {"japanese": "jp.sav", "german-charizard": "de.sav"}
# The language a screen reader is told of a name field's text, by save.
LANGUAGES = {"japanese": "ja", "german-charizard": "de"}


class Window(AtspiWindow):
    def __init__(self, pyatspi, glib):
        super().__init__(pyatspi, glib, REACT_SECONDS)
        # Listening to an event keeps Qt's bridge reporting changes.
        pyatspi.Registry.registerEventListener(lambda e: None, "object:state-changed:showing")

    def text_of(self, accessible):
        """What a field holds: its text; an editable combo box's is its name,
        as Qt tells it on Linux, where the label is told by a relation."""
        if accessible.getRoleName() == "combo box":
            return accessible.name
        return accessible.queryText().getText(0, -1)

    def labelled(self, accessible, name):
        """Whether accessible is named name, or by a label that reads name."""
        if accessible.name == name:
            return True
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                if any(relation.getTarget(i).name == name for i in range(relation.getNTargets())):
                    return True
        return False

    def control(self, role, name, holding=None):
        def matches(a):
            return (role is None or a.getRoleName() == role) and self.labelled(a, name) and \
                (holding is None or self.text_of(a) == holding)
        return self.find(matches, showing_only=True)

    def language_of(self, accessible):
        """The language a text's attributes give it, "" for none."""
        attributes, _, _ = accessible.queryText().getAttributeRun(0, False)
        for attribute in attributes:
            key, _, value = attribute.partition(":")
            if key == "language":
                return value
        return ""

    def what_shows(self, role, name):
        """What a control of that role and name holds, to say what was there instead."""
        found = self.control(role, name)
        return repr(self.text_of(found)) if found is not None else "no such control"


def keys(log, *args):
    subprocess.run(["xdotool", *args], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)


def read_save(window, log, program, path, title, pages, language, failures):
    process = subprocess.Popen([program, path], stdout=log, stderr=log)
    try:
        if not window.wait_for(lambda: window.find_frame(title), APPEAR_SECONDS):
            failures.append(f"no window titled {title!r} over AT-SPI")
            return
        keys(log, "search", "--sync", "--name", "^" + title + "$", "windowfocus", "--sync")
        for key, shown in pages.items():
            keys(log, "key", key)
            for role, name, text in shown:
                if not window.wait_for(lambda: window.control(role, name, text)):
                    held = f" (it holds {window.what_shows(role, name)})" if text is not None else ""
                    failures.append(f"{title}, {key}: no {role or 'item'} named {name!r}"
                                    + (f" holding {text!r}" if text is not None else "") + held)
                elif role == "text" and (told := window.language_of(window.control(role, name))) != language:
                    failures.append(f"{title}, {key}: the field {name!r} says its text is in {told!r}, not {language!r}")
    finally:
        atspi_session.stop(process)


def run_inside(scratch, program, make_sound_save):
    import pyatspi
    from gi.repository import GLib

    failures = []
    log = open(os.path.join(scratch, "program.log"), "w")
    window = Window(pyatspi, GLib)
    try:
        for variant, (title, pages) in SAVES.items():
            path = os.path.join(scratch, FILES[variant])
            subprocess.run([make_sound_save, path, variant], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
            read_save(window, log, program, path, title, pages, LANGUAGES[variant], failures)
    except Exception as error:  # a tool that failed or timed out fails the test with its reason
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        log.close()
    return atspi_session.write_report(
        scratch, failures, os.path.join(scratch, "program.log"),
        "a Japanese save and a German one opened; every page read over AT-SPI names them as their games do, and "
        "the fields of names say their text is in the save's language")


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--in-session":
        sys.exit(run_inside(*sys.argv[2:5]))
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    # The window in English, whatever the machine's locale.
    sys.exit(atspi_session.run_outside(__file__, [os.path.abspath(a) for a in sys.argv[1:3]], "quorvane-pc-languages-",
                                       SESSION_SECONDS, {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}))
