#!/usr/bin/python3
"""Reads where Quorvane PC's real window draws the Party and boxes page, over
AT-SPI, on a screen of the size the test is started on.

The window runs on the virtual X display CTest starts for the case (xvfb-run
with a screen of WIDTH x HEIGHT), in a D-Bus session of its own, with Qt's
accessibility bridge on, in English, at its default size (bounded by the
screen). It opens a save written by make_sound_save, shows the page by
Ctrl+2 and turns to a full box by the Member menu's keys.

  fits    every slot of the box, and "Move all to another box…", lies whole
          inside the page's visible area, the window and the screen, with no
          scroll bar shown: the whole box is seen without scrolling.
  usable  the screen is too small for that, and the page scrolls: every
          menu of the menu bar shows inside the window, and every slot of the
          box, walked to by the arrow keys from the party's first slot, lies
          whole inside the visible area once the keyboard is on it.
  walks   the arrows walk the box by row and column, Home and End go to
          its first and last slot, Page Up and Down to the box before and
          after, Ctrl+Home and Ctrl+End to the first and last box, each slot
          read as "Box 4, slot 1: BULBASAUR BULBA, level 5".

Usage: xvfb-run -a -s "-screen 0 WIDTHxHEIGHTx24 -noreset" pc_window_fits_test.py \\
           QUORVANE_PC MAKE_SOUND_SAVE VARIANT fits|usable|walks WIDTH HEIGHT [SCALE]
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import atspi_session  # noqa: E402
from atspi_window import AtspiWindow, Failed  # noqa: E402

SESSION_SECONDS = 90
APPEAR_SECONDS = 30
REACT_SECONDS = 8

# Which full box each save has, and the keys of the Member menu that turn
# the page to it from the current box 1.
BOXES = {"pc": (4, 20, ["ctrl+Next"] * 3), "japanese": (8, 30, ["ctrl+Prior"])}


def keys(log, *args):
    subprocess.run(["xdotool", *args], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)


class Window(AtspiWindow):
    def __init__(self, pyatspi, glib):
        super().__init__(pyatspi, glib, REACT_SECONDS)
        # Listening to an event keeps Qt's bridge reporting changes.
        pyatspi.Registry.registerEventListener(lambda e: None, "object:state-changed:focused")

    def rect(self, accessible):
        e = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.x + e.width, e.y + e.height)

    def slots_of(self, box):
        pattern = re.compile(rf"^Box {box}, slot (\d+):")
        found = {}

        def collect(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None or child.getRoleName() == "menu" or not self.showing(child):
                    continue
                match = pattern.match(child.name or "")
                if child.getRoleName() == "push button" and match:
                    found[int(match.group(1))] = child
                collect(child)
        collect(self.frame)
        return found

    def ancestors(self, accessible):
        node, chain = accessible.parent, []
        while node is not None and node.getRoleName() != "application":
            chain.append(node)
            node = node.parent
        return chain

    def visible_area(self, accessible):
        """Where accessible can show: each widget above it clips it to its own
        rectangle, the scroll area's viewport too, which leaves out its bars."""
        left, top, right, bottom = self.rect(self.frame)
        for node in self.ancestors(accessible):
            x0, y0, x1, y1 = self.rect(node)
            left, top, right, bottom = max(left, x0), max(top, y0), min(right, x1), min(bottom, y1)
        return (left, top, right, bottom)

    def page_of(self, accessible):
        """The page accessible lies on: the one below the pages' stack."""
        chain = self.ancestors(accessible)
        for node, above in zip(chain, chain[1:]):
            if above.getRoleName() == "layered pane":
                return node
        return self.frame

    def scroll_bars(self, node):
        bars = []

        def collect(n):
            for i in range(n.childCount):
                child = n.getChildAtIndex(i)
                if child is None or not self.showing(child):
                    continue
                if child.getRoleName() == "scroll bar":
                    bars.append(child)
                collect(child)
        collect(node)
        return bars

    def focused(self):
        return self.find(lambda a: a.getState().contains(self.pyatspi.STATE_FOCUSED), showing_only=True)


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def check_fits(window, box, capacity, screen, failures):
    slots = window.slots_of(box)
    if len(slots) != capacity:
        failures.append(f"box {box} shows {len(slots)} slots, not {capacity}")
        return
    area, frame = window.visible_area(slots[1]), window.rect(window.frame)
    if window.scroll_bars(window.page_of(slots[1])):
        failures.append("the page shows a scroll bar")
    move_all = window.find(lambda a: a.getRoleName() == "push button" and a.name == "Move all to another box…",
                           showing_only=True)
    named = [(f"slot {i}", slot) for i, slot in sorted(slots.items())] + [("Move all to another box…", move_all)]
    for name, accessible in named:
        if accessible is None:
            failures.append(f"no {name} shows")
            continue
        at = window.rect(accessible)
        for where, outer in (("the page's visible area", area), ("the window", frame), ("the screen", screen)):
            if not inside(at, outer):
                failures.append(f"box {box}, {name} at {at} is not whole inside {where} {outer}")


