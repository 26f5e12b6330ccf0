#!/usr/bin/python3
"""Hears Quorvane PC's real window over AT-SPI, as Orca does.

The window runs on the virtual X display the test is started on (CTest runs
it under xvfb-run), in a D-Bus session of its own, with Qt's accessibility
bridge on, in English. By the keyboard alone it opens a save whose last
write was torn (tear_save) through the file dialog, twice, opens a file that
is no save, types an HP the member cannot have, changes the money, goes to
the one finding with F6 and puts in the game's value by Enter on its button,
moves a member by Move to..., cuts one, pastes it, shows the next box with
Ctrl+Page Down, undoes the paste, writes with Ctrl+S, and opens a save whose
boxes were never formatted behind the Trainer page, then shows the Party and
boxes page twice. After each action a notification carrying the action's
sentence must become showing, once: that is what Orca speaks wherever the
focus is; the empty window's hint, which no control holds, as the window
first comes, and the note of boxes never formatted as the page first shows
it. For the torn load, the move, the paste, Ctrl+Page Down (which must say
the box it turns to), the undo and the page with the note, the events before
the notification that a screen reader queues are counted, and must stay
within what Orca was seen to speak through; the Member page, not shown, must
tell nothing of the move. After each file dialog closed by a typed path and
Enter the window must be active again; the edit of the money must send no
focus event for the Findings list; the lone finding must be read when the
list takes the focus; the destination chooser must tell its new item on an
arrow; a menu item must offer its shortcut where Orca reads it; the second
load must tell no more than the first.

With --log FILE it writes what a screen reader was told during the load of
the torn save, the edit of the money, the write and Ctrl+2 onto boxes never
formatted into FILE.

Usage: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \\
           pc_heard_over_atspi_test.py QUORVANE_PC MAKE_SOUND_SAVE TEAR_SAVE [--log FILE]
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_window import AtspiWindow, Failed  # noqa: E402

SESSION_SECONDS = 100
APPEAR_SECONDS = 30
REACT_SECONDS = 8
# Once a sentence was announced, how long the window must not announce it
# again: longer than the window waits before it announces (0.6 s).
QUIET_SECONDS = 1.2

TITLE = "app.sav — Pokemon Red/Blue — Quorvane PC"
TORN = "The last write of this save did not finish"
NOT_OPENED = "not-a-save.sav was not opened."
REFUSED = "Not changed: the HP (party.1.hp) takes 0 to "
MOVED = "BULBASAUR BULBA moved to Box 3, slot 8."
CUT = "Party, slot 1: BULBASAUR IVY, level 5 cut: choose a slot and paste to move it there."
PASTED = "BULBASAUR IVY moved to Party, slot 2."
UNDONE = "Undone: move IVY from Party, slot 1 to Party, slot 2."
WRITTEN = "Written: app.sav."
# The box after the current one, box 1, which holds 3 members.
NEXT_BOX = "Box 2 of 12, 3 members"
MOVE_CHOOSER_AFTER_DOWN = "Box 3 (7 of 20)"
# Orca (43) drops a notification when more than 50 events wait in its queue
# at its turn, or when a focus or window event comes while they wait: it
# prunes from the queue every showing, renaming and text change of an object
# that has not the focus. With more than 100 waiting as it comes, it takes
# it in not at all. A window that sends no more than 50 events Orca queues
# between the key and the notification cannot fill the queue so far,
# however slowly Orca reads them. Seen in Orca's own log, Orca idle at the
# key: the load of a torn save into the empty window, at 117 such events,
# was pruned from the queue in each of two runs; the same load at 43, and
# box changes at 33 to 132, were spoken.
MOST_EVENTS_BEFORE_NOTIFICATION = 50
# Controls of the Member page: a move on the Party and boxes page changes
# the member it shows, and tells nothing of it until the page is shown.
MEMBER_PAGE_FIELDS = ("Nickname", "OT name", "OT ID", "Level", "Experience", "Catch rate", "Stored HP")
# The first member's level byte, put at 9 beside the experience of level 5:
# the one finding, which the game's value mends.
LEVEL_OF_FIRST = 0x2F34 + 33
FINDING = "Party, slot 1: BULBASAUR BULBA — level 9 but experience 135 gives level 5"
ACCEPTED = "The game takes this save as it is."
START_HINT = "No save is open. Open one with File, Open (Ctrl+O), or drop its .sav file on the window."
# A save whose player never changed boxes, and the note the Party and boxes page shows for it.
CURRENT_BOX = 0x284C
NEVER_FORMATTED_TITLE = "never-formatted.sav — Pokemon Red/Blue — Quorvane PC"
FORMAT_NOTE = "You have not changed boxes in the game yet."


class Heard(AtspiWindow):
    """Everything the window tells a screen reader, in order, each event
    read when it arrives: (type, role, name, detail1, text, parent name)."""

    def __init__(self, pyatspi, glib):
        super().__init__(pyatspi, glib, REACT_SECONDS)
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_event, "object", "window", "focus")

    def _on_event(self, event):
        try:
            source = event.source
            role, name = source.getRoleName(), source.name
            parent = source.parent.name if source.parent is not None else ""
        except Exception:  # a control gone by now, as a closed dialog's are
            role, name, parent = "gone", "", ""
        text = event.any_data if isinstance(event.any_data, str) else ""
        self.events.append((event.type, role, name, event.detail1, text, parent))

    def announced(self, mark, start):
        """The sentences starting with start that became showing on a
        notification after events[mark:]."""
        self.take_events()
        return [name for kind, role, name, detail, _, _ in self.events[mark:]
                if kind.startswith("object:state-changed:showing") and detail and role == "notification"
                and name.startswith(start)]


def described(events):
    return [f"{kind} [{role}] {name!r}" + (f" {text!r}" if text else "") + (f" ({detail})" if kind.startswith("object:state") else "")
            for kind, role, name, detail, text, _ in events]


def keys(log, *args):
    subprocess.run(["xdotool", *args], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)


def heard_once(heard, mark, sentence, what, failures, expected):
    """The sentence was announced after mark; whether only once is told by
    heard_each_once when the run is over."""
    if not heard.wait_for(lambda: heard.announced(mark, sentence)):
        failures.append(f"{what}: {sentence!r} was never announced; told "
                        f"{described(heard.events[mark:])[-30:]}")
        return
    expected.append((mark, sentence, what))


def heard_each_once(heard, expected, failures):
    """Each sentence heard_once waited for was announced once: after its
    mark, as often as it was expected from there on. A repeat comes within
    the window's delay before an announcement, so one quiet wait at the end
    catches it for every step, where a wait after each step made the run a
    third longer."""
    heard.wait_for(lambda: False, QUIET_SECONDS)
    for index, (mark, sentence, what) in enumerate(expected):
        times = len(heard.announced(mark, sentence))
        wanted = sum(1 for _, later, _ in expected[index:] if later == sentence)
        if times != wanted:
            failures.append(f"{what}: {sentence!r} was announced {times} times from then to the end of the run, "
                            f"where {wanted} were due")


def into_field(heard, log, pyatspi, page, letter, name):
    """The page's key, then the field's Alt letter once the page shows the
    field and the keyboard has moved onto the page, and all of its text
    selected once the field has the focus: a busy machine draws a page later
    than a fixed pause expects."""
    def focused():
        return heard.find(lambda a: a.getState().contains(pyatspi.STATE_FOCUSED), showing_only=True)

    before = focused()
    keys(log, "key", page)
    field = heard.must(lambda: heard.find(lambda a: a.name == name and a.getRoleName() != "label" and
                                          a.getState().contains(pyatspi.STATE_SHOWING)),
                       f"{page} showed no field {name!r}")
    # The page key puts the keyboard on the page's first control: a letter
    # pressed before it lands there has the keyboard taken from its field.
    heard.must(lambda: (now := focused()) is not None and now != before, f"{page} left the keyboard where it was")
    heard.press_until(lambda: keys(log, "key", letter), lambda: field.getState().contains(pyatspi.STATE_FOCUSED),
                      f"{letter} did not put the focus on {name!r}", tries=4)
    keys(log, "key", "ctrl+a")


def open_by_typing(heard, log, path, what, failures):
    """Ctrl+O, the path typed into the file dialog, Return: afterwards the
    window is active again. Answers the mark from just before Return."""
    keys(log, "key", "ctrl+o")
    heard.must(heard.dialog, f"{what}: Ctrl+O opened no dialog")
    time.sleep(0.3)
    keys(log, "type", "--delay", "5", path)
    heard.wait_for(lambda: False, 0.3)
    mark = len(heard.events)
    keys(log, "key", "Return")
    heard.must(lambda: heard.dialog() is None, f"{what}: the file dialog stayed open")
    if not heard.wait_for(heard.active):
        failures.append(f"{what}: after the file dialog closed by a typed path and Enter the window is not active")
    return mark


def focus_of_findings(events):
    return [e for e in events if e[0].startswith(("object:state-changed:focused", "focus:")) and
            (e[2] == "Findings" or e[5] == "Findings")]


def with_byte(path, offset, value):
    """Puts value at offset, and the main checksum as the game sums it."""
    with open(path, "r+b") as f:
        image = bytearray(f.read())
        image[offset] = value
        image[0x3523] = ~sum(image[0x2598:0x3523]) & 0xFF
        f.seek(0)
        f.write(image)


# The events a screen reader takes into its queue, as Orca 43 takes them:
# those of the kinds it listens for, less those it leaves out as they come,
# from an object already gone, or by their kind and role (a control shown or
# hidden, a label renamed, ...). Its queue is what fills towards the flood.
LISTENED = ("focus:", "window:activate", "window:deactivate", "window:create", "window:destroy",
            "object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:property-change:accessible-value", "object:value-changed", "object:text-caret-moved",
            "object:text-changed:", "object:text-attributes-changed", "object:text-selection-changed",
            "object:active-descendant-changed", "object:children-changed:", "object:selection-changed",
            "object:state-changed:active", "object:state-changed:busy", "object:state-changed:focused",
            "object:state-changed:showing", "object:state-changed:checked", "object:state-changed:pressed",
            "object:state-changed:indeterminate", "object:state-changed:expanded", "object:state-changed:selected",
            "object:state-changed:sensitive", "object:column-reordered", "object:row-reordered")
SHOWING_TOLD = ("alert", "animation", "info bar", "menu", "notification", "dialog", "panel", "status bar", "tool tip")
NAME_UNTOLD = ("canvas", "icon", "label", "list item", "list", "section", "table row", "table cell", "menu", "menu item")
SENSITIVE_UNTOLD = ("menu item", "menu", "filler", "panel", "check menu item", "radio menu item")


def queued(event):
    """Whether a screen reader takes event, as Heard records it, into its queue."""
    kind, role, name, detail, _, _ = event
    if not kind.startswith(LISTENED) or role == "gone":
        return False
    if kind.startswith("object:state-changed:showing"):
        return role in SHOWING_TOLD and (role != "panel" or (detail and name))
    if kind.startswith("object:property-change:accessible-name"):
        return role not in NAME_UNTOLD
    if kind.startswith("object:state-changed:sensitive"):
        return role not in SENSITIVE_UNTOLD
    if kind.startswith("object:state-changed:selected"):
        return detail or role != "push button"
    return True


def events_before(heard, mark, sentence):
    """How many events the window sent after mark before sentence was
    announced, and how many of them a screen reader queued."""
    for index, (kind, role, name, detail, _, _) in enumerate(heard.events[mark:]):
        if kind.startswith("object:state-changed:showing") and detail and role == "notification" and name.startswith(sentence):
            return index, sum(1 for e in heard.events[mark:mark + index] if queued(e))
    return None


def few_enough_events(heard, counted, failures, figures):
    """Each action of counted (what, mark, sentence) sent no more events
    before its sentence's notification than a screen reader takes in
    without dropping it."""
    for what, mark, sentence in counted:
        counts = events_before(heard, mark, sentence)
        if counts is None:
            continue  # never announced, which heard_once told
        count, kept = counts
        figures.append(f"{what}: {count} events before its notification, {kept} of them queued by a screen reader")
        if kept > MOST_EVENTS_BEFORE_NOTIFICATION:
            told = [e for e in heard.events[mark:mark + count] if queued(e)]
            failures.append(f"{what} sent {kept} events a screen reader queues before its notification, more than "
                            f"{MOST_EVENTS_BEFORE_NOTIFICATION}: {described(told)}")


def run_inside(scratch, program, make_sound_save, tear_save, log_path):
    import pyatspi
    from gi.repository import GLib

    failures = []
    expected = []
    counted = []
    figures = []
    logged = []
    log = open(os.path.join(scratch, "program.log"), "w")
    save = os.path.join(scratch, "app.sav")
    not_a_save = os.path.join(scratch, "not-a-save.sav")
    subprocess.run([make_sound_save, save, "pc"], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
    # The first member at level 9 beside the experience of level 5: the one finding.
    with_byte(save, LEVEL_OF_FIRST, 9)
    subprocess.run([tear_save, save], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
    with open(not_a_save, "wb") as f:
        f.write(bytes(100))
    never_formatted = os.path.join(scratch, "never-formatted.sav")
    subprocess.run([make_sound_save, never_formatted, "sound"], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
    # Box 1 current, the boxes never changed.
    with_byte(never_formatted, CURRENT_BOX, 0x00)
    # The listeners are in place before the window: Qt's bridge reads them when it starts.
    heard = Heard(pyatspi, GLib)
    process = subprocess.Popen([program], cwd=scratch, stdout=log, stderr=log)
    try:
        heard.must(lambda: heard.find_frame("Quorvane PC", starting=True), "no window \"Quorvane PC\" over AT-SPI", APPEAR_SECONDS)
        keys(log, "search", "--sync", "--name", "^Quorvane PC$", "windowfocus", "--sync")
        heard.must(heard.active, "the window did not become active when given the keyboard")
        # No control holds the hint of the empty window: it is announced as the window comes.
        heard_once(heard, 0, START_HINT, "the empty window", failures, expected)

        item = heard.find(lambda a: a.getRoleName() == "menu item" and a.name == "Open…")
        binding = item.queryAction().getKeyBinding(0) if item is not None else None
        if binding != "o;;Ctrl+O":
            failures.append(f"the menu item Open… offers the keys {binding!r}, not 'o;;Ctrl+O'")

        mark = open_by_typing(heard, log, save, "the torn save", failures)
        heard.must(lambda: heard.find_frame(TITLE, starting=True), f"the title did not become {TITLE!r}")
        heard_once(heard, mark, TORN, "the load of a torn save", failures, expected)
        logged.append(("the load of the torn save, from Return in the file dialog", heard.events[mark:]))
        counted.append(("the torn load into the empty window", mark, TORN))

        # The same save again, into the filled window: only what changes is told.
        mark = open_by_typing(heard, log, save, "the torn save again", failures)
        heard_once(heard, mark, TORN, "the load of a torn save into the filled window", failures, expected)
        counted.append(("the torn load into the filled window", mark, TORN))
        into_empty, into_filled = (events_before(heard, m, TORN) for _, m, _ in counted)
        if into_filled is not None and into_empty is not None and into_filled[0] > into_empty[0]:
            failures.append(f"a load into the filled window sent {into_filled[0]} events, into the empty one {into_empty[0]}")

        mark = open_by_typing(heard, log, not_a_save, "a file that is no save", failures)
        heard_once(heard, mark, NOT_OPENED, "a file that is no save", failures, expected)

        # The HP of the first member, beyond its maximum.
        into_field(heard, log, pyatspi, "ctrl+3", "alt+p", "HP")
        keys(log, "type", "999")
        mark = len(heard.events)
        keys(log, "key", "Return")
        heard_once(heard, mark, REFUSED, "a refused edit", failures, expected)

        # The money, typed and entered.
        into_field(heard, log, pyatspi, "ctrl+1", "alt+o", "Money")
        keys(log, "type", "5000")
        mark = len(heard.events)
        keys(log, "key", "Return")
        heard.must(lambda: any(e[0].startswith("object:property-change:accessible-name") and
                               e[2].startswith("Undo: money") for e in heard.events[mark:]) or
                   heard.find_frame(TITLE.replace("app.sav", "app.sav*"), starting=True), "the money was not changed")
        heard.wait_for(lambda: False, QUIET_SECONDS)
        stolen = focus_of_findings(heard.events[mark:])
        if stolen:
            failures.append(f"the edit of the money told of focus in the Findings list: {described(stolen)}")
        logged.append(("the edit of the money, from Return", heard.events[mark:]))

        # F6: the one finding is read as the list takes the focus; Tab, Enter
        # on "Put in the game's value": the summary that follows is announced.
        mark = len(heard.events)
        keys(log, "key", "F6")
        if not heard.wait_for(lambda: any(e[0].startswith("object:state-changed:focused") and e[3] and
                                          e[1] == "list item" and e[2].startswith(FINDING) for e in heard.events[mark:])):
            failures.append(f"F6 did not tell the focus on the one finding; told {described(heard.events[mark:])}")
        keys(log, "key", "Tab")
        heard.wait_for(lambda: False, 0.3)
        mark = len(heard.events)
        keys(log, "key", "Return")
        heard_once(heard, mark, ACCEPTED, "Enter on the fix button", failures, expected)

        # Move to…: the first party member into box 3, chosen by arrows from
        # the first place with room, box 1, where the chooser opens.
        keys(log, "key", "ctrl+2")
        first_slot = heard.must(lambda: heard.find(lambda a: a.getRoleName() == "push button" and
                                                   a.name.startswith("Party, slot 1:")), "no party slot 1")
        for _ in range(40):
            if first_slot.getState().contains(pyatspi.STATE_FOCUSED):
                break
            keys(log, "key", "Tab")
            heard.wait_for(lambda: False, 0.05)
        heard.must(lambda: first_slot.getState().contains(pyatspi.STATE_FOCUSED), "Tab never reached party slot 1")
        keys(log, "key", "ctrl+m")
        heard.must(heard.dialog, "Ctrl+M opened no dialog")
        time.sleep(0.3)
        mark = len(heard.events)
        keys(log, "key", "Down", "Down")
        if not heard.wait_for(lambda: any(e[0].startswith("object:text-changed:insert") and e[1] == "combo box" and
                                          e[4] == MOVE_CHOOSER_AFTER_DOWN for e in heard.events[mark:])):
            failures.append(f"the destination chooser did not tell {MOVE_CHOOSER_AFTER_DOWN!r} on the arrows; told "
                            f"{described(heard.events[mark:])}")
        mark = len(heard.events)
        keys(log, "key", "Return")
        heard.must(lambda: heard.dialog() is None, "the Move to dialog stayed open")
        if not heard.wait_for(heard.active):
            failures.append("after the Move to dialog the window is not active")
        heard_once(heard, mark, MOVED, "a move", failures, expected)
        counted.append(("a move by Move to…", mark, MOVED))
        behind = [e for e in heard.events[mark:] if e[2] in MEMBER_PAGE_FIELDS]
        if behind:
            failures.append(f"a move on the Party and boxes page told of the Member page behind it: {described(behind)}")

        mark = len(heard.events)
        keys(log, "key", "ctrl+x")
        heard_once(heard, mark, CUT, "a cut", failures, expected)

        keys(log, "key", "Tab")
        heard.wait_for(lambda: False, 0.3)
        mark = len(heard.events)
        keys(log, "key", "ctrl+v")
        heard_once(heard, mark, PASTED, "a paste", failures, expected)
        counted.append(("a paste", mark, PASTED))

        # Ctrl+Page Down, the keyboard on a party slot: the next box is shown and said.
        mark = len(heard.events)
        heard.press_until(lambda: keys(log, "key", "ctrl+Next"), lambda: heard.announced(mark, NEXT_BOX),
                          f"Ctrl+Page Down did not announce {NEXT_BOX!r}; told {described(heard.events[mark:])[-30:]}")
        expected.append((mark, NEXT_BOX, "Ctrl+Page Down"))
        counted.append(("Ctrl+Page Down", mark, NEXT_BOX))

        mark = len(heard.events)
        keys(log, "key", "ctrl+z")
        heard_once(heard, mark, UNDONE, "an undo", failures, expected)
        counted.append(("an undo", mark, UNDONE))

        mark = len(heard.events)
        keys(log, "key", "ctrl+s")
        heard_once(heard, mark, WRITTEN, "Ctrl+S", failures, expected)
        logged.append(("the write, from Ctrl+S", heard.events[mark:]))

        # A save whose boxes were never formatted, opened behind the Trainer
        # page: the Party and boxes page notes it as it is shown, once.
        keys(log, "key", "ctrl+1")
        open_by_typing(heard, log, never_formatted, "a save whose boxes were never formatted", failures)
        heard.must(lambda: heard.find_frame(NEVER_FORMATTED_TITLE, starting=True),
                   f"the title did not become {NEVER_FORMATTED_TITLE!r}")
        heard.wait_for(lambda: False, QUIET_SECONDS)
        mark = len(heard.events)
        keys(log, "key", "ctrl+2")
        heard_once(heard, mark, FORMAT_NOTE, "the Party and boxes page of a save whose boxes were never formatted",
                   failures, expected)
        counted.append(("Ctrl+2 onto boxes never formatted", mark, FORMAT_NOTE))
        logged.append(("Ctrl+2 onto boxes never formatted", heard.events[mark:]))
        keys(log, "key", "ctrl+1")
        keys(log, "key", "ctrl+2")
        heard_each_once(heard, expected, failures)
        few_enough_events(heard, counted, failures, figures)
    except Failed as failure:
        failures.append(str(failure))
    except Exception as error:  # a tool that failed or timed out fails the test with its reason
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        atspi_session.stop(process)
        log.close()
    if log_path:
        with open(log_path, "w") as out:
            for what, events in logged:
                print(f"== {what}: {len(events)} events", file=out)
                print("\n".join(described(events)), file=out)
    return atspi_session.write_report(
        scratch, failures, os.path.join(scratch, "program.log"),
        "the torn load (into the empty and the filled window), a file that is no save, a refused edit, a move, a cut, a paste, "
        "Ctrl+Page Down, an undo, a write, the empty window's hint and the note of boxes never formatted each "
        "announced once on a notification, the load, the move, the paste, Ctrl+Page Down, the undo and the page "
        "with the note "
        f"within {MOST_EVENTS_BEFORE_NOTIFICATION} events a screen reader queues; the Member page told nothing of the move "
        "behind it; the window active after each file dialog; the money's edit told no focus in the "
        "Findings; F6 read the one finding; Enter on the fix button announced the new summary; the destination "
        "chooser told its item; Open… offers Ctrl+O", figures)


if __name__ == "__main__":
    if len(sys.argv) >= 6 and sys.argv[1] == "--in-session":
        scratch, program, maker, tear = sys.argv[2:6]
        log_file = sys.argv[7] if len(sys.argv) == 8 and sys.argv[6] == "--log" else None
        sys.exit(run_inside(scratch, program, maker, tear, log_file))
    if len(sys.argv) not in (4, 6):
        sys.exit(__doc__)
    arguments = [os.path.abspath(a) for a in sys.argv[1:4]]
    if len(sys.argv) == 6:
        arguments += ["--log", os.path.abspath(sys.argv[5])]
    sys.exit(atspi_session.run_outside(__file__, arguments, "quorvane-pc-heard-", SESSION_SECONDS,
                                       {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}))
