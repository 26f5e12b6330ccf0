#!/usr/bin/env python3
"""quorvane-save given input meant to hang it, crash it or flood it, one row
of the table a case.

Each case makes a sound save and the hostile input in a scratch folder, then
runs one invocation, which must refuse it as it refuses any input: the exit
status of a refusal or of a file it cannot read, one short line on standard error naming what it refused, nothing on
standard output, and the save's bytes as they were. An invocation that has not
ended after a few seconds is killed and fails its case: a program that waits
on a pipe waits for ever, and the table must end either way.

usage: hostile_input_cases.py QUORVANE_SAVE MAKE_SOUND_SAVE
"""
import os
import re
import subprocess
import sys
import tempfile

from exit_statuses import REFUSED, UNREADABLE

PROGRAM, MAKE_SAVE = sys.argv[1], sys.argv[2]

# Long enough for any refusal on a slow machine; a hang is told by the kill.
SECONDS_ALLOWED = 5
# A refusal's line quotes what it was given in short.
LONGEST_LINE = 400
HUNDRED_MB = 100 * 1024 * 1024


def pipe(folder):
    os.mkfifo(os.path.join(folder, "pipe"))


def text_file(name, text):
    def make(folder):
        with open(os.path.join(folder, name), "w") as out:
            out.write(text)
    return make


