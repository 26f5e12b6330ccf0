"""A program's window as a screen reader reaches it over AT-SPI.

Every wait handles the events that have come in meanwhile, so the window's
bridge goes on sending them and a test reads them in the order they came.
"""
import time


class Failed(Exception):
    """A step the rest of a run needs did not happen."""


class AtspiWindow:
    def __init__(self, pyatspi, glib, react_seconds):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.react_seconds = react_seconds
        self.app = self.frame = None

    def take_events(self):
        """Handles every event that has arrived by now."""
        while self.context.iteration(False):
            pass

    def wait_for(self, condition, seconds=None):
        """condition's answer once it is true, or its last one after seconds."""
        deadline = time.monotonic() + (self.react_seconds if seconds is None else seconds)
        while True:
            self.take_events()
            try:
                result = condition()
            except Exception:  # objects come and go while the window changes
                result = None
            if result or time.monotonic() >= deadline:
                return result
            time.sleep(0.05)

    def must(self, condition, what, seconds=None):
        result = self.wait_for(condition, seconds)
        if not result:
            raise Failed(what)
        return result

    def press_until(self, press, condition, what, tries=3):
        """press() until condition holds: on a machine busy with other
        windows, keys sent while the window switches pages, or on their way
        to it, were seen lost."""
        for _ in range(tries):
            press()
            if self.wait_for(condition, self.react_seconds / tries):
                return
        raise Failed(what)

    def find_frame(self, title, starting=False, role="frame"):
        """The program's top window of that role (any, for None) named title,
        or whose name starts with it."""
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is None:
                continue
            for child in (app.getChildAtIndex(i) for i in range(app.childCount)):
                if child is not None and (role is None or child.getRoleName() == role) and \
                        (child.name.startswith(title) if starting else child.name == title):
                    self.app, self.frame = app, child
                    return child
        return None

    def children(self):
        return [self.frame.getChildAtIndex(i) for i in range(self.frame.childCount)]

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def active(self):
        return self.frame.getState().contains(self.pyatspi.STATE_ACTIVE)

    def find(self, matches, node=None, showing_only=False):
        """The first accessible under node (the frame) that matches; with
        showing_only, looking only into what shows, the pages not shown
        left alone."""
        node = node or self.frame
        if matches(node):
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None or (showing_only and (child.getRoleName() == "menu" or not self.showing(child))):
                continue
            found = self.find(matches, child, showing_only)
            if found is not None:
                return found
        return None

    def dialog(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "dialog":
                return child
        return None
