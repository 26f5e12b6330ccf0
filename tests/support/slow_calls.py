"""A folder whose file calls are slow while a test wants them slow.

slow_file_calls, put before the C library, makes each file call into the
folder take its seconds while the switch file exists, and logs each call
as it starts ("+ NAME") and ends ("- NAME").
"""
import os
import time


class SlowCalls:
    """The slow calls the program made, and the switch that makes them slow."""

    def __init__(self, log_path, switch):
        self.log_path, self.switch = log_path, switch

    def lines(self):
        try:
            with open(self.log_path) as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def started(self):
        """The names of the calls started, in order."""
        return [line.split()[1] for line in self.lines() if line.startswith("+")]

    def ended(self):
        return sum(line.startswith("-") for line in self.lines())

    def slow(self, on):
        if on:
            open(self.switch, "w").close()
        elif os.path.exists(self.switch):
            os.remove(self.switch)


def questions_through_first_slow_call(window, calls, act, what, failures, figures, slow_seconds, answer_seconds):
    """Makes the folder slow and acts; once the first slow call of what the
    act started is under way, makes the folder quick again for the calls
    after it. Asks what a screen reader asks (the window's name, its parts
    and their states) every 0.1 s until that call has ended; each question
    must be answered within answer_seconds."""
    started_before, ended_before = len(calls.started()), calls.ended()
    calls.slow(True)
    act()
    longest, asked_while_waiting = 0.0, 0
    deadline = time.monotonic() + 3 * slow_seconds + window.react_seconds
    while calls.ended() == ended_before and time.monotonic() < deadline:
        waiting = len(calls.started()) > started_before
        if waiting:
            calls.slow(False)
        start = time.monotonic()
        try:
            window.frame.name
            for child in window.children():
                child.getState()
        except Exception as error:  # a question the window did not answer
            failures.append(f"{what}: a question went unanswered: {error}")
            break
        longest = max(longest, time.monotonic() - start)
        asked_while_waiting += waiting
        window.take_events()
        time.sleep(0.1)
    calls.slow(False)
    slow = calls.started()[started_before:]
    figures.append(f"{what}: {asked_while_waiting} rounds of questions while a file call ({', '.join(slow)}) of "
                   f"{slow_seconds} s was under way, the longest answered in {longest:.2f} s")
    if not slow:
        failures.append(f"{what} made no slow file call")
    elif asked_while_waiting == 0:
        failures.append(f"{what}: no question was asked while a slow call was under way")
    if longest > answer_seconds:
        failures.append(f"{what}: a question waited {longest:.2f} s for its answer")
