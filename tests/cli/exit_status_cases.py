#!/usr/bin/env python3
"""The exit statuses of quorvane-save, one row a situation its man page lists
under EXIT STATUS, each run whole as a process on a scratch save (the
machinery of cli_cases.py): a script tells these apart by the status alone.

usage: exit_status_cases.py QUORVANE_SAVE MAKE_SOUND_SAVE TEAR_SAVE
"""
import sys

from cli_cases import LEVEL, MONEY, SAME, Case, main, party
from exit_statuses import (DIFFER, DONE, FAILED, GAME_REFUSES, REFUSED, UNREADABLE, UNSAFE_TO_WRITE, USAGE)

CASES = [
    Case("written", ["set", "{save}", "trainer.money=5"], DONE, r"^quorvane-save: written: ", {MONEY: b"\x00\x00\x05"}),
    Case("nothing to change, said on stderr", ["set", "{save}", "trainer.money=3000"], DONE,
         r"^quorvane-save: nothing to change: .* is left as it was$", SAME),
    Case("a command line that does not parse", ["set", "{save}"], USAGE, r"\(see quorvane-save --help\)$", SAME),
    Case("a command that is none", ["sett", "{save}", "trainer.money=5"], USAGE, r"no command sett", SAME),
    Case("a save that is not there", ["show", "{folder}/none.sav"], UNREADABLE, r"there is no such file", None),
    Case("diff with a save that is not there", ["diff", "{save}", "{folder}/none.sav"], UNREADABLE,
         r"there is no such file or backup", SAME),
    Case("a file in which the game sees no save", ["set", "{folder}/x.sav", "trainer.money=5"], UNREADABLE,
         r"this file is blank", SAME, first=[["make", "{folder}/x.sav", "blank"]], target="{folder}/x.sav"),
    Case("a document that is no JSON", ["apply", "{save}", "{folder}/x.json"], UNREADABLE, r"allowed a JSON document",
         SAME, first=[["write", "{folder}/x.json", "trainer.money=5"]]),
    Case("a change refused", ["set", "{save}", "party.1.level=101"], REFUSED, r"refused: allowed 1 to 100", SAME),
    Case("a key no save has", ["set", "{save}", "trainer.monye=5"], REFUSED, r"nearest: trainer\.money", SAME),
    Case("check finds what the game undoes", ["check", "{save}"], GAME_REFUSES, r"^party\.1: level 50 but experience",
         SAME, first=[["poke", "{save}", f"{party(1, LEVEL):X}", "32"]], stream="stdout"),
    Case("check finds nothing", ["check", "{save}"], DONE, r"takes .* as it is", SAME),
    Case("diff finds differences", ["diff", "{folder}/before.sav", "{save}"], DIFFER, r"^trainer\.money: 3000 -> 5$",
         SAME, first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"]],
         stream="stdout"),
    Case("diff finds none", ["diff", "{save}", "{save}"], DONE, r"no differences", SAME),
    Case("a save another program holds open", ["set", "{save}", "trainer.money=5"], UNSAFE_TO_WRITE,
         r"has it open and may write over it", SAME, first=[["hold", "{save}"]]),
    Case("a backup that cannot be made", ["set", "{save}", "trainer.money=5"], UNSAFE_TO_WRITE,
         r"allowed a save whose backup can be made", SAME, first=[["write", "{folder}/data", "a file, no folder"]]),
    Case("a save whose checksum the game refuses", ["set", "{save}", "trainer.money=5"], UNSAFE_TO_WRITE,
         r"give --fix-checksum to write anyway", SAME, first=[["flip", "{save}", "2700"]]),
    Case("a file that cannot be written", ["export", "{save}", "-o", "{folder}/none/x.json"], FAILED,
         r"allowed a file this program may write", SAME),
]

if __name__ == "__main__":
    sys.exit(main(CASES))
