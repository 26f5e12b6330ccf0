#!/usr/bin/env python3
"""The man page's EXAMPLES run as written, in their order, on the save of a
new game (one starter in the party, the boxes empty), as a player new to the
program would type them: each must succeed (diff answers 1 for saves that
differ, as diff(1) does).

usage: man_examples_test.py QUORVANE_SAVE MAKE_SOUND_SAVE MAN_PAGE
"""
import os
import re
import subprocess
import sys
import tempfile


def examples(man_page):
    """The lines between .nf and .fi of the EXAMPLES section, as a shell reads them."""
    with open(man_page, encoding="utf-8") as text:
        section = text.read().split(".SH EXAMPLES", 1)[1].split("\n.SH ", 1)[0]
    block = section.split(".nf\n", 1)[1].split("\n.fi", 1)[0]
    return [re.sub(r"\\(.)", r"\1", line) for line in block.splitlines() if line.strip()]


def main(argv):
    program, make_save, man_page = argv[1:4]
    passed = failed = 0
    with tempfile.TemporaryDirectory() as folder:
        os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
        bin_folder = os.path.join(folder, "bin")
        os.mkdir(bin_folder)
        os.symlink(os.path.realpath(program), os.path.join(bin_folder, "quorvane-save"))
        environment = dict(os.environ, PATH=bin_folder + os.pathsep + os.environ["PATH"])
        subprocess.run([make_save, os.path.join(folder, "red.sav"), "sound"], check=True)
        subprocess.run([make_save, os.path.join(folder, "rossa.sav"), "italian"], check=True)
        for line in examples(man_page):
            done = subprocess.run(["sh", "-c", line], cwd=folder, env=environment, capture_output=True, text=True)
            differ = done.returncode == 1 and line.startswith("quorvane-save diff ")
            if done.returncode == 0 or differ:
                passed += 1
                print(f"ok   {line}")
            else:
                failed += 1
                print(f"FAIL {line}: exit status {done.returncode}\n  {done.stderr.strip()}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
