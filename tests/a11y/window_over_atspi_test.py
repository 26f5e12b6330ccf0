#!/usr/bin/python3
"""Reads the editor's window the way a screen reader does, over AT-SPI.

The editor runs on the virtual X display the test is started on (CTest runs
it under xvfb-run), in a D-Bus session of its own (dbus-run-session), with
Qt's accessibility bridge on. The test checks that every control is there
with its role, the name a screen reader announces and the label linked to
it, and that the banner is announced once the window is active. Then, with
the keyboard alone, it loads a file that is no save and checks that the
message line announces its new text, closes the load dialog by Escape and by
a click on Cancel, and loads a real save (written by make_fixture_save) with
the file name completion list open; after each dialog the window is active
again, with the focus announced on "Nahrat SAV". After the load it checks
that the move choosers keep their names while they show the member's moves,
that the emptied message line announces nothing, that a move chooser
changed by the Down key with its list closed tells of its new item, and
that each edit's text is one run of attributes, the whole text. Last it
counts every event the window sends a screen reader for a load: of a save
torn (by tear_save) through another of its names into the filled editor,
of a file that is no save into the filled editor, and of the torn save
into the emptied editor; each load's message is announced after all of
them, and the load into the filled editor sends no more than the one into
the empty editor. Then it writes the save by the keyboard: the message line
stays empty and announces, once, that the save was written.

Usage: xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \\
           window_over_atspi_test.py PATH_TO_QUORVANE PATH_TO_MAKE_FIXTURE_SAVE PATH_TO_TEAR_SAVE
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_window import AtspiWindow  # noqa: E402

CAPTION = "Quorvane pro Pokemon Red/Blue/Yellow"
BANNER = "Nejdriv nahraj soubor SAV."
WRONG_LENGTH_MESSAGE = "Spatna delka souboru !"
TORN_MESSAGE = "Posledni zapis SAV nebyl dokoncen !"
# What a screen reader hears after a write that succeeded, the line left empty.
WRITTEN_ANNOUNCEMENT = "SAV zapsan."

# Every control by its role and its place on the window (left, top), the
# name a screen reader gives it, and the caption of the label linked to it.
CONTROLS = [
    ("push button", 16, 8, "Nahrat SAV", None),
    ("push button", 184, 8, "Ulozit SAV", None),
    ("combo box", 128, 40, "Mas Pokemony:", "Mas Pokemony:"),
    ("combo box", 88, 72, "Pokemon:", "Pokemon:"),
    ("check box", 256, 80, "Abecedne", None),
    ("text", 88, 96, "Level:", "Level:"),
    ("text", 248, 104, "Exp.Points:", "Exp.Points:"),
    ("text", 88, 120, "Energie:", "Energie:"),
    ("text", 88, 143, "Attack:", "Attack:"),
    ("combo box", 176, 144, "Moves: 1", None),
    ("text", 88, 167, "Defense:", "Defense:"),
    ("combo box", 176, 168, "Moves: 2", None),
    ("text", 88, 192, "Speed:", "Speed:"),
    ("combo box", 176, 192, "Moves: 3", None),
    ("text", 88, 216, "Special:", "Special:"),
    ("combo box", 176, 216, "Moves: 4", None),
    ("text", 88, 240, "Jmeno:", "Jmeno:"),
    ("text", 88, 264, "OT ID:", "OT ID:"),
    ("text", 200, 264, "OT:", "OT:"),
    ("push button", 240, 288, "Export", None),
    ("push button", 288, 288, "Import", None),
]
MESSAGE_LINE_PLACE = (16, 320)

# The move choosers by their place, and the item each shows once the save
# from make_fixture_save is loaded: the moves of its first member, a
# PIKACHU with THUNDERSHOCK, GROWL, QUICK ATTACK and an empty fourth slot.
MOVES_AFTER_LOAD = [
    ((176, 144), "Moves: 1", "THUNDERSHOCK #084"),
    ((176, 168), "Moves: 2", "GROWL        #045"),
    ((176, 192), "Moves: 3", "QUICK ATTACK #098"),
    ((176, 216), "Moves: 4", "-NIC-        #000"),
]
# Tab from "Nahrat SAV" reaches the first move chooser after "Ulozit SAV",
# the species chooser, the six edits from level to special and the OT ID.
TABS_TO_FIRST_MOVE = 10
# The row after THUNDERSHOCK in the move chooser.
FIRST_MOVE_AFTER_DOWN = "TOXIC        #092"

# Bounds on every wait, so a broken bridge fails the test instead of hanging it.
SESSION_SECONDS = 120
APPEAR_SECONDS = 30
REACT_SECONDS = 10
# After the message of a load is announced, how long the window must send
# nothing more for the message to count as heard after the load's events:
# what a load sends, it sends from the same turn of the event loop, within
# milliseconds, so a second is ample even on a busy machine.
QUIET_SECONDS = 1


class Window(AtspiWindow):
    """The editor's window as AT-SPI shows it, and what it told."""

    def __init__(self, pyatspi, glib):
        super().__init__(pyatspi, glib, REACT_SECONDS)
        self.name_changes = []
        self.shown = []
        # What a screen reader is told, in order: ("focus", source),
        # ("activate", source), ("selection", source), ("value", source),
        # ("insert", source, text), ("delete", source, text). Qt reports a
        # combo box's new item as a change of its selection only to a
        # listener for value changes, as screen readers are.
        self.told = []
        # Every event at all, as a screen reader that listens to all of them
        # gets them: (type, source, detail1).
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_any, "object", "window", "focus")
        pyatspi.Registry.registerEventListener(self._on_name_change, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")
        for kind in ("object:state-changed:focused", "window:activate", "object:selection-changed",
                     "object:value-changed", "object:text-changed:insert", "object:text-changed:delete"):
            pyatspi.Registry.registerEventListener(self._on_told, kind)

    def _on_any(self, event):
        self.events.append((event.type, event.source, event.detail1))

    def _on_name_change(self, event):
        try:
            self.name_changes.append((event.source, event.source.name))
        except Exception:  # the source may be gone already, as a closed dialog's controls are
            pass

    def _on_showing(self, event):
        """What a screen reader announces wherever the focus is: a
        notification that shows, read out by its name."""
        try:
            if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                self.shown.append((event.source, event.source.name))
        except Exception:  # the source may be gone already
            pass

    def _on_told(self, event):
        try:
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.told.append(("focus", event.source))
            elif event.type.startswith("window:activate"):
                self.told.append(("activate", event.source))
            elif event.type.startswith("object:selection-changed"):
                self.told.append(("selection", event.source))
            elif event.type.startswith("object:value-changed"):
                self.told.append(("value", event.source))
            elif event.type.startswith("object:text-changed:"):
                self.told.append((event.type.split(":")[-1], event.source, event.any_data))
        except Exception:  # the source may be gone already
            pass

    def told_since(self, mark):
        """What a screen reader was told after told[:mark]."""
        self.take_events()
        return self.told[mark:]

    def find_frame(self):
        return super().find_frame(CAPTION, role=None)

    def place(self, accessible):
        x, y, _, _ = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        fx, fy, _, _ = self.frame.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return x - fx, y - fy

    def by_place(self):
        """Every child of the window under its role and place."""
        found = {}
        for child in self.children():
            found.setdefault((child.getRoleName(), *self.place(child)), []).append(child)
        return found

    def labelled_by(self, accessible):
        names = []
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return names

    def focused(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_FOCUSED)

def described(told):
    """What a screen reader was told, in words."""
    def name(source):
        try:
            return f"{source.getRoleName()} {source.name!r}"
        except Exception:  # the source may be gone already
            return "a control gone"
    return [" ".join([t[0], name(t[1]), *(repr(x) for x in t[2:])]) for t in told]


def find_descendant(node, matches):
    if matches(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:  # gone while the tree was read
            continue
        found = find_descendant(child, matches)
        if found is not None:
            return found
    return None


def focused_descendant(window, node):
    if window.focused(node) and node.getRoleName() == "text":
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:  # gone while the tree was read
            continue
        found = focused_descendant(window, child)
        if found is not None:
            return found
    return None


def all_controls_shown(window):
    found = window.by_place()
    return all((role, left, top) in found for role, left, top, _, _ in CONTROLS)


def check_controls(window, failures):
    by_place = window.by_place()
    for role, left, top, name, label in CONTROLS:
        found = by_place.get((role, left, top), [])
        if len(found) != 1:
            failures.append(f"{len(found)} {role}s at {left},{top}, one expected ({name})")
            continue
        if found[0].name != name:
            failures.append(f"{role} at {left},{top} is named {found[0].name!r}, not {name!r}")
        if label is not None and window.labelled_by(found[0]) != [label]:
            failures.append(f"{role} {name!r} is labelled by {window.labelled_by(found[0])}, not [{label!r}]")


def check_banner_announced(window, keyboard, line, failures):
    """The banner, put on the message line before any screen reader could
    hear it, is announced once the window is active."""
    # With no window manager on the display, the window gets the keyboard
    # only when given it, as a window manager gives a new window.
    keyboard.keys("search", "--sync", "--name", "^" + CAPTION + "$", "windowfocus", "--sync")
    if not window.wait_for(window.active, REACT_SECONDS):
        failures.append("the window did not become active when given the keyboard")
        return
    if not window.wait_for(lambda: (line, BANNER) in window.shown, REACT_SECONDS):
        failures.append(f"the banner {BANNER!r} was not announced; announced {window.shown}")


def message_line(window, failures):
    lines = window.by_place().get(("notification", *MESSAGE_LINE_PLACE), [])
    if len(lines) != 1 or not lines[0].name:
        failures.append(f"no message line with the banner at {MESSAGE_LINE_PLACE}")
        return None
    return lines[0]


class Keyboard:
    """Drives the editor with xdotool, as a user with no mouse does."""

    def __init__(self, window, editor_log):
        self.window, self.editor_log = window, editor_log
        self.load = [c for c in window.children() if c.getRoleName() == "push button" and c.name == "Nahrat SAV"][0]

    def keys(self, *args):
        subprocess.run(["xdotool", *args], check=True, timeout=REACT_SECONDS,
                       stdout=self.editor_log, stderr=self.editor_log)

    def open_load_dialog(self, failures):
        """Space on "Nahrat SAV"; the dialog it opens, with the keyboard in
        its file name field, or None with the reason among the failures."""
        window = self.window
        if not window.wait_for(lambda: window.focused(self.load), REACT_SECONDS):
            failures.append("the keyboard is not on \"Nahrat SAV\"")
            return None
        self.keys("key", "space")
        dialog = window.wait_for(window.dialog, REACT_SECONDS)
        if dialog is None:
            failures.append("Space on \"Nahrat SAV\" opened no dialog")
            return None
        if window.wait_for(lambda: focused_descendant(window, dialog), REACT_SECONDS) is None:
            failures.append("the file dialog does not take typing in a text field")
            return None
        return dialog

    def close_dialog(self, how, close, failures):
        """Closes the open dialog by close(); then the window must be active
        again, with the focus on "Nahrat SAV" and a screen reader told so.
        False, with the reason among the failures, where a step fails."""
        window = self.window
        mark = len(window.told)
        close()
        if not window.wait_for(lambda: window.dialog() is None, REACT_SECONDS):
            failures.append(f"the file dialog stayed open after {how}")
            return False
        if not window.wait_for(lambda: window.active() and window.focused(self.load), REACT_SECONDS):
            failures.append(f"after {how} in the file dialog the window is "
                            f"{'active' if window.active() else 'not active'} and \"Nahrat SAV\" "
                            f"{'has' if window.focused(self.load) else 'has not'} the focus")
            return False
        # A screen reader finds where it is by the window it was told is
        # active and the control it was told has the focus.
        for event, what in ((("activate", window.frame), "the window's activation"),
                            (("focus", self.load), "the focus on \"Nahrat SAV\"")):
            if not window.wait_for(lambda: event in window.told_since(mark), REACT_SECONDS):
                failures.append(f"after {how} in the file dialog no screen reader was told of {what}; "
                                f"told {described(window.told_since(mark))}")
                return False
        return True

    def name_list_open(self):
        """Whether the completion list under the dialog's file name field
        shows: a window of the editor besides its main window and the dialog."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^quorvane$"],
                               capture_output=True, text=True, timeout=REACT_SECONDS).stdout.split()
        return len(found) >= 3

    def load_file(self, path, failures, with_name_list_open=False):
        """Space on "Nahrat SAV", the path typed into the file dialog, Return,
        where asked while the completion list of the file name is open. False,
        with the reason among the failures, where a step fails."""
        if self.open_load_dialog(failures) is None:
            return False
        self.keys("type", "--delay", "10", path)
        if with_name_list_open:
            # The dialog reads the folder in the background, and the list
            # shows only what it has read: the last letter is typed again
            # until the list shows.
            for _ in range(20):
                if self.window.wait_for(self.name_list_open, 0.5):
                    break
                self.keys("key", "BackSpace")
                self.keys("type", path[-1])
            if not self.name_list_open():
                failures.append(f"the file name completion list did not open for {path}")
                return False
        return self.close_dialog("Return" + (" with the name list open" if with_name_list_open else ""),
                                 lambda: self.keys("key", "Return"), failures)

    def cancel_load(self, failures):
        """Opens the load dialog and closes it by Escape, then again by a
        click on its Cancel button."""
        if self.open_load_dialog(failures) is None:
            return
        if not self.close_dialog("Escape", lambda: self.keys("key", "Escape"), failures):
            return
        dialog = self.open_load_dialog(failures)
        if dialog is None:
            return
        cancel = find_descendant(dialog, lambda a: a.getRoleName() == "push button" and a.name == "Cancel")
        if cancel is None:
            failures.append("the file dialog has no Cancel button")
            return
        x, y, width, height = cancel.queryComponent().getExtents(self.window.pyatspi.DESKTOP_COORDS)
        self.close_dialog("a click on Cancel", lambda: self.keys("mousemove", "--sync", str(x + width // 2),
                                                               str(y + height // 2), "click", "1"), failures)


def check_message_line_announced(window, keyboard, line, scratch, failures):
    not_a_save = os.path.join(scratch, "not-a-save.sav")
    with open(not_a_save, "wb") as file:
        file.write(bytes(100))
    if not keyboard.load_file(not_a_save, failures):
        return
    if not window.wait_for(lambda: line.name == WRONG_LENGTH_MESSAGE, REACT_SECONDS):
        failures.append(f"the message line reads {line.name!r}, not {WRONG_LENGTH_MESSAGE!r}")
        return
    heard = [name for source, name in window.name_changes if source == line]
    if WRONG_LENGTH_MESSAGE not in heard:
        failures.append(f"no name change of the message line reported its text; heard {heard}")
    if not window.wait_for(lambda: (line, WRONG_LENGTH_MESSAGE) in window.shown, REACT_SECONDS):
        failures.append(f"the message line did not announce {WRONG_LENGTH_MESSAGE!r}; announced {window.shown}")


def check_move_choosers_after_load(window, keyboard, line, save_path, failures):
    announced_before = list(window.shown)
    if not keyboard.load_file(save_path, failures, with_name_list_open=True):
        return
    by_place = window.by_place()
    choosers = [(by_place.get(("combo box", *place), [None])[0], name, item) for place, name, item in MOVES_AFTER_LOAD]

    def shown_item(chooser):
        """The item a chooser shows, read as its text, as a screen reader
        reads a combo box's value; None where it offers no text."""
        try:
            text = chooser.queryText()
        except NotImplementedError:
            return None
        return text.getText(0, text.characterCount)

    window.wait_for(lambda: all(shown_item(chooser) == item for chooser, _, item in choosers), REACT_SECONDS)
    for chooser, name, item in choosers:
        if chooser is None:
            failures.append(f"no move chooser {name!r}")
            continue
        if shown_item(chooser) != item:
            failures.append(f"after the load the move chooser {name!r} shows {shown_item(chooser)!r}, not {item!r}")
        if chooser.name != name:
            failures.append(f"after the load the move chooser {name!r} is named {chooser.name!r}")
    if line.name != "":
        failures.append(f"after the load the message line reads {line.name!r}, not nothing")
    # The moves came after the emptying of the line, so any announcement of
    # it has arrived by now too.
    window.take_events()
    if window.shown != announced_before:
        failures.append(f"the load announced {window.shown[len(announced_before):]}; an emptied line says nothing")
    if choosers[0][0] is not None:
        check_chooser_changed_by_key(window, keyboard, choosers[0][0], failures)


def check_chooser_changed_by_key(window, keyboard, chooser, failures):
    """Down on the first move chooser, its list closed: a screen reader is
    told that its selection changed, and of the new item put in as its text
    in place of the old, selected as the item of a focused chooser is."""
    for _ in range(TABS_TO_FIRST_MOVE):
        keyboard.keys("key", "Tab")
    if not window.wait_for(lambda: window.focused(chooser), REACT_SECONDS):
        failures.append("Tab did not reach the first move chooser")
        return
    before = chooser.queryText().getText(0, -1)
    mark = len(window.told)
    keyboard.keys("key", "Down")
    expected = [("insert", chooser, FIRST_MOVE_AFTER_DOWN), ("delete", chooser, before)]

    def told_of_new_item():
        told = [t for t in window.told_since(mark) if t[1] == chooser]
        return ("selection", chooser) in told and [t for t in told if t[0] in ("insert", "delete")] == expected

    if not window.wait_for(told_of_new_item, REACT_SECONDS):
        failures.append(f"Down on the first move chooser told a screen reader "
                        f"{described([t for t in window.told_since(mark) if t[1] == chooser])}, "
                        f"not a selection change and {described(expected)}")
    text = chooser.queryText()
    if text.getText(0, -1) != FIRST_MOVE_AFTER_DOWN:
        failures.append(f"after Down the first move chooser shows {text.getText(0, -1)!r}, "
                        f"not {FIRST_MOVE_AFTER_DOWN!r}")
    if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (0, text.characterCount):
        failures.append("the item of the focused move chooser is not its selected text")


def check_edits_read_whole(window, failures):
    """Each edit that shows text has one run of attributes, the whole text:
    a screen reader that puts the line together from the runs has all of it."""
    for child in window.children():
        if child.getRoleName() != "text":
            continue
        text = child.queryText()
        if text.characterCount == 0:
            continue
        for offset in (0, text.characterCount - 1):
            _, start, end = text.getAttributeRun(offset)
            if (start, end) != (0, text.characterCount):
                failures.append(f"the edit {child.name!r} answers a run of attributes ({start}, {end}) at {offset} "
                                f"for its text {text.getText(0, -1)!r}")
                return


def events_of_a_load(window, keyboard, path, message, what, failures):
    """Loads path by the keyboard, from Return in the file dialog; answers
    how many events the window (itself and its controls; the dialog's are
    the dialog's) sent a screen reader before it announced message, or None
    where it did not, or sent more after it."""
    dialog = keyboard.open_load_dialog(failures)
    if dialog is None:
        return None
    keyboard.keys("type", "--delay", "10", path)
    # What the typing told a screen reader has come before the count starts.
    # The dialog's tree changes while it completes the name typed: the field
    # is looked for until it holds still.
    field = window.wait_for(lambda: focused_descendant(window, dialog), REACT_SECONDS)
    if field is None:
        failures.append(f"{what}: the file dialog's text field lost the keyboard while the name was typed")
        return None
    window.wait_for(lambda: field.queryText().getText(0, -1).endswith(os.path.basename(path)), REACT_SECONDS)
    window.wait_for(lambda: False, 0.5)
    mark = len(window.events)
    ours = set(window.children()) | {window.frame}

    def of_the_window():
        return [(kind, source, detail) for kind, source, detail in window.events[mark:] if source in ours]

    def announced():
        for index, (kind, source, detail) in enumerate(of_the_window()):
            if kind.startswith("object:state-changed:showing") and detail and source.name == message:
                return index + 1
        return None

    if not keyboard.close_dialog("Return", lambda: keyboard.keys("key", "Return"), failures):
        return None
    heard = window.wait_for(announced, REACT_SECONDS)
    if heard is None:
        failures.append(f"{what}: {message!r} was not announced")
        return None
    window.wait_for(lambda: False, QUIET_SECONDS)
    later = of_the_window()[heard:]
    if later:
        failures.append(f"{what}: after announcing {message!r} the window went on: "
                        f"{described([(kind, source) for kind, source, _ in later])}")
        return None
    return heard - 1


def check_load_events(window, keyboard, save_path, tear_save, scratch, failures):
    """A save torn through another of its names, loaded into the filled
    editor, a file that is no save loaded into it then, and the torn save
    loaded into the emptied editor: each message is announced after every
    event of its load, and the load into the filled editor sends no more
    than the one into the empty editor. Answers the counts, in that order."""
    other_name = os.path.join(scratch, "emulator-party.sav")
    os.link(save_path, other_name)
    subprocess.run([tear_save, save_path], check=True, timeout=REACT_SECONDS)
    not_a_save = os.path.join(scratch, "not-a-save.sav")
    counts = []
    for path, message, what in ((other_name, TORN_MESSAGE, "a torn save loaded into the filled editor"),
                                (not_a_save, WRONG_LENGTH_MESSAGE, "no save loaded into the filled editor"),
                                (save_path, TORN_MESSAGE, "a torn save loaded into the empty editor")):
        count = events_of_a_load(window, keyboard, path, message, what, failures)
        if count is None:
            return counts
        counts.append(count)
    if counts[0] > counts[2]:
        failures.append(f"a load into the filled editor sent {counts[0]} events, one into the empty editor {counts[2]}")
    return counts


def check_write_announced(window, keyboard, line, failures):
    """Tab from "Nahrat SAV" to "Ulozit SAV" and Space: the save is written,
    the line shows nothing, and a screen reader hears that it was written,
    once."""
    save_button = [c for c in window.children() if c.getRoleName() == "push button" and c.name == "Ulozit SAV"][0]
    keyboard.keys("key", "Tab")
    if not window.wait_for(lambda: window.focused(save_button), REACT_SECONDS):
        failures.append("Tab from \"Nahrat SAV\" did not reach \"Ulozit SAV\"")
        return
    mark = len(window.shown)
    keyboard.keys("key", "space")
    if not window.wait_for(lambda: (line, WRITTEN_ANNOUNCEMENT) in window.shown[mark:], REACT_SECONDS):
        failures.append(f"a write that succeeded did not announce {WRITTEN_ANNOUNCEMENT!r}; announced {window.shown[mark:]}")
        return
    window.wait_for(lambda: False, QUIET_SECONDS)
    if window.shown[mark:] != [(line, WRITTEN_ANNOUNCEMENT)]:
        failures.append(f"a write that succeeded announced {window.shown[mark:]}, not {WRITTEN_ANNOUNCEMENT!r} once")


def run_inside(editor, make_fixture_save, tear_save, scratch):
    import pyatspi
    from gi.repository import GLib

    failures = []
    counts = []
    # Qt's bridge reads the events listened for when it starts and only then
    # follows new listeners, so one registered while the editor starts may go
    # unheard: the listeners are in place before the editor is.
    window = Window(pyatspi, GLib)
    with open(os.path.join(scratch, "editor.log"), "w") as editor_log:
        process = subprocess.Popen([editor], cwd=scratch, stdout=editor_log, stderr=editor_log)
        try:
            if window.wait_for(window.find_frame, APPEAR_SECONDS) is None:
                failures.append(f"no window {CAPTION!r} appeared over AT-SPI within {APPEAR_SECONDS} s")
            else:
                window.wait_for(lambda: all_controls_shown(window), REACT_SECONDS)
                check_controls(window, failures)
                line = message_line(window, failures)
                if line is not None:
                    save_path = os.path.join(scratch, "party.sav")
                    subprocess.run([make_fixture_save, save_path], check=True, timeout=REACT_SECONDS,
                                   stdout=editor_log, stderr=editor_log)
                    keyboard = Keyboard(window, editor_log)
                    check_banner_announced(window, keyboard, line, failures)
                    check_message_line_announced(window, keyboard, line, scratch, failures)
                    keyboard.cancel_load(failures)
                    check_move_choosers_after_load(window, keyboard, line, save_path, failures)
                    check_edits_read_whole(window, failures)
                    # The Down key left the focus on the move chooser; the loads start on "Nahrat SAV".
                    keyboard.keys("key", "shift+Tab")
                    for _ in range(TABS_TO_FIRST_MOVE - 1):
                        keyboard.keys("key", "shift+Tab")
                    counts = check_load_events(window, keyboard, save_path, tear_save, scratch, failures)
                    if len(counts) == 3:
                        check_write_announced(window, keyboard, line, failures)
        except Exception as error:  # a tool that failed or timed out fails the test with its reason
            failures.append(f"{type(error).__name__}: {error}")
        finally:
            atspi_session.stop(process)
    # What was shown, said only when all of it was.
    done = "" if failures else (f"{len(CONTROLS)} controls named and labelled; the banner and a new message announced; "
                                f"after Return, Escape, a click on Cancel and Return with the name list open the window "
                                f"active with the focus told on \"Nahrat SAV\"; the {len(MOVES_AFTER_LOAD)} move choosers "
                                f"kept their names while showing the loaded moves; a move chooser changed by Down told of "
                                f"its new item; each edit's text one run; events sent before the message was announced, "
                                f"and none after it: a torn save through its other name into the filled editor {counts[0]}, "
                                f"no save into the filled editor {counts[1]}, the torn save into the empty editor {counts[2]}; "
                                f"a write that succeeded announced {WRITTEN_ANNOUNCEMENT!r} once")
    return atspi_session.write_report(scratch, failures, os.path.join(scratch, "editor.log"), done)


if __name__ == "__main__":
    if len(sys.argv) == 6 and sys.argv[1] == "--in-session":
        sys.exit(run_inside(*sys.argv[3:6], scratch=sys.argv[2]))
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(atspi_session.run_outside(__file__, [os.path.abspath(arg) for arg in sys.argv[1:4]], "quorvane-atspi-",
                                       SESSION_SECONDS))
