#!/usr/bin/env python3
"""quorvane-save with - for standard input and output, and pipes read as
files: an export edited by jq on its way back changes what jq changed and
nothing else; export -o - and member export ... - write no file named -;
a file named - is reached as ./-; /dev/stdin and a shell's <(...) are read;
a named pipe without a writer is refused at once; a member file is not
written to a terminal, nor a document waited for at one.

usage: standard_streams_test.py QUORVANE_SAVE MAKE_SOUND_SAVE
"""
import json
import os
import pty
import subprocess
import sys
import tempfile

from exit_statuses import REFUSED, UNREADABLE

PROGRAM, MAKE_SAVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
COINS = 0x2850  # two BCD bytes
MAIN_CHECKSUM = 0x3523


def run(args, **kwargs):
    if "stdout" not in kwargs and "stderr" not in kwargs:
        kwargs["capture_output"] = True
    return subprocess.run([PROGRAM] + args, timeout=60, **kwargs)


def shell(command, folder):
    return subprocess.run(["bash", "-c", command], cwd=folder, capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, Q=PROGRAM))


def exported(save):
    return json.loads(run(["export", save]).stdout)


def edited_on_its_way_back(folder, save):
    before_bytes, before = open(save, "rb").read(), exported(save)
    done = shell("\"$Q\" export save.sav | jq '.trainer.coins=7' | \"$Q\" apply save.sav -", folder)
    if done.returncode != 0:
        return [f"the pipe failed: {done.stderr}"]
    problems = []
    after_bytes, after = open(save, "rb").read(), exported(save)
    if after["trainer"]["coins"] != 7:
        problems.append(f"coins {after['trainer']['coins']}, not 7")
    before["trainer"]["coins"] = 7
    if after != before:
        problems.append("the export differs from the one before in more than the coins")
    changed = {i for i, (a, b) in enumerate(zip(before_bytes, after_bytes)) if a != b}
    if not changed <= {COINS, COINS + 1, MAIN_CHECKSUM}:
        problems.append(f"bytes changed beyond the coins and the checksum: {sorted(hex(i) for i in changed)}")
    return problems


def no_file_named_dash(folder, save):
    problems = []
    done = run(["export", save, "-o", "-"], cwd=folder)
    if done.returncode != 0 or json.loads(done.stdout)["format"] != "quorvane-save/1":
        problems.append(f"export -o - printed no document: {done.stderr}")
    member = run(["member", "export", save, "party.1", "-"], cwd=folder)
    run(["member", "export", save, "party.1", os.path.join(folder, "m.pkm")])
    if member.returncode != 0 or member.stdout != open(os.path.join(folder, "m.pkm"), "rb").read():
        problems.append(f"member export ... - printed not the member file: {member.stderr}")
    if os.path.exists(os.path.join(folder, "-")):
        problems.append("a file named - was written")
    return problems


def terminals(folder, save):
    # A member file's bytes would garble the terminal, as gzip's would; a
    # document is piped in, not waited for at a terminal.
    problems = []
    leader, follower = pty.openpty()
    try:
        done = run(["member", "export", save, "party.1", "-"], stdout=follower, stderr=subprocess.PIPE)
        if done.returncode != REFUSED or b"no terminal" not in done.stderr:
            problems.append(f"member export ... - to a terminal: exit status {done.returncode}: {done.stderr}")
        done = run(["apply", save, "-"], stdin=follower, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode != UNREADABLE or b"it is a terminal" not in done.stderr:
            problems.append(f"apply - from a terminal: exit status {done.returncode}: {done.stderr}")
    finally:
        os.close(follower)
        os.close(leader)
    return problems


def dash_as_a_file(folder, save):
    # ./- is a file: written by export, read back by apply.
    run(["export", save, "-o", "./-"], cwd=folder, check=True)
    with open(os.path.join(folder, "-")) as f:
        document = json.load(f)
    document["trainer"]["coins"] = 42
    with open(os.path.join(folder, "-"), "w") as f:
        json.dump(document, f)
    done = run(["apply", save, "./-"], cwd=folder, stdin=subprocess.DEVNULL)
    coins = exported(save)["trainer"]["coins"]
    return [] if done.returncode == 0 and coins == 42 else [f"apply ./- gave coins {coins}: {done.stderr}"]


def stdin_and_process_substitution(folder, save):
    problems = []
    done = shell("echo '{\"trainer\":{\"coins\":11}}' | \"$Q\" apply save.sav /dev/stdin", folder)
    if done.returncode != 0 or exported(save)["trainer"]["coins"] != 11:
        problems.append(f"apply /dev/stdin from a pipe: {done.stderr}")
    done = shell("\"$Q\" apply save.sav <(echo '{\"trainer\":{\"coins\":12}}')", folder)
    if done.returncode != 0 or exported(save)["trainer"]["coins"] != 12:
        problems.append(f"apply <(...): {done.stderr}")
    # A file on standard input is read as the file it is.
    with open(os.path.join(folder, "d.json"), "w") as f:
        f.write('{"trainer":{"coins":13}}')
    with open(os.path.join(folder, "d.json")) as f:
        done = run(["apply", save, "-"], stdin=f)
    if done.returncode != 0 or exported(save)["trainer"]["coins"] != 13:
        problems.append(f"apply - from a file: {done.stderr}")
    return problems


def fifo_without_a_writer(folder, save):
    fifo = os.path.join(folder, "fifo")
    os.mkfifo(fifo)
    before = open(save, "rb").read()
    try:
        done = run(["apply", save, fifo])
    except subprocess.TimeoutExpired:
        return ["apply of a named pipe without a writer waited for one"]
    problems = []
    if done.returncode == 0 or b"no writer" not in done.stderr:
        problems.append(f"not refused for its missing writer: {done.stderr}")
    if open(save, "rb").read() != before:
        problems.append("the save changed")
    return problems


def main():
    failed = 0
    for check in (edited_on_its_way_back, no_file_named_dash, terminals, dash_as_a_file,
                  stdin_and_process_substitution, fifo_without_a_writer):
        with tempfile.TemporaryDirectory() as folder:
            os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
            save = os.path.join(folder, "save.sav")
            subprocess.run([MAKE_SAVE, save, "sound"], check=True)
            problems = check(folder, save)
        print(("FAIL " if problems else "ok   ") + check.__name__ + "".join("\n  " + p for p in problems))
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
