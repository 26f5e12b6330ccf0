#!/usr/bin/python3
"""Drives Quorvane PC's real window as a user does, and reads it over AT-SPI
as a screen reader does.

The window runs on the virtual X display the test is started on (CTest runs
it under xvfb-run), in a D-Bus session of its own, with Qt's accessibility
bridge on. By the keyboard alone it opens a save through the file dialog,
changes the money and ticks a badge; by a drag with xdotool it moves a party
member onto a slot of box 3; it undoes and redoes that move and writes the
save with Ctrl+S. What the window shows is read over AT-SPI after each step:
the title, the slots by their names, the Edit menu's undo step. The file it
wrote must hold, byte for byte, what quorvane-save writes for the same
changes (set and move) into a copy of the same save.

With --tree FILE it also writes the AT-SPI tree of the Party and boxes page,
as a screen reader finds it, into FILE.

Usage: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \\
           pc_window_test.py QUORVANE_PC QUORVANE_SAVE MAKE_SOUND_SAVE [--tree FILE]
"""
import filecmp
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_window import AtspiWindow, Failed  # noqa: E402

SESSION_SECONDS = 150
APPEAR_SECONDS = 30
REACT_SECONDS = 10

TITLE = "app.sav — Pokemon Red/Blue — Quorvane PC"
DRAGGED = "Party, slot 2: BULBASAUR IVY, level 5"
TARGET_EMPTY = "Box 3, slot 8: empty"
TARGET_FILLED = "Box 3, slot 8: BULBASAUR IVY, level 5"
PARTY_AFTER_MOVE = "Party, slot 2: BULBASAUR VENUS, level 5"


