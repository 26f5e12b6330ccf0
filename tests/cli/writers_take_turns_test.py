#!/usr/bin/env python3
"""Eight quorvane-save set on one save at once, each changing another field:
each waits its turn, reads what the ones before it wrote and makes its
change on that, so all eight land and none is refused.

So that all eight are surely under way together, the test holds the save's
write lock (as another Quorvane writing it would) until each of them has
the save open waiting for its turn, then lets go; a program that did not
wait its turn would not be waiting then, and the test goes on after a
bound all the same, to show what it does.

usage: writers_take_turns_test.py QUORVANE_SAVE MAKE_SOUND_SAVE
"""
import fcntl
import json
import os
import subprocess
import sys
import tempfile
import time

PROGRAM, MAKE_SAVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

# Each change, and where the export shows it.
CHANGES = [
    ("trainer.money=1234", ("trainer", "money"), 1234),
    ("trainer.coins=77", ("trainer", "coins"), 77),
    ("trainer.rival=BLUE", ("trainer", "rival"), "BLUE"),
    ("trainer.badges=BOULDER,CASCADE", ("trainer", "badges"), ["BOULDER", "CASCADE"]),
    ("trainer.options.text_speed=fast", ("trainer", "options", "text_speed"), "fast"),
    ("party.1.nickname=LEAF", ("party", 0, "nickname"), "LEAF"),
    # Two changes of the bag: the second adds its item to the bag the first wrote.
    ("bag.ANTIDOTE=3", ("bag", "ANTIDOTE"), 3),
    ("bag.REPEL=4", ("bag", "REPEL"), 4),
]
# Long enough for eight processes to start on a loaded machine.
START_BOUND = 20


def holds_open(pid, save):
    try:
        return any(os.path.realpath(os.path.join(f"/proc/{pid}/fd", fd)) == save for fd in os.listdir(f"/proc/{pid}/fd"))
    except OSError:
        return False


def value_at(document, path):
    if path[0] == "bag":
        return {item["item"]: item["count"] for item in document["bag"]}.get(path[1])
    for part in path:
        document = document[part]
    return document


def main():
    with tempfile.TemporaryDirectory() as folder:
        os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
        save = os.path.realpath(os.path.join(folder, "save.sav"))
        subprocess.run([MAKE_SAVE, save, "sound"], check=True)
        problems = []
        lock = open(save, "rb")
        fcntl.flock(lock, fcntl.LOCK_EX)
        writers = [subprocess.Popen([PROGRAM, "set", save, change], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    text=True) for change, _, _ in CHANGES]
        deadline = time.monotonic() + START_BOUND
        while not all(holds_open(w.pid, save) for w in writers) and time.monotonic() < deadline:
            time.sleep(0.01)
        if not all(holds_open(w.pid, save) for w in writers):
            problems.append("not every writer was waiting for its turn while the lock was held")
        lock.close()
        for writer, (change, _, _) in zip(writers, CHANGES):
            _, stderr = writer.communicate(timeout=60)
            if writer.returncode != 0:
                problems.append(f"set {change}: exit status {writer.returncode}: {stderr.strip()}")
        document = json.loads(subprocess.run([PROGRAM, "export", save], capture_output=True, text=True).stdout)
        for change, path, expected in CHANGES:
            found = value_at(document, path)
            if found != expected:
                problems.append(f"{change} did not land: the save holds {found!r}")
    for problem in problems:
        print("FAIL " + problem)
    print("ok   eight writers at once all landed" if not problems else f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