def check_usable(window, log, box, capacity, failures):
    frame = window.rect(window.frame)
    bar = window.find(lambda a: a.getRoleName() == "menu bar")
    menus = [bar.getChildAtIndex(i) for i in range(bar.childCount)] if bar is not None else []
    if len(menus) < 6:
        failures.append(f"the menu bar holds {len(menus)} menus")
    for menu in menus:
        if not window.showing(menu) or not inside(window.rect(menu), frame):
            failures.append(f"the menu {menu.name!r} at {window.rect(menu)} does not show inside the window {frame}")
    # Ctrl+2 puts the keyboard on the party's first slot; Right goes into the box.
    keys(log, "key", "ctrl+2")
    window.must(lambda: (window.focused() is not None and (window.focused().name or "").startswith("Party, slot 1:")),
                "Ctrl+2 put the keyboard on no party slot")
    for slot in range(1, capacity + 1):
        keys(log, "key", "Right")
        name = f"Box {box}, slot {slot}:"
        focus = window.must(lambda: (lambda f: f if f is not None and (f.name or "").startswith(name) else None)(
            window.focused()), f"Right did not reach {name}")
        area = window.visible_area(focus)
        if not window.wait_for(lambda: inside(window.rect(focus), window.visible_area(focus))):
            # The walk goes on from a slot out of sight only by waiting out each slot after it.
            failures.append(f"{name} at {window.rect(focus)}, with the keyboard on it, is not whole inside the "
                            f"page's visible area {area}")
            return


# The grid's keys from the party's first slot, with box 4 (full) shown, and
# the slot each puts the keyboard on: the box four slots a row, the page
# keys turning the box with the keyboard staying on its slot.
WALK = [("ctrl+2", r"Party, slot 1: "), ("Right", r"Box 4, slot 1: \S.*, level \d+$"), ("Down", r"Box 4, slot 5: "),
        ("Right", r"Box 4, slot 6: "), ("End", r"Box 4, slot 20: "), ("Up", r"Box 4, slot 16: "),
        ("Home", r"Box 4, slot 1: "), ("Next", r"Box 5, slot 1: "), ("Prior", r"Box 4, slot 1: "),
        ("ctrl+End", r"Box 12, slot 1: "), ("ctrl+Home", r"Box 1, slot 1: ")]


def check_walk(window, log, failures):
    for key, name in WALK:
        keys(log, "key", key)
        pattern = re.compile("^" + name)
        if not window.wait_for(lambda: pattern.match((window.focused() or window.frame).name or "")):
            focus = window.focused()
            failures.append(f"{key} put the keyboard on {focus.name if focus else None!r}, not on {name!r}")
            return


def run_inside(scratch, program, make_sound_save, variant, mode, width, height):
    import pyatspi
    from gi.repository import GLib

    failures = []
    log = open(os.path.join(scratch, "program.log"), "w")
    window = Window(pyatspi, GLib)
    box, capacity, turn = BOXES[variant]
    path = os.path.join(scratch, f"{variant}.sav")
    process = None
    try:
        subprocess.run([make_sound_save, path, variant], check=True, timeout=REACT_SECONDS, stdout=log, stderr=log)
        process = subprocess.Popen([program, path], stdout=log, stderr=log)
        title = f"{variant}.sav — "
        window.must(lambda: window.find_frame(title, starting=True), f"no window titled {title!r}…", APPEAR_SECONDS)
        keys(log, "search", "--sync", "--name", "^" + title, "windowfocus", "--sync")
        keys(log, "key", "ctrl+2")
        for key in turn:
            keys(log, "key", key)
        window.must(lambda: len(window.slots_of(box)) == capacity, f"box {box} never showed its {capacity} slots")
        if mode == "fits":
            check_fits(window, box, capacity, (0, 0, int(width), int(height)), failures)
        elif mode == "walks":
            check_walk(window, log, failures)
        else:
            check_usable(window, log, box, capacity, failures)
    except (Failed, subprocess.SubprocessError, OSError) as error:
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        if process is not None:
            atspi_session.stop(process)
        log.close()
    what = {"fits": f"every slot of box {box} ({capacity}) seen whole without scrolling",
            "usable": f"every menu shown, and every slot of box {box} ({capacity}) in sight once the keys reach it",
            "walks": "the box's grid walked by the arrows, Home, End and the page keys"}
    return atspi_session.write_report(scratch, failures, os.path.join(scratch, "program.log"),
                                      f"on a {width}x{height} screen: {what[mode]}")


if __name__ == "__main__":
    if len(sys.argv) == 9 and sys.argv[1] == "--in-session":
        sys.exit(run_inside(*sys.argv[2:9]))
    if len(sys.argv) not in (7, 8):
        sys.exit(__doc__)
    program, make_sound_save, variant, mode, width, height = sys.argv[1:7]
    env = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}
    if len(sys.argv) == 8:
        env["QT_SCALE_FACTOR"] = sys.argv[7]
    sys.exit(atspi_session.run_outside(__file__, [os.path.abspath(program), os.path.abspath(make_sound_save), variant,
                                                  mode, width, height], "quorvane-pc-fits-", SESSION_SECONDS, env))
