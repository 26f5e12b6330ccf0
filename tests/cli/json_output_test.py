#!/usr/bin/env python3
"""What each command that prints answers with --json holds to its schema in
docs/ (show, check, diff, backups, list, and the changes of set, apply,
move and restore), on saves of several kinds, and says what was done: the
keys changed with their values before and after, whether it was written,
the backup that holds what it replaced.

usage: json_output_test.py QUORVANE_SAVE MAKE_SOUND_SAVE DOCS_FOLDER
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import jsonschema

PROGRAM, MAKE_SAVE, DOCS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]


def validator(name):
    schema = json.load(open(os.path.join(DOCS, f"quorvane-save-{name}.schema.json")))
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


SCHEMAS = {name: validator(name) for name in ["show", "check", "diff", "backups", "list", "changes"]}


def change(key, before, after):
    return {"key": key, "before": before, "after": after}


class Case:
    """An invocation run after the steps first (each must succeed) in a
    folder with save.sav of the variant; its output must hold to the schema
    named, exit with status, and pass holds (a function of the answer and
    the folder that names what breaks it)."""

    def __init__(self, name, args, schema, variant="sound", first=(), status=0, holds=None):
        self.name, self.args, self.schema, self.variant = name, args, schema, variant
        self.first, self.status, self.holds = first, status, holds


def has_change(*expected):
    def check(answer, folder):
        missing = [c for c in expected if c not in answer["changes"]]
        return [f"no change {c} among {answer['changes']}" for c in missing]
    return check


def written_with_backup(answer, folder):
    problems = []
    if not answer["written"]:
        problems.append("not said written")
    if not answer["backup"] or not os.path.isfile(answer["backup"]):
        problems.append(f"the backup {answer['backup']!r} is no file")
    return problems


def both(*checks):
    return lambda answer, folder: [p for check in checks for p in check(answer, folder)]


def same_file(path):
    def check(answer, folder):
        return [] if open(f"{folder}/save.sav", "rb").read() == open(placed(path, "", folder), "rb").read() else [
            f"save.sav is not {path}"]
    return check


def entries(count, key=None, value=None):
    def check(answer, folder):
        found = answer if isinstance(answer, list) else answer["backups"]
        problems = [] if len(found) == count else [f"{len(found)} entries, not {count}"]
        expected = json.loads(json.dumps(value).replace("{folder}", folder))
        if key and found and found[0].get(key) != expected:
            problems.append(f"the first entry's {key} is {found[0].get(key)!r}, not {expected!r}")
        return problems
    return check


def field(path, expected):
    def check(answer, folder):
        value = answer
        for part in path:
            value = value[part]
        expected_value = json.loads(json.dumps(expected).replace("{folder}", folder))
        return [] if value == expected_value else [f"{'.'.join(map(str, path))} is {value!r}, not {expected_value!r}"]
    return check


SET_MONEY = ["set", "{save}", "trainer.money=5"]
CASES = [
    Case("show of a sound save", ["show", "{save}", "--json"], "show",
         holds=both(field(["trainer", "name"], "ASH"), field(["party", 0, "species"], "BULBASAUR"),
                    field(["party", 0, "max_hp"], 19))),
    Case("show of a Yellow save", ["show", "{save}", "--json"], "show", "yellow", holds=field(["pikachu", "happiness"], 90)),
    Case("show of a Japanese save", ["show", "{save}", "--json"], "show", "japanese", holds=field(["language"], "ja")),
    Case("show of a short save", ["show", "{save}", "--json"], "show", "short",
         holds=field(["boxes", "members", 11], None)),
    Case("show of a German save", ["show", "{save}", "--json"], "show", "german", holds=field(["language"], "de")),
    Case("show --box", ["show", "{save}", "--box", "2", "--json"], "show", "boxes",
         holds=both(field(["box"], 2), field(["members", 2, "slot"], 3))),
    Case("check of a sound save", ["check", "{save}", "--json"], "check", holds=entries(0)),
    Case("check of a member with the wrong types", ["check", "{save}", "--json"], "check", status=5,
         first=[["set", "{save}", "party.1.types=NORMAL"]], holds=entries(1, "where", "party.1")),
    Case("check of two saves, each finding with its save", ["check", "{folder}/sound.sav", "{save}", "--json"], "check",
         status=5, first=[["copy", "{save}", "{folder}/sound.sav"], ["set", "{save}", "party.1.types=NORMAL"]],
         holds=both(entries(1, "save", "{folder}/save.sav"), field([0, "where"], "party.1"))),
    Case("show of two saves is a list", ["show", "{folder}/other.sav", "{save}", "--json"], "show",
         first=[["copy", "{save}", "{folder}/other.sav"], SET_MONEY],
         holds=both(field([0, "trainer", "money"], 3000), field([1, "trainer", "money"], 5))),
    Case("diff of two saves", ["diff", "{folder}/before.sav", "{save}", "--json"], "diff", status=1,
         first=[["copy", "{save}", "{folder}/before.sav"], SET_MONEY],
         holds=both(has_change(change("trainer.money", 3000, 5)), field(["from"], "{folder}/before.sav"))),
    Case("diff against the newest backup", ["diff", "{save}", "--json"], "diff", status=1, first=[SET_MONEY],
         holds=has_change(change("trainer.money", 3000, 5))),
    Case("diff of a save with itself", ["diff", "{save}", "{save}", "--json"], "diff", holds=field(["changes"], [])),
    Case("backups after a write", ["backups", "{save}", "--json"], "backups", first=[SET_MONEY],
         holds=both(entries(1, "verdict", "game_takes"), field(["kept_for"], []),
                    field(["backups", 0, "holds"], "ASH, play time 12:34:56; party: BULBASAUR 5"))),
    Case("backups of a save never written", ["backups", "{save}", "--json"], "backups", holds=entries(0)),
    Case("backups of a renamed save", ["backups", "{folder}/renamed.sav", "--json"], "backups",
         first=[SET_MONEY, ["rename", "{save}", "{folder}/renamed.sav"]],
         holds=both(entries(1), field(["kept_for"], ["{folder}/save.sav"]))),
    Case("list species", ["list", "species", "--json"], "list", holds=entries(151, "species", "BULBASAUR")),
    Case("list moves in German", ["--language", "de", "list", "moves", "--json"], "list", holds=entries(165, "move", "PFUND")),
    Case("list items", ["list", "items", "--json"], "list", holds=field([0], {"id": 1, "item": "MASTER BALL", "key_item": False})),
    Case("set", ["set", "{save}", "trainer.money=5", "party.1.level=7", "--json"], "changes",
         holds=both(has_change(change("trainer.money", 3000, 5), change("party.1.level", 5, 7)), written_with_backup)),
    Case("set --dry-run", ["set", "{save}", "trainer.money=5", "--dry-run", "--json"], "changes",
         holds=both(has_change(change("trainer.money", 3000, 5)), field(["written"], False), field(["backup"], None),
                    same_file("{folder}/before.sav")),
         first=[["copy", "{save}", "{folder}/before.sav"]]),
    Case("set of what the save holds already", ["set", "{save}", "trainer.money=3000", "--json"], "changes",
         holds=both(field(["changes"], []), field(["written"], False))),
    Case("apply", ["apply", "{save}", "{folder}/edits.json", "--json"], "changes",
         first=[["write", "{folder}/edits.json", '{"trainer": {"coins": 7}}']],
         holds=both(has_change(change("trainer.coins", 50, 7)), written_with_backup)),
    Case("move into a box", ["move", "{save}", "party.2", "boxes.1", "--json"], "changes", "pc",
         holds=both(written_with_backup, field(["notes", 0], 'moved BULBASAUR "IVY" level 5 from party.2 to boxes.1.1'),
                    lambda answer, folder: [] if any(c["key"] == "boxes.1.1" and c["before"] is None
                                                     for c in answer["changes"]) else ["no change of boxes.1.1"])),
    Case("move --dry-run", ["move", "{save}", "party.2", "daycare", "--dry-run", "--json"], "changes", "pc",
         holds=both(field(["written"], False),
                    lambda answer, folder: [] if any(c["key"].startswith("daycare") for c in answer["changes"])
                    else ["no change of the Day Care"])),
    Case("restore", ["restore", "{save}", "--json"], "changes", first=[SET_MONEY],
         holds=both(has_change(change("trainer.money", 5, 3000)), written_with_backup)),
    Case("restore --dry-run", ["restore", "{save}", "--dry-run", "--json"], "changes", first=[SET_MONEY],
         holds=both(has_change(change("trainer.money", 5, 3000)), field(["written"], False))),
]


def run_step(step, folder):
    if step[0] == "copy":
        shutil.copyfile(step[1], step[2])
    elif step[0] == "rename":
        os.rename(step[1], step[2])
    elif step[0] == "write":
        with open(step[1], "w") as out:
            out.write(step[2])
    else:
        done = subprocess.run([PROGRAM] + step, capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(step)} failed: {done.stderr.strip()}")


def placed(arg, save, folder):
    return arg.replace("{save}", save).replace("{folder}", folder)


def judge(case, folder):
    save = os.path.join(folder, "save.sav")
    subprocess.run([MAKE_SAVE, save, case.variant], check=True)
    for step in case.first:
        run_step([placed(a, save, folder) for a in step], folder)
    done = subprocess.run([PROGRAM] + [placed(a, save, folder) for a in case.args], capture_output=True, text=True)
    if done.returncode != case.status:
        return [f"exit status {done.returncode}, not {case.status}: {done.stderr.strip()}"]
    try:
        answer = json.loads(done.stdout)
    except json.JSONDecodeError as e:
        return [f"no JSON on stdout ({e}): {done.stdout[:200]!r}"]
    problems = [f"{list(e.path)}: {e.message}" for e in SCHEMAS[case.schema].iter_errors(answer)][:5]
    if case.holds:
        problems += case.holds(answer, folder)
    return problems


def main():
    failed = 0
    for case in CASES:
        with tempfile.TemporaryDirectory() as folder:
            folder = os.path.realpath(folder)
            os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
            try:
                problems = judge(case, folder)
            except AssertionError as e:
                problems = [str(e)]
        if problems:
            failed += 1
            print(f"FAIL {case.name}: " + "\n  ".join(problems))
        else:
            print(f"ok   {case.name}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