def huge_file(name, head, filler, tail, size):
    """A document of about size bytes: head, filler repeated, tail, written
    a mebibyte at a time."""
    def make(folder):
        chunk = filler * (1024 * 1024 // len(filler))
        with open(os.path.join(folder, name), "w") as out:
            out.write(head)
            written = len(head)
            while written < size:
                out.write(chunk)
                written += len(chunk)
            out.write(tail)
    return make


def many_entries(name, head, entry, tail, size):
    """A document of at most size bytes: head, then entry(0), entry(1), ...
    separated by commas, as many as fit, then tail."""
    def make(folder):
        parts, written = [head], len(head) + len(tail)
        for n in range(size):
            text = ("," if n else "") + entry(n)
            if written + len(text) > size:
                break
            parts.append(text)
            written += len(text)
        with open(os.path.join(folder, name), "w") as out:
            out.write("".join(parts) + tail)
    return make


def nested(depth):
    return "[" * depth + "]" * depth


class Case:
    def __init__(self, name, args, status, line, make=None, seconds=SECONDS_ALLOWED):
        self.name, self.args, self.status, self.line, self.make = name, args, status, line, make
        # How long before it is taken for a hang: the documents of many
        # entries are read whole first, and under a sanitizer that takes its
        # time. How fast they are answered is measured in make bench.
        self.seconds = seconds


CASES = [
    Case("a pipe as the save", ["set", "{folder}/pipe", "trainer.money=5"], UNREADABLE,
         r"^quorvane-save: SAVE=.*/pipe refused: allowed a file, not a named pipe$", pipe),
    Case("a pipe as the save to read", ["show", "{folder}/pipe"], UNREADABLE,
         r"^quorvane-save: SAVE=.*/pipe refused: allowed a file, not a named pipe$", pipe),
    # A pipe is read as a document is, where it has a writer; this one has none.
    Case("a pipe without a writer as apply's document", ["apply", "{save}", "{folder}/pipe"], UNREADABLE,
         r"^quorvane-save: FILE=.*/pipe refused: allowed a JSON document piped in \(the pipe had no writer, or its "
         r"writer wrote nothing\)$", pipe),
    Case("a pipe to diff", ["diff", "{save}", "{folder}/pipe"], UNREADABLE,
         r"^quorvane-save: OTHER=.*/pipe refused: allowed a file, not a named pipe$", pipe),
    Case("a pipe as the save to diff", ["diff", "{folder}/pipe", "{save}"], UNREADABLE,
         r"^quorvane-save: SAVE=.*/pipe refused: allowed a file, not a named pipe$", pipe),
    Case("a pipe to member import", ["member", "import", "{save}", "party.2", "{folder}/pipe"], UNREADABLE,
         r"^quorvane-save: FILE=.*/pipe refused: allowed a file, not a named pipe$", pipe),
    Case("a device that never ends as apply's document", ["apply", "{save}", "/dev/zero"], UNREADABLE,
         r"^quorvane-save: FILE=/dev/zero refused: allowed a file, not a device$"),
    Case("a device as the save", ["set", "/dev/zero", "trainer.money=5"], UNREADABLE,
         r"^quorvane-save: SAVE=/dev/zero refused: allowed a file, not a device$"),
    Case("100 MB of JSON", ["apply", "{save}", "{folder}/big.json"], UNREADABLE,
         r"^quorvane-save: FILE=.*/big\.json refused: allowed a JSON document of at most 4 MiB \(this file is 10\d MiB\)$",
         huge_file("big.json", '{"pokedex": {"owned": [1', ", 1", "]}}", HUNDRED_MB)),
    Case("an unknown key with a 100 MB value", ["apply", "{save}", "{folder}/big.json"], UNREADABLE,
         r"^quorvane-save: FILE=.*/big\.json refused: allowed a JSON document of at most 4 MiB \(this file is 100 MiB\)$",
         huge_file("big.json", '{"trainer": {"monye": "', "A", '"}}', HUNDRED_MB)),
    Case("an unknown key with a 3 MB value, within the bound", ["apply", "{save}", "{folder}/big.json"], REFUSED,
         r"^quorvane-save: trainer\.monye=A{60}\.\.\. \(3 MiB\) refused: allowed a known key \(nearest: trainer\.money\)$",
         huge_file("big.json", '{"trainer": {"monye": "', "A", '"}}', 3 * 1024 * 1024)),
    Case("an unknown key 3 MB long", ["apply", "{save}", "{folder}/big.json"], REFUSED,
         r"^quorvane-save: trainer\.K{52}\.\.\. \(3 MiB\)=5 refused: allowed a known key \(nearest: trainer\.[a-z_.]+\)$",
         huge_file("big.json", '{"trainer": {"', "K", '": 5}}', 3 * 1024 * 1024)),
    # A document within the bound with as many entries as fit is answered at
    # its first one refused.
    Case("4 MiB of unknown keys", ["apply", "{save}", "{folder}/keys.json"], REFUSED,
         r"^quorvane-save: key000000=0 refused: allowed a known key \(nearest: [a-z_.]+\)$",
         many_entries("keys.json", "{", lambda n: f'"key{n:06d}":0', "}", 4 * 1024 * 1024), seconds=120),
    Case("100,000 members in the party", ["apply", "{save}", "{folder}/party.json"], REFUSED,
         r"^quorvane-save: party=100000 members refused: allowed at most 6$",
         many_entries("party.json", '{"party":[', lambda n: "{}", "]}", len('{"party":[]}') + 3 * 100000 - 1),
         seconds=120),
    Case("nesting 100,000 deep in a document", ["apply", "{save}", "{folder}/deep.json"], UNREADABLE,
         r"^quorvane-save: FILE=.*/deep\.json refused: allowed a JSON document \(objects and lists nested at most 32 deep\)$",
         text_file("deep.json", nested(100000))),
    Case("nesting 60,000 deep in a value typed", ["set", "{save}", "party.1.dvs=" + nested(60000)], REFUSED,
         r"^quorvane-save: party\.1\.dvs=\[{60}\.\.\. \(117\.2 KiB\) refused: allowed an object or list in JSON "
         r"\(objects and lists nested at most 32 deep\)"),
    Case("a key given twice", ["apply", "{save}", "{folder}/twice.json"], UNREADABLE,
         r"^quorvane-save: FILE=.*/twice\.json refused: allowed a JSON document \(each key once in an object: trainer is "
         r"given twice\)$",
         text_file("twice.json", '{"trainer": {"money": 5}, "trainer": {"coins": 6}}')),
    Case("a number beyond every number type", ["apply", "{save}", "{folder}/huge.json"], REFUSED,
         r"^quorvane-save: trainer\.money=1e400 refused: allowed a whole number \(this one is beyond any number a save "
         r"holds\)$",
         text_file("huge.json", '{"trainer": {"money": 1e400}}')),
    Case("text where a number goes", ["apply", "{save}", "{folder}/text.json"], REFUSED,
         r'^quorvane-save: trainer\.money="5" refused: allowed a whole number \(0 to 999999\), not text$',
         text_file("text.json", '{"trainer": {"money": "5"}}')),
]


def judge(case, folder):
    save = os.path.join(folder, "save.sav")
    subprocess.run([MAKE_SAVE, save, "sound"], check=True)
    if case.make:
        case.make(folder)
    before = open(save, "rb").read()
    args = [a.format(save=save, folder=folder) for a in case.args]
    try:
        done = subprocess.run([PROGRAM] + args, capture_output=True, timeout=case.seconds)
    except subprocess.TimeoutExpired:
        return [f"still running after {case.seconds} s (killed)"]
    problems = []
    if done.returncode != case.status:
        problems.append(f"exit status {done.returncode}, not {case.status}")
    stderr = done.stderr.decode("utf-8", "replace")
    lines = stderr.splitlines()
    if len(lines) != 1:
        problems.append(f"{len(lines)} lines on stderr, not one: {stderr[:LONGEST_LINE]!r}")
    elif len(lines[0]) > LONGEST_LINE:
        problems.append(f"a line of {len(lines[0])} characters: {lines[0][:LONGEST_LINE]!r}...")
    elif not re.search(case.line, lines[0]):
        problems.append(f"no line like {case.line!r}: {lines[0]!r}")
    if done.stdout:
        problems.append(f"stdout holds {done.stdout[:LONGEST_LINE]!r}")
    if open(save, "rb").read() != before:
        problems.append("the save changed")
    return problems


def main():
    failed = 0
    for case in CASES:
        with tempfile.TemporaryDirectory() as folder:
            # Backups, were any made, stay in the scratch folder.
            os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
            problems = judge(case, folder)
        if problems:
            failed += 1
            print(f"FAIL {case.name}: " + "\n  ".join(problems))
        else:
            print(f"ok   {case.name}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