class Window(AtspiWindow):
    def __init__(self, pyatspi, glib, log):
        super().__init__(pyatspi, glib, REACT_SECONDS)
        self.log = log
        # Listening to a few events keeps Qt's bridge reporting changes.
        pyatspi.Registry.registerEventListener(lambda e: None, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(lambda e: None, "object:property-change:accessible-name")

    def named(self, role, name):
        return self.find(lambda a: a.getRoleName() == role and a.name == name and self.showing(a))

    def centre(self, accessible):
        x, y, w, h = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return x + w // 2, y + h // 2

    def undo_item_name(self):
        item = self.find(lambda a: a.getRoleName() == "menu item" and a.name.startswith("Undo"))
        return item.name if item is not None else None

    def tree(self, node, depth=0, lines=None):
        lines = [] if lines is None else lines
        if not self.showing(node) and depth > 0:
            return lines
        text = ""
        try:
            t = node.queryText()
            if node.getRoleName() in ("text", "spin button", "combo box"):
                text = " = " + repr(t.getText(0, -1))
        except NotImplementedError:
            pass
        states = [s for s, flag in (("focused", self.pyatspi.STATE_FOCUSED), ("checked", self.pyatspi.STATE_CHECKED))
                  if node.getState().contains(flag)]
        lines.append("  " * depth + f"[{node.getRoleName()}] {node.name!r}{text}" + (f" ({', '.join(states)})" if states else ""))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and child.getRoleName() != "menu":
                self.tree(child, depth + 1, lines)
        return lines


def keys(log, *args):
    subprocess.run(["xdotool", *args], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)


def press_until(window, log, key, condition, what):
    """Presses key until condition holds (AtspiWindow.press_until)."""
    window.press_until(lambda: keys(log, "key", key), condition, what)


def drag(log, source, target):
    """Presses on source, moves in steps as a hand does, releases on target."""
    (sx, sy), (tx, ty) = source, target
    keys(log, "mousemove", "--sync", str(sx), str(sy))
    keys(log, "mousedown", "1")
    steps = 12
    for k in range(1, steps + 1):
        keys(log, "mousemove", "--sync", str(sx + (tx - sx) * k // steps), str(sy + (ty - sy) * k // steps))
        time.sleep(0.03)
    time.sleep(0.2)
    keys(log, "mouseup", "1")


def run_inside(scratch, program, cli, make_sound_save, tree_path):
    import pyatspi
    from gi.repository import GLib

    failures = []
    log = open(os.path.join(scratch, "program.log"), "w")
    app_save, cli_save = os.path.join(scratch, "app.sav"), os.path.join(scratch, "cli.sav")
    for path in (app_save, cli_save):
        subprocess.run([make_sound_save, path, "pc"], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
    window = Window(pyatspi, GLib, log)
    process = subprocess.Popen([program], cwd=scratch, stdout=log, stderr=log)
    try:
        window.must(lambda: window.find_frame("Quorvane PC"), "no window \"Quorvane PC\" over AT-SPI", APPEAR_SECONDS)
        keys(log, "search", "--sync", "--name", "^Quorvane PC$", "windowfocus", "--sync")

        # Open by the keyboard: Ctrl+O, the path typed into the dialog, Return.
        keys(log, "key", "ctrl+o")
        window.must(window.dialog, "Ctrl+O opened no dialog")
        time.sleep(0.3)
        keys(log, "type", "--delay", "10", app_save)
        keys(log, "key", "Return")
        window.must(lambda: window.find_frame(TITLE), f"the title did not become {TITLE!r}")
        keys(log, "search", "--sync", "--name", "^" + TITLE + "$", "windowfocus", "--sync")

        # The money, by its label's key, typed and entered.
        keys(log, "key", "ctrl+1")
        money = window.must(lambda: window.named("spin button", "Money"), "no spin button named \"Money\"")
        press_until(window, log, "alt+o", lambda: money.getState().contains(pyatspi.STATE_FOCUSED),
                    "Alt+O did not reach the money")
        def type_money():
            keys(log, "key", "ctrl+a")
            keys(log, "type", "5000")
        window.press_until(type_money, lambda: money.queryText().getText(0, -1).endswith("5000"),
                           "the money did not read 5000 as typed")
        keys(log, "key", "Return")
        window.must(lambda: window.undo_item_name() == "Undo: money 3000 → 5000",
                    f"the Edit menu does not offer \"Undo: money 3000 → 5000\" but {window.undo_item_name()!r}")

        # A badge: Tab until the focus is on it, then Space.
        badge = window.must(lambda: window.named("check box", "CASCADEBADGE"), "no check box named CASCADEBADGE")
        for _ in range(30):
            if badge.getState().contains(pyatspi.STATE_FOCUSED):
                break
            keys(log, "key", "Tab")
            window.wait_for(lambda: False, 0.1)
        window.must(lambda: badge.getState().contains(pyatspi.STATE_FOCUSED), "Tab never reached CASCADEBADGE")
        keys(log, "key", "space")
        window.must(lambda: badge.getState().contains(pyatspi.STATE_CHECKED), "Space did not tick CASCADEBADGE")

        # Box 3 by the chooser's key, then a drag from the party onto its eighth slot.
        keys(log, "key", "ctrl+2")
        chooser = window.must(lambda: window.named("combo box", "Box"), "no combo box named \"Box\"")
        press_until(window, log, "alt+b", lambda: chooser.getState().contains(pyatspi.STATE_FOCUSED),
                    "Alt+B did not reach the box chooser")
        keys(log, "key", "Down", "Down")
        target = window.must(lambda: window.named("push button", TARGET_EMPTY), f"no slot {TARGET_EMPTY!r}")
        source = window.must(lambda: window.named("push button", DRAGGED), f"no slot {DRAGGED!r}")
        if tree_path:
            with open(tree_path, "w") as out:
                out.write("\n".join(window.tree(window.frame)) + "\n")
        drag(log, window.centre(source), window.centre(target))
        window.must(lambda: window.named("push button", TARGET_FILLED), f"after the drag no slot reads {TARGET_FILLED!r}")
        window.must(lambda: window.named("push button", PARTY_AFTER_MOVE), f"after the drag no slot reads {PARTY_AFTER_MOVE!r}")

        keys(log, "key", "ctrl+z")
        window.must(lambda: window.named("push button", DRAGGED) and window.named("push button", TARGET_EMPTY),
                    "Ctrl+Z did not put IVY back into the party")
        keys(log, "key", "ctrl+shift+z")
        window.must(lambda: window.named("push button", TARGET_FILLED), "Ctrl+Shift+Z did not move IVY again")

        before = open(app_save, "rb").read()
        keys(log, "key", "ctrl+s")
        window.must(lambda: open(app_save, "rb").read() != before, "Ctrl+S did not write the save")
        window.must(lambda: window.find_frame(TITLE), "after the write the title still marks unwritten changes")

        subprocess.run([cli, "set", cli_save, "trainer.money=5000", "trainer.badges=BOULDER,CASCADE"],
                       check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
        subprocess.run([cli, "move", cli_save, "party.2", "boxes.3"], check=True, timeout=REACT_SECONDS,
                       stdout=log, stderr=log)
        if not filecmp.cmp(app_save, cli_save, shallow=False):
            a, b = open(app_save, "rb").read(), open(cli_save, "rb").read()
            first = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
            failures.append(f"the window wrote other bytes than quorvane-save: first at 0x{first:04X} "
                            f"({a[first] if first < len(a) else None} for {b[first] if first < len(b) else None})")
    except Failed as failure:
        failures.append(str(failure))
        try:
            failures.append("the window as AT-SPI shows it:\n" + "\n".join(window.tree(window.frame)))
        except Exception:  # the window may be gone
            pass
    except Exception as error:  # a tool that failed or timed out fails the test with its reason
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        atspi_session.stop(process)
        log.close()
    return atspi_session.write_report(
        scratch, failures, os.path.join(scratch, "program.log"),
        "opened by keyboard, money and badge changed, IVY dragged into box 3, undone and redone, written; the file "
        "equals quorvane-save's set and move byte for byte")


if __name__ == "__main__":
    if len(sys.argv) >= 6 and sys.argv[1] == "--in-session":
        scratch, program, cli, maker = sys.argv[2:6]
        tree = sys.argv[7] if len(sys.argv) == 8 and sys.argv[6] == "--tree" else None
        sys.exit(run_inside(scratch, program, cli, maker, tree))
    if len(sys.argv) not in (4, 6):
        sys.exit(__doc__)
    arguments = [os.path.abspath(a) for a in sys.argv[1:4]]
    if len(sys.argv) == 6:
        arguments += ["--tree", os.path.abspath(sys.argv[5])]
    # The window in English, whatever the machine's locale.
    sys.exit(atspi_session.run_outside(__file__, arguments, "quorvane-pc-window-", SESSION_SECONDS,
                                       {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}))
