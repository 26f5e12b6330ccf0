#!/usr/bin/env python3
"""quorvane-save run whole on real files, one row of the table a case.

Each case writes a sound save (a variant of make_sound_save) into a scratch
folder, runs the commands it needs first (each must succeed), then the
invocation under test, and holds that to its exit status, a line it prints
(a pattern searched in the stream named) and the bytes of the save after it:
the same bytes, the bytes of another file, or given bytes at given offsets
(and then a save the game takes as it is, by the program's own check).
A step "poke FILE OFFSET HEX" writes bytes into the save as the game would
have changed them (its main checksum sealed again), a step "save FILE
VARIANT" another sound save, a step "copy", "link", "rename", "flip",
"make", "write", "hold", "tear", "clock" (the time now, as the invocation's
{clock}) or "forget-languages" (the languages said for saves) the rest of
what a case needs. A case may also
hold the bytes before and after it to a rule of its own (holds: a function
of both that names what breaks it).
The invocation may name the backups kept by then: {backup1} is the newest,
{torn1} the newest of those marked torn.

usage: cli_cases.py QUORVANE_SAVE MAKE_SOUND_SAVE TEAR_SAVE
"""
import datetime
import glob
import json
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import zlib

from exit_statuses import DIFFER, DONE, GAME_REFUSES, REFUSED, UNREADABLE, UNSAFE_TO_WRITE

PROGRAM, MAKE_SAVE, TEAR_SAVE = sys.argv[1], sys.argv[2], sys.argv[3]

SAME = "same bytes"

# Offsets in the save (hex as the save's map gives them).
MONEY, BADGES, BAG, OPTIONS = 0x25F3, 0x2602, 0x25C9, 0x2601
MAIN_DATA, MAIN_CHECKSUM = 0x2598, 0x3523
DEX_OWNED, DEX_SEEN = 0x25A3, 0x25B6
MAIN_CHECKSUMMED, MAIN_CHECKSUM = 0x2598, 0x3523  # the bytes the main checksum sums, and where it is
PARTY_COUNT, PARTY_RECORD, RECORD_SIZE = 0x2F2C, 0x2F34, 44
PARTY_OT_NAMES, PARTY_NICKNAMES = 0x303C, 0x307E
BOX_SLOT = {1: 0x30C0, 2: 0x4462, 3: 0x48C4, 4: 0x4D26, 5: 0x5188}
BOX_RECORDS, BOX_RECORD_SIZE = 0x16, 33
DAYCARE_IN_USE, DAYCARE_RECORD = 0x2CF4, 0x2D0B
SPECIES, HP, BOX_LEVEL, TYPES, CATCH_RATE, OT_ID = 0, 1, 3, 5, 7, 12
LEVEL, MOVES, PP, DVS, EXP, STAT_EXP, STATS = 33, 8, 29, 27, 14, 17, 34


def party(slot, field):
    return PARTY_RECORD + RECORD_SIZE * (slot - 1) + field


def boxed(box, slot, field):
    return BOX_SLOT[box] + BOX_RECORDS + BOX_RECORD_SIZE * (slot - 1) + field


def words(*values):
    return b"".join(v.to_bytes(2, "big") for v in values)


def text(name):
    """A name in the games' codes, ended by its end mark."""
    codes = {c: 0x80 + i for i, c in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}
    codes[" "] = 0x7F
    return bytes(codes[c] for c in name) + b"\x50"


class Case:
    def __init__(self, name, args, status, line, after, variant="sound", first=(), stream="stderr", target="{save}",
                 holds=None):
        self.name, self.args, self.status, self.line = name, args, status, line
        self.after, self.variant, self.first, self.stream, self.target = after, variant, first, stream, target
        self.holds = holds


LAST_BOX_SLOT_NICKNAME = BOX_SLOT[3] + 0x386 + 11 * 6  # box 3, slot 7
TWO_IN_PARTY = [["move", "{save}", "boxes.2.1", "party"]]
SIX_IN_PARTY = [["move", "{save}", "boxes.3.1", "party"]] * 5
# The sound save as a backup shows what it holds.
HOLDS = r"ASH, play time 12:34:56; party: BULBASAUR 5"
# A member file of the save's first member, which an import into party.2 would take.
MEMBER_FILE = [["member", "export", "{save}", "party.1", "{folder}/m.pkm"]]


def edited_export_applied_twice(key, value):
    """The save's export with one value edited, applied, and applied again,
    which must leave the bytes the first apply left."""
    return [["export", "{save}", "-o", "{folder}/edited.json"], ["edit", "{folder}/edited.json", key, value],
            ["apply", "{save}", "{folder}/edited.json"], ["copy", "{save}", "{folder}/once.sav"],
            ["apply", "{save}", "{folder}/edited.json"], ["same", "{save}", "{folder}/once.sav"]]


# A second name of the save, as an emulator's made by a hard link, and a
# write of the save through the first one cut off half-way.
TORN_THROUGH_THE_OTHER_NAME = [["set", "{save}", "trainer.money=5"], ["copy", "{save}", "{folder}/before.sav"],
                               ["link", "{save}", "{folder}/emulator.sav"], ["tear", "{save}"]]

CASES = [
    # Reading.
    Case("show lists the party", ["show", "{save}"], 0, r"^\s+1\s+BULBASAUR\s+GRASS/POISON\s+BULBA\s+5\s+19/19", SAME,
         stream="stdout"),
    Case("show --box lists one box", ["show", "{save}", "--box", "2"], 0, r"^Box 2: 3 of 20$", SAME, "boxes", stream="stdout"),
    Case("export writes the document", ["export", "{save}"], 0, r'^  "format": "quorvane-save/1",$', SAME, stream="stdout"),
    Case("check of a sound save", ["check", "{save}"], 0, r"takes .* as it is and undoes nothing$", SAME),
    # No edit of the program leaves a level its experience does not give: the bytes are put in by hand.
    Case("check of a level the experience does not give", ["check", "{save}"], GAME_REFUSES,
         r"^party\.1: level 50 but experience 136 gives level 5; the game sets level 5 at its next experience gain$",
         {party(1, LEVEL): b"\x32"}, first=[["poke", "{save}", f"{party(1, LEVEL):X}", "32"],
                                            ["poke", "{save}", f"{party(1, EXP):X}", "000088"]], stream="stdout"),
    Case("check --json", ["check", "{save}", "--json"], 0, r"^\[\]$", SAME, stream="stdout"),
    # Several saves, as a shell loop would check them: each finding led by its save.
    Case("check of several saves", ["check", "{folder}/sound.sav", "{save}"], GAME_REFUSES,
         r"\A\S+/save\.sav: party\.1: types NORMAL, not its species' GRASS/POISON", None,
         first=[["copy", "{save}", "{folder}/sound.sav"], ["set", "{save}", "party.1.types=NORMAL"]], stream="stdout"),
    Case("show of several saves, one after another", ["show", "{folder}/other.sav", "{save}"], 0,
         r"^Pokemon Red or Blue \(English[^\n]*\): \S+/other\.sav\n(.*\n)+\nPokemon Red or Blue \(English[^\n]*\): \S+/save\.sav$",
         SAME, first=[["copy", "{save}", "{folder}/other.sav"]], stream="stdout"),
    # A GYARADOS the game would battle with as NORMAL: found, and given its species' types back by the key check names.
    Case("check of a member whose types are not its species'", ["check", "{save}"], GAME_REFUSES,
         r"^party\.1: types NORMAL, not its species' WATER/FLYING; the game battles with the stored types until it evolves "
         r"\(set party\.1\.types=WATER,FLYING gives it WATER/FLYING\)$", {party(1, TYPES): b"\x00\x00"},
         first=[["set", "{save}", "party.1.species=GYARADOS"], ["set", "{save}", "party.1.types=NORMAL"]], stream="stdout"),
    Case("set gives a member its species' types back", ["set", "{save}", "party.1.types=WATER,FLYING"], 0,
         r"^party\.1\.types: NORMAL,NORMAL -> WATER,FLYING$", {party(1, TYPES): b"\x15\x02"},
         first=[["set", "{save}", "party.1.species=GYARADOS"], ["set", "{save}", "party.1.types=NORMAL"]]),
    Case("show prints the types", ["show", "{save}"], 0, r"^\s+1\s+GYARADOS\s+NORMAL\s+BULBA\s+5\s+24/24", SAME,
         first=[["set", "{save}", "party.1.species=GYARADOS"], ["set", "{save}", "party.1.types=NORMAL"]], stream="stdout"),
    # Edits: the keys of the examples, each as the game keeps it.
    Case("set money", ["set", "{save}", "trainer.money=999999"], 0, r"^trainer\.money: 3000 -> 999999$",
         {MONEY: b"\x99\x99\x99"}),
    Case("set badges", ["set", "{save}", "trainer.badges=BOULDER,CASCADE"], 0,
         r"^trainer\.badges: BOULDER -> BOULDER,CASCADE$", {BADGES: b"\x03"}),
    Case("set a bag count", ["set", "{save}", "bag.POTION=10"], 0, r"^bag\.POTION: 5 -> 10$", {BAG: b"\x01\x14\x0a\xff"}),
    Case("set a bag count of 0 removes it", ["set", "{save}", "bag.POTION=0"], 0, r"^bag\.POTION: 5 -> \(none\)$",
         {BAG: b"\x00\xff"}),
    Case("set a level: experience and stats follow", ["set", "{save}", "party.2.level=50"], 0,
         r"^party\.2\.exp: 135 -> 117360$", {party(2, LEVEL): b"\x32", party(2, EXP): (117360).to_bytes(3, "big")},
         "boxes", TWO_IN_PARTY),
    Case("set a box member's nickname", ["set", "{save}", "boxes.3.7.nickname=SPARKY"], 0,
         r"^boxes\.3\.7\.nickname: BULBA -> SPARKY$", {LAST_BOX_SLOT_NICKNAME: text("SPARKY")}, "boxes"),
    Case("set a DV", ["set", "{save}", "party.1.dvs.attack=15"], 0, r"^party\.1\.stats\.attack: 9 -> 11$",
         {party(1, DVS): b"\xf0"}),
    Case("set a move: full PP", ["set", "{save}", "party.1.moves.2=SURF"], 0, r"^party\.1\.moves\.2\.pp: 40 -> 15$",
         {party(1, MOVES): bytes([33, 57, 0, 0]), party(1, PP): bytes([35, 15, 0, 0])}),
    # PP Ups given alone add their bonus to the PP left, as the game's PP UP: TACKLE's 10 of 35 become 31 of 56.
    Case("set PP Ups alone: the PP left gain their bonus", ["set", "{save}", "party.1.moves.1.pp_ups=3"], 0,
         r"^party\.1\.moves\.1\.pp: 10 -> 31$", {party(1, PP): bytes([0xC0 | 31, 40])},
         first=[["set", "{save}", "party.1.moves.1.pp=10"]]),
    # The game never teaches a move twice: the man page's example on a GYARADOS that knows SURF.
    Case("set a move the member knows already", ["set", "{save}", "party.2.level=50", "party.2.moves.1=SURF"], REFUSED,
         r"^quorvane-save: party\.2\.moves\.1=SURF refused: allowed a move party\.2 does not know yet \(SURF is already "
         r"move 3 of party\.2; the game never teaches a move twice\)$", SAME,
         "boxes", TWO_IN_PARTY + [["set", "{save}", "party.2.species=GYARADOS", "party.2.moves.3=SURF"]]),
    Case("apply of a document whose member knows SURF four times", ["apply", "{save}", "{folder}/surf.json"], REFUSED,
         r"^quorvane-save: party\.1\.moves\.4=SURF refused: allowed a move party\.1 does not know yet \(SURF is already "
         r"move 1 of party\.1; the game never teaches a move twice\)$", SAME,
         first=[["write", "{folder}/surf.json", '{{"party": [{{"moves": ["SURF", "SURF", "SURF", "SURF"]}}]}}']]),
    # No edit makes a move known twice: the bytes are put in by hand. The game battles with both.
    Case("check of a member that knows a move twice", ["check", "{save}"], 0,
         r"^party\.1: knows TACKLE twice, as moves 1 and 2; the game never teaches a move twice, but battles with both "
         r"\(information\)$", SAME,
         first=[["poke", "{save}", f"{party(1, MOVES):X}", "2121"], ["poke", "{save}", f"{party(1, PP):X}", "2323"]],
         stream="stdout"),
    Case("set --dry-run writes nothing", ["set", "{save}", "trainer.money=5", "--dry-run"], 0,
         r"^trainer\.money: 3000 -> 5$", SAME, stream="stdout"),
    Case("apply of an unchanged export writes nothing", ["apply", "{save}", "{folder}/export.json"], 0,
         r"nothing to change: .* is left as it was$", SAME, "boxes", [["export", "{save}", "-o", "{folder}/export.json"]]),
    Case("apply of the original's export to a copy with another member in a slot",
         ["apply", "{folder}/copy.sav", "{folder}/export.json"], 0, r"^party\.2\.species: IVYSAUR -> BULBASAUR$",
         "{folder}/original.sav", "boxes",
         TWO_IN_PARTY + [["export", "{save}", "-o", "{folder}/export.json"], ["copy", "{save}", "{folder}/original.sav"],
                         ["copy", "{save}", "{folder}/copy.sav"], ["set", "{folder}/copy.sav", "party.2.species=IVYSAUR",
                                                                  "party.2.nickname=IVY", "party.2.exp=3000"]],
         target="{folder}/copy.sav"),
    # An edited export means the same each time: a third apply, as the second, leaves what the first made.
    Case("an export with its level edited, applied a third time", ["apply", "{save}", "{folder}/edited.json"], 0,
         r"nothing to change: .* is left as it was$",
         {party(1, LEVEL): b"\x37", party(1, EXP): (159635).to_bytes(3, "big"), party(1, HP): words(114),
          party(1, STATS): words(114, 58, 58, 54, 76)},
         first=edited_export_applied_twice("party.1.level", "55")),
    Case("an export with its experience edited, applied a third time: the level given decides",
         ["apply", "{save}", "{folder}/edited.json"], 0,
         r"^quorvane-save: party\.1\.exp=236 not taken: it is not level 5's experience", SAME,
         first=edited_export_applied_twice("party.1.exp", "236")),
    Case("an export with its species edited, applied a third time", ["apply", "{save}", "{folder}/edited.json"], 0,
         r"nothing to change: .* is left as it was$",
         {party(1, SPECIES): b"\x54", party(1, TYPES): b"\x17\x17", party(1, STATS): words(18, 10, 8, 14, 10)},
         first=edited_export_applied_twice("party.1.species", '"PIKACHU"')),
    # Moves as the game's PC makes them.
    Case("move into a box", ["move", "{save}", "party.2", "boxes.4"], REFUSED, r"^quorvane-save: boxes\.4 refused: allowed a box with room \(it holds 20\)$",
         SAME, "boxes", TWO_IN_PARTY),
    Case("move into a box with room", ["move", "{save}", "party.2", "boxes.1"], 0,
         r'moved BULBASAUR "BULBA" level 5 from party\.2 to boxes\.1\.1: written',
         {PARTY_COUNT: b"\x01", 0x30C0: b"\x01\x99\xff"}, "boxes", TWO_IN_PARTY),
    Case("move out of a box", ["move", "{save}", "boxes.2.3", "party"], 0, r"from boxes\.2\.3 to party\.2: written",
         {PARTY_COUNT: b"\x02\x99\x99\xff", 0x4462: b"\x02\x99\x99\xff"}, "boxes"),
    Case("move --dry-run says the move on stdout and writes nothing",
         ["move", "{save}", "boxes.2.3", "party", "--dry-run"], 0,
         r'^moved [A-Z]+ "[A-Z]+" level \d+ from boxes\.2\.3 to party\.2$', SAME, "boxes", stream="stdout"),
    Case("move of a whole box --dry-run writes nothing", ["move", "{save}", "boxes.2", "boxes.5", "--dry-run"], 0,
         r"^quorvane-save: dry run: nothing written to ", SAME, "boxes"),
    Case("move of the last member", ["move", "{save}", "party.1", "boxes.1"], REFUSED,
         r"^quorvane-save: party\.1 refused: allowed a party that keeps one member$", SAME),
    Case("move into a party of six", ["move", "{save}", "boxes.2.1", "party"], REFUSED,
         r"^quorvane-save: party refused: allowed a party with room \(it holds 6\)$", SAME, "boxes", SIX_IN_PARTY),
    # Several members at once, as one change that the whole of is checked first.
    Case("move of several members", ["move", "{save}", "party.3,boxes.2.1", "boxes.1"], 0,
         r"^quorvane-save: moved 2 members \(party\.3,boxes\.2\.1\) to boxes\.1\.1 to boxes\.1\.2: written",
         {PARTY_COUNT: b"\x02", 0x30C0: b"\x02\x99\x99\xff", 0x4462: b"\x02\x99\x99\xff"}, "pc"),
    Case("move of several members where one does not fit", ["move", "{save}", "boxes.2.1,boxes.2.2,boxes.3.1", "daycare"],
         REFUSED, r"^quorvane-save: daycare refused: allowed a Day Care with room for 3 more members \(it has room for 1; "
         r"it holds 1\)$", SAME, "pc"),
    # The Day Care both ways, and a whole box, each in one move.
    Case("a Day Care deposit", ["move", "{save}", "party.2", "daycare"], 0,
         r'^quorvane-save: moved BULBASAUR "IVY" level 5 from party\.2 to daycare: written',
         {PARTY_COUNT: b"\x01\x99\xff", DAYCARE_IN_USE: b"\x01" + text("IVY"), DAYCARE_RECORD + BOX_LEVEL: b"\x05"}, "boxes",
         TWO_IN_PARTY + [["set", "{save}", "party.2.nickname=IVY"]]),
    Case("a Day Care withdrawal", ["move", "{save}", "daycare", "party"], 0,
         r'^quorvane-save: moved BULBASAUR "IVY" level 5 from daycare to party\.2: written',
         {PARTY_COUNT: b"\x02\x99\x99\xff", DAYCARE_IN_USE: b"\x00", PARTY_NICKNAMES + 11: text("IVY"),
          party(2, LEVEL): b"\x05", party(2, STATS): words(19, 9, 9, 9, 11)}, "boxes",
         TWO_IN_PARTY + [["set", "{save}", "party.2.nickname=IVY"], ["move", "{save}", "party.2", "daycare"]]),
    # The game's own Day Care: a member that grew there comes back as the game
    # gives it back. A BULBASAUR left at level 5 that gained 8000 experience
    # (medium slow: level 22) learns LEECH SEED (7), VINE WHIP (13) and
    # POISONPOWDER (20), TACKLE making room; at level 22 its stats are HP
    # 90*22/100+32 = 51, Attack and Defense 98*22/100+5 = 26, Speed 24 and
    # Special 130*22/100+5 = 33, its HP full.
    Case("a Day Care withdrawal of a member that grew there", ["move", "{save}", "daycare", "party"], 0,
         r'^quorvane-save: moved BULBASAUR "BULBA" level 5 from daycare to party\.2, grown to level 22, learned LEECH SEED, '
         r'VINE WHIP and POISONPOWDER: written',
         {DAYCARE_IN_USE: b"\x00", PARTY_COUNT: b"\x02\x99\x99\xff", party(2, HP): words(51), party(2, BOX_LEVEL): b"\x16",
          party(2, MOVES): bytes([45, 73, 22, 77]), party(2, PP): bytes([40, 10, 10, 35]),
          party(2, EXP): (8000).to_bytes(3, "big"), party(2, LEVEL): b"\x16", party(2, STATS): words(51, 26, 26, 24, 33)},
         "boxes", TWO_IN_PARTY + [["move", "{save}", "party.2", "daycare"],
                                  ["poke", "{save}", f"{DAYCARE_RECORD + EXP:x}", "001f40"]]),
    Case("a Day Care withdrawal into a box, by way of the party", ["move", "{save}", "daycare", "boxes.1"], 0,
         r"from daycare to boxes\.1\.1, grown to level 22, learned LEECH SEED, VINE WHIP and POISONPOWDER: written",
         {DAYCARE_IN_USE: b"\x00", BOX_SLOT[1]: b"\x01\x99\xff", boxed(1, 1, HP): words(51), boxed(1, 1, BOX_LEVEL): b"\x16",
          boxed(1, 1, MOVES): bytes([45, 73, 22, 77])},
         "boxes", TWO_IN_PARTY + [["move", "{save}", "party.2", "daycare"],
                                  ["poke", "{save}", f"{DAYCARE_RECORD + EXP:x}", "001f40"]]),
    Case("a Day Care deposit of a member that knows an HM move", ["move", "{save}", "party.2", "daycare"], REFUSED,
         r"^quorvane-save: party\.2\.moves\.3=SURF refused: allowed a member that knows no HM move \(CUT, FLY, SURF, "
         r"STRENGTH or FLASH\) in the Day Care, as the game refuses it; give --with-hm to put it there anyway$", SAME,
         "boxes", TWO_IN_PARTY + [["set", "{save}", "party.2.moves.3=SURF"]]),
    Case("a Day Care deposit of a member that knows an HM move, asked for", ["move", "{save}", "party.2", "daycare", "--with-hm"],
         0, r"from party\.2 to daycare: written", {DAYCARE_IN_USE: b"\x01", DAYCARE_RECORD + MOVES: bytes([33, 45, 57, 0])},
         "boxes", TWO_IN_PARTY + [["set", "{save}", "party.2.moves.3=SURF"]]),
    Case("a move into the slot it ends up in", ["move", "{save}", "party.2", "party.1"], 0,
         r'^quorvane-save: moved BULBASAUR "IVY" level 5 from party\.2 to party\.1: written',
         {PARTY_NICKNAMES: text("IVY"), PARTY_NICKNAMES + 11: text("BULBA")}, "boxes",
         TWO_IN_PARTY + [["set", "{save}", "party.2.nickname=IVY"]]),
    Case("a whole box", ["move", "{save}", "boxes.2", "boxes.5"], 0,
         r"^quorvane-save: moved 3 members from boxes\.2 to boxes\.5\.1 to boxes\.5\.3: written",
         {BOX_SLOT[2]: b"\x00\xff", BOX_SLOT[5]: b"\x03\x99\x99\x99\xff"}, "boxes"),
    Case("a whole box into one without room for it", ["move", "{save}", "boxes.2", "boxes.4"], REFUSED,
         r"^quorvane-save: boxes\.4 refused: allowed a box with room for 3 more members \(this one has room for 0; a box "
         r"holds 20\)$", SAME, "boxes"),
    # The chores: the Pokemon Center's heal, a box sorted, members found.
    # Poisoned at 7 HP, TACKLE with 3 PP Ups and 10 PP left, GROWL 12: healed to 19 HP, 35 + 3 x 7 = 56 and 40.
    Case("heal the party as the Pokemon Center heals it", ["heal", "{save}"], 0, r"^quorvane-save: healed party\.1: written",
         {party(1, HP): words(19) + b"\x05\x00", party(1, PP): bytes([0xC0 | 56, 40])},
         first=[["poke", "{save}", f"{party(1, HP):X}", "00070508"], ["poke", "{save}", f"{party(1, PP):X}", "CA0C"]]),
    Case("heal with nothing to heal", ["heal", "{save}", "party"], 0,
         r"^quorvane-save: nothing to change: nothing to heal in party$", SAME),
    Case("heal --dry-run says whom on stdout and writes nothing", ["heal", "{save}", "--dry-run"], 0,
         r"^healed party\.1$", SAME, first=[["poke", "{save}", f"{party(1, HP):X}", "0007"]], stream="stdout"),
    Case("heal of a box gives the HP the formula gives", ["heal", "{save}", "boxes.2"], 0,
         r"^quorvane-save: healed boxes\.2\.2: written", {boxed(2, 2, HP): words(19)}, "boxes",
         [["set", "{save}", "boxes.2.2.hp=3"]]),
    Case("heal of an empty slot", ["heal", "{save}", "party.3"], REFUSED, r"^quorvane-save: party\.3 refused", SAME),
    Case("heal of a place that is none", ["heal", "{save}", "party.9"], REFUSED, r"^quorvane-save: PLACE=party\.9 refused",
         SAME),
    Case("sort a box by name, names and records together", ["sort", "{save}", "boxes.2", "--by", "name"], 0,
         r"^quorvane-save: sorted boxes\.2 by name: written",
         {BOX_SLOT[2] + 0x386: text("ALF"), BOX_SLOT[2] + 0x386 + 11: text("BULBA"), BOX_SLOT[2] + 0x386 + 22: text("ZED"),
          boxed(2, 1, BOX_LEVEL): b"\x09", boxed(2, 3, BOX_LEVEL): b"\x05"}, "boxes",
         [["set", "{save}", "boxes.2.1.nickname=ZED", "boxes.2.2.nickname=ALF", "boxes.2.2.level=9"]]),
    Case("sort a box by level", ["sort", "{save}", "boxes.2", "--by", "level"], 0,
         r"^quorvane-save: sorted boxes\.2 by level: written",
         {boxed(2, 1, BOX_LEVEL): b"\x05", boxed(2, 2, BOX_LEVEL): b"\x05", boxed(2, 3, BOX_LEVEL): b"\x09"}, "boxes",
         [["set", "{save}", "boxes.2.1.level=9"]]),
    Case("sort --dry-run writes nothing", ["sort", "{save}", "boxes.2", "--by", "level", "--dry-run"], 0,
         r"^sorted boxes\.2 by level$", SAME, "boxes", [["set", "{save}", "boxes.2.1.level=9"]], stream="stdout"),
    Case("sort a box in order already", ["sort", "{save}", "boxes.2"], 0,
         r"^quorvane-save: nothing to change: boxes\.2 by Pokedex number is in order already$", SAME, "boxes"),
    Case("sort of no box", ["sort", "{save}", "party"], REFUSED, r"^quorvane-save: BOX=party refused: allowed boxes\.1 to boxes\.12",
         SAME),
    Case("find by nickname, case aside", ["find", "{save}", "ivy"], 0, r'^party\.2\s+BULBASAUR "IVY" level 5\s+nickname$', SAME,
         "pc", stream="stdout"),
    Case("find by OT across the boxes", ["find", "{save}", "ash", "--by", "ot"], 0, r'^boxes\.4\.20\s+BULBASAUR "BULBA" level 5\s+ot$',
         SAME, "pc", stream="stdout"),
    Case("find of what no member is", ["find", "{save}", "ivysaur"], 0, r"^quorvane-save: no member matches ivysaur$", SAME),
    Case("find of a species that is none", ["find", "{save}", "pikachuu", "--by", "species"], REFUSED,
         r"^quorvane-save: TEXT=pikachuu refused: allowed a species of the games \(nearest: PIKACHU\)$", SAME),
    # Member files.
    # A member file carries no types: the member takes its species', BULBASAUR's GRASS and POISON.
    *[Case(f"member export and import into {slot} of {variant}", ["member", "import", "{save}", slot, "{folder}/m.pkm"], 0,
           rf"put into {re.escape(slot)}", after, variant, [["member", "export", "{save}", "party.1", "{folder}/m.pkm"]])
      for variant in ("sound", "yellow")
      for slot, after in (("party.2", {PARTY_COUNT: b"\x02\x99\x99\xff", party(2, LEVEL): b"\x05", party(2, TYPES): b"\x16\x03"}),
                          ("boxes.4.1", {0x4D26: b"\x01\x99\xff", boxed(4, 1, BOX_LEVEL): b"\x05", boxed(4, 1, TYPES): b"\x16\x03"}),
                          ("daycare", {DAYCARE_IN_USE: b"\x01", DAYCARE_RECORD + BOX_LEVEL: b"\x05",
                                       DAYCARE_RECORD + TYPES: b"\x16\x03"}))],
    Case("member import still takes the file before the slot", ["member", "import", "{save}", "{folder}/m.pkm", "party.2"], 0,
         r"put into party\.2", {PARTY_COUNT: b"\x02\x99\x99\xff", party(2, LEVEL): b"\x05"}, "sound",
         [["member", "export", "{save}", "party.1", "{folder}/m.pkm"]]),
    Case("member import of a save for a member file", ["member", "import", "{save}", "party.2", "{save}"], UNREADABLE,
         r"^quorvane-save: FILE=.* refused: allowed a member file of 75 bytes; this file is 32 KiB, a battery save$", SAME),
    Case("member import of a file that is not there", ["member", "import", "{save}", "party.2", "{folder}/none.pkm"], UNREADABLE,
         r"^quorvane-save: FILE=.*none\.pkm refused: allowed an existing file \(there is no such file\)$", SAME),
    # A save of the Japanese games, its money where their layout keeps it (language_cases.py has the rest).
    Case("a Japanese save", ["set", "{save}", "trainer.money=5"], 0, r"^trainer\.money: 3000 -> 5$",
         {0x25EE: b"\x00\x00\x05"}, "japanese"),
    # --game, --help, --version.
    Case("a save that cannot tell its game", ["export", "{save}"], 0, r'^  "game": null,$', SAME, "unknown-game", stream="stdout"),
    Case("--game names it", ["export", "{save}", "--game", "red"], 0, r'^  "game": "red",$', SAME, "unknown-game", stream="stdout"),
    Case("Yellow's Pikachu", ["set", "{save}", "pikachu.happiness=255"], 0, r"^pikachu\.happiness: 90 -> 255$",
         {0x271C: b"\xff"}, "yellow"),
    Case("--help", ["--help"], 0, r"^Examples:$", SAME, stream="stdout"),
    Case("--help of a command has an example", ["set", "--help"], 0, r"^  quorvane-save set red\.sav trainer\.money=999999", SAME, stream="stdout"),
    *[Case(f"--help of {command} has an example", command.split() + ["--help"], 0, rf"^Example:\n  quorvane-save {command} ",
           SAME, stream="stdout")
      for command in ["show", "export", "apply", "check", "move", "member", "member export", "member import", "list", "diff",
                      "backups", "restore", "heal", "find", "sort"]],
    Case("--version", ["--version"], 0, r"^quorvane-save \d+\.\d+\.\d+$", SAME, stream="stdout"),
    # The forms a player thinks in, each as the bytes it wrote.
    # From a Pokedex as the game keeps one, every species owned seen.
    Case("a full Pokedex with one key", ["set", "{save}", "pokedex.owned=all"], 0, r"^pokedex\.owned: 1 -> 1-151$",
         {DEX_OWNED: b"\xff" * 18 + b"\x7f", DEX_SEEN: b"\xff" * 18 + b"\x7f"}, first=[["set", "{save}", "pokedex.owned=1"]]),
    Case("a Pokedex range", ["set", "{save}", "pokedex.seen=1-10,25"], 0, r"^pokedex\.seen: .* -> 1-10,25$",
         {DEX_SEEN: b"\xff\x03\x00\x01" + b"\x00" * 14 + b"\x00"}),
    Case("every badge", ["set", "{save}", "trainer.badges=all"], 0,
         r"^trainer\.badges: BOULDER -> BOULDER,CASCADE,THUNDER,RAINBOW,SOUL,MARSH,VOLCANO,EARTH$", {BADGES: b"\xff"}),
    Case("badges by number and name", ["set", "{save}", "trainer.badges=1-3,EARTH"], 0,
         r"^trainer\.badges: BOULDER -> BOULDER,CASCADE,THUNDER,EARTH$", {BADGES: b"\x87"}),
    Case("one number for every DV", ["set", "{save}", "party.1.dvs=15"], 0, r"^party\.1\.dvs\.special: 0 -> 15$",
         {party(1, DVS): b"\xff\xff", party(1, STATS): words(21, 11, 11, 11, 13)}),
    Case("one number for all stat experience", ["set", "{save}", "party.1.stat_exp=65535"], 0,
         r"^party\.1\.stat_exp\.special: 0 -> 65535$",
         {party(1, STAT_EXP): b"\xff" * 10, party(1, STATS): words(22, 13, 13, 12, 14)}),
    Case("an object where one is asked for", ["set", "{save}", 'party.1.dvs={{"attack":15,"speed":15}}'], 0,
         r"^party\.1\.dvs\.speed: 0 -> 15$", {party(1, DVS): b"\xf0\xf0"}),
    Case("an object the shell took the quotes of", ["set", "{save}", "party.1.dvs={{attack:15}}"], REFUSED,
         r"^quorvane-save: party\.1\.dvs=\{attack:15\} refused: allowed an object or list in JSON \(.*\); put KEY=VALUE in "
         r"single quotes for the shell$", SAME),
    # A bulk change is one line a member; --verbose lists every field.
    Case("maximum DVs and stat experience for the whole party with two keys",
         ["set", "{save}", "party.*.dvs=15", "party.*.stat_exp=65535"], 0, r"\Aparty\.1: 15 fields\nparty\.2: 15 fields\n",
         {party(1, DVS): b"\xff\xff", party(2, DVS): b"\xff\xff", party(1, STAT_EXP): b"\xff" * 10,
          party(2, STAT_EXP): b"\xff" * 10, party(1, HP): words(24), party(2, HP): words(41),
          party(1, STATS): words(24, 14, 14, 14, 16), party(2, STATS): words(41, 29, 23, 37, 28)},
         first=[["set", "{save}", "party.2.species=PIKACHU", "party.2.level=12"]]),
    Case("--verbose lists every field of a bulk change",
         ["set", "{save}", "party.*.dvs=15", "party.*.stat_exp=65535", "--dry-run", "--verbose"], 0,
         r"^party\.2\.stats\.speed: 26 -> 37$", SAME, first=[["set", "{save}", "party.2.species=PIKACHU", "party.2.level=12"]],
         stream="stdout"),
    Case("every member of a box", ["set", "{save}", "boxes.3.*.level=10"], 0, r"^boxes\.3\.7\.level: 5 -> 10$",
         {boxed(3, 1, BOX_LEVEL): b"\x0a", boxed(3, 7, BOX_LEVEL): b"\x0a", boxed(3, 7, EXP): (560).to_bytes(3, "big")},
         "boxes"),
    Case("a key no member has, for every member", ["set", "{save}", "party.*.levle=50"], REFUSED,
         r"^quorvane-save: party\.\*\.levle=50 refused: allowed a known key \(nearest: party\.\*\.level\)$", SAME),
    # A new member from its species and level: the rest as the game makes one, OT the trainer's.
    Case("a new member from its species and level", ["set", "{save}", "party.2.species=PIKACHU", "party.2.level=12"], 0,
         r'^party\.2: \(none\) -> PIKACHU "PIKACHU" level 12$',
         {PARTY_COUNT: b"\x02\x99\x54\xff", party(2, SPECIES): b"\x54", party(2, HP): words(30),
          party(2, TYPES): b"\x17\x17\xbe", party(2, MOVES): bytes([84, 45, 86, 0]), party(2, OT_ID): b"\x12\x34",
          party(2, EXP): (1728).to_bytes(3, "big"), party(2, STAT_EXP): b"\x00" * 12, party(2, PP): bytes([30, 40, 20, 0]),
          party(2, LEVEL): b"\x0c", party(2, STATS): words(30, 18, 12, 26, 17), PARTY_OT_NAMES + 11: text("ASH"),
          PARTY_NICKNAMES + 11: text("PIKACHU")}),
    Case("a party member copied into a box drops its stats", ["apply", "{save}", "{folder}/copy.json"], 0,
         r'^boxes\.1\.1: \(none\) -> BULBASAUR "BULBA" level 5$',
         {BOX_SLOT[1]: b"\x01\x99\xff", boxed(1, 1, BOX_LEVEL): b"\x05", boxed(1, 1, HP): words(19)}, "sound",
         [["write", "{folder}/copy.json",
           '{{"boxes": {{"list": {{"1": {{"1": {{"species": "BULBASAUR", "nickname": "BULBA", "ot_name": "ASH", '
           '"ot_id": 4660, "level": 5, "exp": 135, "hp": 19, "status": [], "moves": ["TACKLE", "GROWL"], '
           '"dvs": {{"attack": 0, "defense": 0, "speed": 0, "special": 0}}, "stat_exp": 0, '
           '"stats": {{"hp": 19, "attack": 9, "defense": 9, "speed": 9, "special": 11}}, "catch_rate": 45}}}}}}}}}}']]),
    Case("stats alone for a boxed member", ["set", "{save}", "boxes.2.1.stats.attack=50"], REFUSED,
         r"^quorvane-save: boxes\.2\.1\.stats\.attack=50 refused: allowed stats only in the party", SAME, "boxes"),
    Case("emptying a slot is one line naming the member", ["set", "{save}", "party.1=null"], 0,
         r'\Aparty\.1: BULBASAUR "BULBA" level 5 -> \(none\); the members after it move up a slot\nquorvane-save: written',
         {PARTY_COUNT: b"\x01\x99\xff", PARTY_NICKNAMES: text("IVY")}, "boxes",
         TWO_IN_PARTY + [["set", "{save}", "party.2.nickname=IVY"]]),
    # Messages in the player's terms.
    Case("a text speed by number", ["set", "{save}", "trainer.options.text_speed=16"], REFUSED,
         r"^quorvane-save: trainer\.options\.text_speed=16 refused: allowed fast, medium or slow$", SAME),
    Case("a text speed by a name the game has not", ["set", "{save}", "trainer.options.text_speed=instant"], REFUSED,
         r"^quorvane-save: trainer\.options\.text_speed=instant refused: allowed fast, medium or slow$", SAME),
    Case("a box the file is too short to hold", ["set", "{save}", "boxes.3.1.level=5"], REFUSED,
         r"^quorvane-save: boxes\.3\.1\.level=5 refused: allowed a save long enough to hold it, 32 KiB as the games write "
         r"it \(this one is 13\.3 KiB and ends before it\)$", SAME, "short"),
    Case("an item typed without its space", ["set", "{save}", "bag.MASTERBALL=1"], 0, r"^bag\.MASTER BALL: \(none\) -> 1$",
         {BAG: b"\x02\x14\x05\x01\x01\xff"}),
    Case("an item typed with a space", ["set", "{save}", "bag.THUNDER STONE=2"], 0, r"^bag\.THUNDERSTONE: \(none\) -> 2$",
         {BAG: b"\x02\x14\x05\x21\x02\xff"}),
    Case("a move slot set to null empties it, as a document's null does", ["set", "{save}", "party.1.moves.2=null"], 0,
         r"^party\.1\.moves\.2: GROWL -> \(none\)$", {party(1, MOVES) + 1: b"\x00", party(1, PP) + 1: b"\x00"}),
    # Refusals: one line, the save byte for byte as it was.
    Case("a DV out of range is refused by the DVs' own range", ["set", "{save}", "party.1.dvs.attack=-1"], REFUSED,
         r"^quorvane-save: party\.1\.dvs\.attack=-1 refused: allowed 0 to 15$", SAME),
    # A value echoed must not move the terminal: ESC [2J would clear it, BEL ring it.
    Case("control characters in a value are shown escaped", ["set", "{save}", "party.1.nickname=A\x1b[2J\x07B"], REFUSED,
         r"^quorvane-save: party\.1\.nickname=A\\x1b\[2J\\x07B refused: ", SAME),
    # Players count species by the Pokedex: 25 is PIKACHU (byte 0x54), not the byte 25 (MUK).
    Case("a species by its Pokedex number", ["set", "{save}", "party.1.species=25"], 0,
         r"^party\.1\.species: BULBASAUR -> PIKACHU$", {party(1, SPECIES): b"\x54"}),
    Case("--game contradicting the save's bytes is said, and taken", ["--game", "yellow", "show", "{save}"], 0,
         r"^quorvane-save: warning: --game yellow contradicts \S+save\.sav, whose bytes are a save of Pokemon Red or Blue",
         SAME),
    Case("a misspelt species", ["set", "{save}", "party.1.species=PIKACHOO"], REFUSED,
         r"^quorvane-save: party\.1\.species=PIKACHOO refused: allowed a species of the games \(nearest: PIKACHU\)$", SAME),
    Case("a misspelt move", ["set", "{save}", "party.1.moves.2=SRUF"], REFUSED, r"\(nearest: SURF\)$", SAME),
    Case("a misspelt item", ["set", "{save}", "bag.POTOIN=3"], REFUSED,
         r"^quorvane-save: bag\.POTOIN=3 refused: allowed an item of the games \(nearest: POTION\)$", SAME),
    Case("a misspelt key", ["set", "{save}", "trainer.nmae=RED"], REFUSED, r"\(nearest: trainer\.name\)$", SAME),
    # The nearest key compares the last part first, and a key is echoed as typed.
    Case("a key without its place", ["set", "{save}", "money=999999"], REFUSED,
         r"^quorvane-save: money=999999 refused: allowed a known key \(nearest: trainer\.money\)$", SAME),
    Case("a key in capitals", ["set", "{save}", "Party.1.level=50"], REFUSED,
         r"^quorvane-save: Party\.1\.level=50 refused: allowed a known key \(nearest: party\.1\.level\)$", SAME),
    Case("a member key that is a part of one", ["set", "{save}", "party.1.attack=15"], REFUSED,
         r"^quorvane-save: party\.1\.attack=15 refused: allowed a known key \(nearest: party\.1\.dvs\.attack\)$", SAME),
    Case("an option named by the end of its key", ["set", "{save}", "trainer.options.speed=fast"], REFUSED,
         r"\(nearest: trainer\.options\.text_speed\)$", SAME),
    Case("an item byte that is no item", ["set", "{save}", "bag.0x00=1"], REFUSED,
         r"^quorvane-save: bag\.0x00=1 refused: allowed an item of the games \(quorvane-save list items\)$", SAME),
    Case("a slot past the party", ["set", "{save}", "party.7.level=5"], REFUSED,
         r"^quorvane-save: party\.7\.level=5 refused: allowed party\.1 to party\.6$", SAME),
    # Names without regard to case, spaces, hyphens and periods; written in the games' spelling.
    Case("an item typed without its space and accent", ["set", "{save}", "bag.POKEBALL=3"], 0,
         r"^bag\.POKé BALL: \(none\) -> 3$", {BAG: b"\x02\x14\x05\x04\x03\xff"}),
    Case("a move typed with a hyphen", ["set", "{save}", "party.1.moves.3=SOFT-BOILED"], 0,
         r"^party\.1\.moves\.3: \(none\) -> SOFTBOILED$",
         {party(1, MOVES): bytes([33, 45, 135, 0]), party(1, PP): bytes([35, 40, 10, 0])}),
    Case("a species typed without its period", ["set", "{save}", "party.1.species=mr mime"], 0,
         r"^party\.1\.species: BULBASAUR -> MR\.MIME$", {PARTY_COUNT: b"\x01\x2a\xff", party(1, 0): b"\x2a"}),
    Case("a value out of range", ["set", "{save}", "party.1.level=101"], REFUSED,
         r"^quorvane-save: party\.1\.level=101 refused: allowed 1 to 100$", SAME),
    Case("a value past its field", ["set", "{save}", "party.1.dvs.attack=300"], REFUSED, r"=300 refused: allowed 0 to 15$", SAME),
    Case("a name of a character the games lack", ["set", "{save}", "party.1.nickname=R&D"], REFUSED,
         r"^quorvane-save: party\.1\.nickname=R&D refused: allowed 1 to 10 characters of the games' characters", SAME),
    Case("a player name too long", ["set", "{save}", "trainer.name=ABCDEFGH"], REFUSED, r"allowed 1 to 7 characters$", SAME),
    # A new trainer name goes to the player's own members too, unless told not to.
    Case("a new trainer name carries the own members' OT name", ["set", "{save}", "trainer.name=RED"], 0,
         r"^trainer\.name: ASH -> RED\nparty\.1\.ot_name: ASH -> RED$",
         {0x2598: text("RED"), PARTY_OT_NAMES: text("RED")}),
    Case("--no-carry leaves the members' OT name", ["--no-carry", "set", "{save}", "trainer.name=RED"], 0,
         r"^trainer\.name: ASH -> RED\nquorvane-save: written: ", {0x2598: text("RED"), PARTY_OT_NAMES: text("ASH")}),
    Case("text for a number", ["set", "{save}", "trainer.money=lots"], REFUSED,
         r"trainer\.money=lots refused: allowed a whole number \(0 to 999999\), not text$", SAME),
    Case("a slot past the one after the last", ["set", "{save}", "party.3.level=5"], REFUSED,
         r"^quorvane-save: party\.3\.level=5 refused: allowed party\.1 to party\.2$", SAME),
    Case("an empty slot given no species", ["set", "{save}", "party.2.level=5"], REFUSED,
         r"^quorvane-save: party\.2\.level=5 refused: allowed a new member's species and level in an empty slot "
         r"\(party\.2\.species is missing\)$", SAME),
    Case("the current box", ["set", "{save}", "boxes.current=2"], REFUSED, r"boxes\.current=2 refused", SAME),
    Case("an edit document that is no JSON", ["apply", "{save}", "{folder}/bad.json"], UNREADABLE,
         r"^quorvane-save: FILE=.*bad\.json refused: allowed a JSON document \(syntax error", SAME, "sound",
         [["write", "{folder}/bad.json", "{{ \"trainer\": "]]),
    Case("a slot that is none", ["move", "{save}", "party.9", "boxes.1"], REFUSED, r"^quorvane-save: FROM=party\.9 refused", SAME),
    Case("a save that is not there", ["show", "{folder}/missing.sav"], UNREADABLE,
         r"^quorvane-save: SAVE=.*missing\.sav refused: allowed an existing file \(there is no such file\)$", None),
    Case("an edit document that is not there", ["apply", "{save}", "{folder}/missing.json"], UNREADABLE,
         r"^quorvane-save: FILE=.*missing\.json refused: allowed an existing file \(there is no such file\)$", SAME),
    Case("a save given for the edit document", ["apply", "{save}", "{save}"], UNREADABLE,
         r"^quorvane-save: FILE=.* refused: allowed a JSON document \(this file is 32 KiB, a battery save\)$", SAME),
    Case("a member file given for the save", ["show", "{folder}/m.pkm"], UNREADABLE,
         r"^quorvane-save: SAVE=.*m\.pkm refused: allowed a battery save, 32 KiB as the games write it \(13\.3 KiB to "
         r"48\.8 KiB taken\); this file is 75 bytes, a member file \(\.pkm\)$", None,
         first=[["member", "export", "{save}", "party.1", "{folder}/m.pkm"]]),
    # Lists of the names set takes, in the games' spelling with their numbers.
    Case("list species", ["list", "species"], 0, r"^ 29  NIDORAN♀\s+0x0F\s+235$", None, stream="stdout"),
    Case("list species of Yellow", ["list", "species", "--game", "yellow"], 0, r"^149  DRAGONITE\s+0x42\s+9$", None,
         stream="stdout"),
    Case("list moves", ["list", "moves"], 0, r"^135  SOFTBOILED\s+10$", None, stream="stdout"),
    Case("list items", ["list", "items"], 0, r"^0x3F  S\.S\.TICKET\s+key item$", None, stream="stdout"),
    # What changed between two saves, and since a backup.
    Case("diff of two saves", ["diff", "{folder}/before.sav", "{save}"], DIFFER, r"^trainer\.money: 3000 -> 5$", SAME,
         first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"]], stream="stdout"),
    Case("diff against the newest backup", ["diff", "{save}"], DIFFER, r"^bag\.POTION: 5 -> 3$", SAME,
         first=[["set", "{save}", "bag.POTION=3"]], stream="stdout"),
    Case("diff of a save with itself", ["diff", "{save}", "{save}"], 0, r"^quorvane-save: no differences between ", SAME),
    # Backups: kept before every write, listed, and put back through the same write.
    Case("a write keeps a backup of what it replaced", ["backups", "{save}"], 0,
         r"^1  \d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.\d{6}Z\.sav  the game takes it\n   " + HOLDS + "$", SAME,
         first=[["set", "{save}", "trainer.money=5"]], stream="stdout"),
    Case("25 writes keep the 20 newest backups and the first", ["backups", "{save}"], 0,
         r"^20  \S+Z\.sav  [^\n]*\n    ASH, [^\n]*\n21  \S+Z\.sav  [^\n]*\n    " + HOLDS + r"\n\Z",
         SAME, first=[["set", "{save}", f"trainer.money={n}"] for n in range(1, 26)], stream="stdout"),
    Case("after 25 writes restore --before the second brings back the save as it was before the first",
         ["restore", "{save}", "--before", "{clock}"], 0, r"^quorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into ",
         "{folder}/original.sav",
         first=[["copy", "{save}", "{folder}/original.sav"], ["set", "{save}", "trainer.money=1"], ["clock"]] +
               [["set", "{save}", f"trainer.money={n}"] for n in range(2, 26)]),
    Case("the newest backup holds the bytes from before the last write", ["restore", "{save}"], 0, r"^quorvane-save: restored ",
         "{folder}/before.sav",
         first=[["set", "{save}", f"trainer.money={n}"] for n in range(1, 25)] +
               [["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=25"]]),
    Case("--no-backup keeps none", ["backups", "{save}"], 0, r"^quorvane-save: no backups of ", SAME,
         first=[["--no-backup", "set", "{save}", "trainer.money=5"]]),
    Case("restore puts the newest backup back and says which", ["restore", "{save}"], 0,
         r"^quorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into \S+save\.sav \(before: ",
         "{folder}/before.sav", first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"]]),
    Case("restore --dry-run lists what it would change and writes nothing", ["restore", "{save}", "--dry-run"], 0,
         r"^trainer\.money: 5 -> 3000$", SAME, first=[["set", "{save}", "trainer.money=5"]], stream="stdout"),
    Case("restore of a backup by its name", ["restore", "{save}", "{backup2}"], 0,
         r"^quorvane-save: restored {backup2} \(", "{folder}/before.sav",
         first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"],
                ["set", "{save}", "trainer.money=6"]]),
    Case("restore of a backup by its name without .sav", ["restore", "{save}", "{backup2stem}"], 0,
         r"^quorvane-save: restored {backup2} \(", "{folder}/before.sav",
         first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"],
                ["set", "{save}", "trainer.money=6"]]),
    Case("restore --before the newest backup's name brings back the one before it", ["restore", "{save}", "--before",
         "{backup1}"], 0, r"^quorvane-save: restored {backup2} \(", "{folder}/before.sav",
         first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"],
                ["set", "{save}", "trainer.money=6"]]),
    Case("restore --before a day before every backup", ["restore", "{save}", "--before", "2020-01-01"], REFUSED,
         r"^quorvane-save: --before=2020-01-01 refused: allowed a time after the oldest backup, \S+Z\.sav$", SAME,
         first=[["set", "{save}", "trainer.money=5"]]),
    Case("restore --before of no time", ["restore", "{save}", "--before", "yesterday"], REFUSED,
         r"^quorvane-save: --before=yesterday refused: allowed a time in UTC as the backups are named", SAME,
         first=[["set", "{save}", "trainer.money=5"]]),
    # A write torn through one hard link of the save, found through the other.
    Case("show of a save torn through its other name warns", ["show", "{folder}/emulator.sav"], 0,
         r"^quorvane-save: warning: the last write of \S+emulator\.sav did not finish; the save may be torn; the bytes "
         r"from before it are kept as the backup \S+Z\.sav; quorvane-save restore \S+emulator\.sav puts them back$",
         SAME, first=TORN_THROUGH_THE_OTHER_NAME),
    Case("backups of the other name are the save's", ["backups", "{folder}/emulator.sav"], 0,
         r"^1  \S+Z\.sav  the game takes it\n   " + HOLDS + r"\n2  \S+Z\.sav  the game takes it\n   " + HOLDS + r"\n\Z",
         SAME, first=TORN_THROUGH_THE_OTHER_NAME, stream="stdout"),
    Case("the next write keeps the torn bytes as a backup marked torn", ["backups", "{save}"], 0,
         r"^1  \S+Z-torn\.sav  torn: a write of the save did not finish\n   " + HOLDS + r"\n2  \S+Z\.sav  the game takes it$",
         SAME, first=TORN_THROUGH_THE_OTHER_NAME + [["set", "{folder}/emulator.sav", "trainer.money=7"]], stream="stdout"),
    Case("restore --before the torn backup brings back the bytes from before the tear however many writes followed",
         ["restore", "{save}", "--before", "{torn1}"], 0,
         r"^quorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into ", "{folder}/before.sav",
         first=TORN_THROUGH_THE_OTHER_NAME + [["set", "{save}", f"trainer.money={n}"] for n in range(10, 35)]),
    Case("restore after a torn write and one more brings back the bytes from before the tear", ["restore", "{save}"], 0,
         r"^quorvane-save: skipped \S+Z-torn\.sav: torn: a write of the save did not finish\n"
         r"quorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into ",
         "{folder}/before.sav", first=TORN_THROUGH_THE_OTHER_NAME + [["set", "{folder}/emulator.sav", "trainer.money=7"]]),
    # What the game ignores or undoes is information: a backup that has only that is one the game takes.
    Case("a backup whose only findings are stale box checksums is one the game takes", ["backups", "{save}"], 0,
         r"^1  \S+Z\.sav  the game takes it \(information: checksum\.bank2, checksum\.box1\)\n   " + HOLDS + "$", SAME,
         first=[["flip", "{save}", "4016"], ["set", "{save}", "trainer.money=5"]], stream="stdout"),
    Case("restore takes a backup whose only findings are stale box checksums", ["restore", "{save}"], 0,
         r"\Aquorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into ", "{folder}/before.sav",
         first=[["flip", "{save}", "4016"], ["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"]]),
    # A backup of another game (another player name or ID) is written over the save only when named.
    Case("restore by number of another game's backup is refused, naming the name that writes it",
         ["restore", "{save}", "1"], REFUSED,
         r"^quorvane-save: WHICH=1 refused: allowed a backup of the game \S+save\.sav holds, or one given by its name "
         r"\(this one is a save of ASH \(ID 4660\), not of ASH \(ID 4242\) as \S+save\.sav holds; "
         r"quorvane-save restore \S+save\.sav \S+Z\.sav writes it all the same\)$",
         SAME, first=[["set", "{save}", "trainer.id=4242"]]),
    Case("restore by name of another game's backup writes it and says whose", ["restore", "{save}", "{backup1}"], 0,
         r"^quorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into \S+save\.sav \(before: \S+\): "
         r"a save of ASH \(ID 4660\), not of ASH \(ID 4242\) as \S+save\.sav held$",
         "{folder}/before.sav", first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.id=4242"]]),
    Case("restore passes over a backup of another game, naming it", ["restore", "{save}"], 0,
         r"\Aquorvane-save: skipped \S+Z\.sav: a save of ASH \(ID 4242\), not of ASH \(ID 4660\) as \S+save\.sav holds\n"
         r"quorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into ", "{folder}/before.sav",
         first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.id=4242"],
                ["set", "{save}", "trainer.id=4660"]]),
    Case("restore of a backup that is none", ["restore", "{save}", "3"], REFUSED,
         r"^quorvane-save: WHICH=3 refused: allowed 1 to 1 or a name quorvane-save backups ", SAME,
         first=[["set", "{save}", "trainer.money=5"]]),
    # A save renamed outside Quorvane keeps its game: its backups are found by the player's name and ID.
    Case("backups of a renamed save lists those of its game under its old name and says so",
         ["backups", "{folder}/renamed.sav"], 0, r"^1  \S+Z\.sav  the game takes it\n   " + HOLDS + "$", None,
         first=[["set", "{save}", "trainer.money=5"], ["rename", "{save}", "{folder}/renamed.sav"]], stream="stdout"),
    Case("restore of a renamed save finds the backups of its game and says whose they are",
         ["restore", "{folder}/renamed.sav"], 0,
         r"\Aquorvane-save: no backups of \S+renamed\.sav under its own name; these are of its game, ASH \(ID \d+\), "
         r"kept for \S+/save\.sav\nquorvane-save: restored \S+Z\.sav \(" + HOLDS + r"\) into \S+renamed\.sav",
         "{folder}/before.sav", target="{folder}/renamed.sav",
         first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"],
                ["rename", "{save}", "{folder}/renamed.sav"]]),
    Case("a renamed save of another game finds no backups", ["backups", "{folder}/renamed.sav"], 0,
         r"^quorvane-save: no backups of \S+renamed\.sav \(", None,
         first=[["set", "{save}", "trainer.money=5"], ["rename", "{save}", "{folder}/renamed.sav"],
                ["--no-backup", "set", "{folder}/renamed.sav", "trainer.id=4242"]]),
    Case("restore of a save never written", ["restore", "{save}"], UNREADABLE, r"refused: allowed a save with a backup", SAME),
    # Another program holding the save open: refused, naming it, unless --force.
    Case("a save another program holds open", ["set", "{save}", "trainer.money=5"], UNSAFE_TO_WRITE,
         r"^quorvane-save: SAVE=.* refused: allowed a save no other program has open \(sleep \(process \d+\) has it open",
         SAME, first=[["hold", "{save}"]]),
    Case("--force writes it all the same", ["--force", "set", "{save}", "trainer.money=5"], 0, r"^quorvane-save: written: ",
         {MONEY: b"\x00\x00\x05"}, first=[["hold", "{save}"]]),
    Case("a command line that does not parse", ["set", "{save}", "money"], 2, r"is no KEY=VALUE", SAME),
    Case("a command that is none", ["sett", "{save}", "trainer.money=5"], 2,
         r"^quorvane-save: no command sett \(nearest: set\)", SAME),
    # A word where a command goes that names none is refused, never run as another command (here an import that would
    # take): named with the command it is a slip of, else with the commands there are.
    Case("a member command that is none", ["member", "frobnicate", "{save}", "party.2", "{folder}/m.pkm"], 2,
         r"^quorvane-save: no command frobnicate \(commands: export, import\)", SAME, first=MEMBER_FILE),
    Case("a slip of a member command", ["member", "imprt", "{save}", "party.2", "{folder}/m.pkm"], 2,
         r"^quorvane-save: no command imprt \(nearest: import\)", SAME, first=MEMBER_FILE),
    Case("member given the save where its command goes", ["member", "{save}", "party.2", "{folder}/m.pkm"], 2,
         r"^quorvane-save: no command \S+save\.sav \(commands: export, import\)", SAME, first=MEMBER_FILE),
    Case("the save given where the command goes", ["{save}"], 2,
         r"^quorvane-save: no command \S+save\.sav \(commands: show, export, apply, set, check, move, member, list, diff, "
         r"backups, restore, heal, find, sort\)", SAME),
    Case("no command", [], 2, r"^quorvane-save: a command is needed: show, export, apply, set, check, move, member, list, diff", None),
    Case("an unknown --game", ["show", "{save}", "--game", "green"], 2, r"^quorvane-save: ", SAME),
    # Files the game sees no save in are refused in one line and left as they were.
    *[Case(f"{command} on {kind}", [command, "{folder}/x.sav"] + extra, UNREADABLE,
           rf"^quorvane-save: SAVE=.*x\.sav refused: allowed {allowed}", SAME,
           first=[["make", "{folder}/x.sav", kind]], target="{folder}/x.sav")
      for kind, allowed in [("noise", r"a save of Pokemon Red, Blue or Yellow \(the game sees no save in this file"),
                            ("blank", r"a save of a game \(this file is blank: no game was saved into it yet\)"),
                            ("png", r"a save of Pokemon Red, Blue or Yellow \(the game sees no save in this file")]
      for command, extra in [("show", []), ("set", ["trainer.money=5"])]],
    # A save whose checksum the game refuses: said first; written only when asked, and then the game takes it.
    Case("show of a save the game refuses for its checksum", ["show", "{save}"], 0,
         r"\Aquorvane-save: warning: the game refuses .*save\.sav \(its checksum does not match its data",
         SAME, first=[["flip", "{save}", "2700"]]),
    Case("set into a save the game refuses for its checksum", ["set", "{save}", "trainer.money=5"], UNSAFE_TO_WRITE,
         r"refused: allowed a save the game takes .*give --fix-checksum to write anyway", SAME,
         first=[["flip", "{save}", "2700"]]),
    Case("set --fix-checksum into a save the game refuses for its checksum",
         ["--fix-checksum", "set", "{save}", "trainer.money=5"], 0, r"^trainer\.money: 3000 -> 5$",
         {MONEY: b"\x00\x00\x05"}, first=[["flip", "{save}", "2700"]]),
]


def not_a_save(kind):
    """Bytes the game sees no save in: noise, an emulator's blank file, a PNG.
    The noise is drawn until no end mark falls into the player's name."""
    if kind == "blank":
        return b"\xff" * 32768
    for seed in range(100):
        rng = random.Random(seed)
        if kind == "noise":
            data = bytes(rng.randrange(256) for _ in range(32768))
        else:
            pixels = bytes(rng.randrange(256) for _ in range(20000))
            def chunk(tag, body):
                return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))
            data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 100, 50, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(pixels, 0)[:20000]) + chunk(b"IEND", b""))
        if 0x50 not in data[0x2598:0x25A3]:
            return data
    raise AssertionError("no seed gives a file without an end mark in the player's name")


def run(args):
    return subprocess.run([PROGRAM] + args, capture_output=True, text=True)


def prepare(case, folder, save, holders):
    subprocess.run([MAKE_SAVE, save, case.variant], check=True)
    for step in case.first:
        step = [a.format(save=save, folder=folder) for a in step]
        if step[0] == "hold":
            # A program that keeps the save open, as an emulator running the game does.
            with open(step[1], "rb") as held:
                holders.append(subprocess.Popen(["sleep", "60"], stdin=held))
        elif step[0] == "save":
            subprocess.run([MAKE_SAVE, step[1], step[2]], check=True)
        elif step[0] == "copy":
            with open(step[1], "rb") as src, open(step[2], "wb") as dst:
                dst.write(src.read())
        elif step[0] == "make":
            with open(step[1], "wb") as out:
                out.write(not_a_save(step[2]))
        elif step[0] == "flip":
            with open(step[1], "r+b") as out:
                out.seek(int(step[2], 16))
                byte = out.read(1)[0]
                out.seek(int(step[2], 16))
                out.write(bytes([byte ^ 1]))
        elif step[0] == "poke":
            # Bytes put in by hand, with the main checksum made anew, so that the game takes them.
            with open(step[1], "r+b") as out:
                data = bytearray(out.read())
                offset, given = int(step[2], 16), bytes.fromhex(step[3])
                data[offset:offset + len(given)] = given
                data[MAIN_CHECKSUM] = 255 - sum(data[MAIN_CHECKSUMMED:MAIN_CHECKSUM]) % 256
                out.seek(0)
                out.write(data)
        elif step[0] == "edit":
            # One value of a document put in as a player would, by its key ("party.1.level").
            with open(step[1]) as source:
                document = json.load(source)
            *path, last = step[2].split(".")
            node = document
            for part in path:
                node = node[int(part) - 1] if isinstance(node, list) else node[part]
            node[last] = json.loads(step[3])
            with open(step[1], "w") as out:
                json.dump(document, out, indent=2)
        elif step[0] == "same":
            if open(step[1], "rb").read() != open(step[2], "rb").read():
                raise AssertionError(f"{step[1]} is not byte for byte {step[2]}")
        elif step[0] == "write":
            with open(step[1], "w") as out:
                out.write(step[2])
        elif step[0] == "poke":
            with open(step[1], "r+b") as out:
                out.seek(int(step[2], 16))
                out.write(bytes.fromhex(step[3]))
                out.seek(MAIN_DATA)
                data = out.read(MAIN_CHECKSUM - MAIN_DATA)
                out.write(bytes([~sum(data) & 0xFF]))
        elif step[0] == "forget-languages":
            # As on a machine where no language was ever said for the save.
            memory = os.path.join(os.environ["XDG_DATA_HOME"], "quorvane", "languages")
            if os.path.exists(memory):
                os.remove(memory)
        elif step[0] == "link":
            os.link(step[1], step[2])
        elif step[0] == "rename":
            os.rename(step[1], step[2])
        elif step[0] == "clock":
            # The time now as restore --before takes it, for the invocation's {clock}.
            with open(os.path.join(folder, "clock"), "w") as out:
                out.write(datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S.%f"))
        elif step[0] == "tear":
            subprocess.run([TEAR_SAVE, step[1]], check=True)
        else:
            done = run(step)
            if done.returncode != 0:
                raise AssertionError(f"{' '.join(step)} failed: {done.stderr.strip()}")


def judge(case, folder, holders):
    save = os.path.join(folder, "save.sav")
    prepare(case, folder, save, holders)
    target = case.target.format(save=save, folder=folder)
    before = open(target, "rb").read() if os.path.exists(target) else None
    # The backups kept by now, newest first, by their names.
    names = sorted((os.path.basename(p) for p in glob.glob(os.path.join(folder, "data", "quorvane", "backups", "*", "*Z*.sav"))
                    if re.fullmatch(r"[\dT.-]+Z(-torn)?\.sav", os.path.basename(p))), reverse=True)
    backups = {f"backup{i + 1}": name for i, name in enumerate(names)}
    backups.update({f"backup{i + 1}stem": name[:-len(".sav")] for i, name in enumerate(names)})
    backups.update({f"torn{i + 1}": name for i, name in enumerate(n for n in names if n.endswith("-torn.sav"))})
    clock = os.path.join(folder, "clock")
    if os.path.exists(clock):
        backups["clock"] = open(clock).read()
    args = [a.format(save=save, folder=folder, **backups) for a in case.args]
    case.line = case.line.replace("{backup2}", re.escape(backups.get("backup2", "?")))
    done = run(args)
    problems = []
    if done.returncode != case.status:
        problems.append(f"exit status {done.returncode}, not {case.status}")
    printed = done.stdout if case.stream == "stdout" else done.stderr
    if not re.search(case.line, printed, re.MULTILINE):
        problems.append(f"no line like {case.line!r} on {case.stream}:\n{printed}")
    # check's findings and diff's differences are answered on standard output; a refusal is one line.
    refused = case.status not in (DONE, DIFFER, GAME_REFUSES)
    if refused and len(done.stderr.strip().splitlines()) != 1:
        problems.append(f"not one line on stderr:\n{done.stderr}")
    if refused and done.stdout:
        problems.append(f"stdout holds {done.stdout!r}")
    if case.after is None:
        return problems
    after = open(target, "rb").read()
    if case.after == SAME:
        if after != before:
            problems.append("the save changed")
    elif isinstance(case.after, str):
        if after != open(case.after.format(folder=folder), "rb").read():
            problems.append(f"the save is not byte for byte {case.after}")
    else:
        for offset, expected in case.after.items():
            if after[offset:offset + len(expected)] != expected:
                problems.append(f"at {offset:#06x}: {after[offset:offset + len(expected)].hex()} not {expected.hex()}")
        if case.status == 0 and run(["check", target]).returncode != 0:
            problems.append("the game would not take the save as it is")
    if case.holds:
        problems += case.holds(before, after)
    return problems


def main(cases=CASES):
    passed = failed = 0
    for case in cases:
        with tempfile.TemporaryDirectory() as folder:
            # Each case keeps its backups in its own scratch folder, never the real home.
            os.environ["XDG_DATA_HOME"] = os.path.join(folder, "data")
            holders = []
            try:
                problems = judge(case, folder, holders)
            except AssertionError as e:
                problems = [str(e)]
            finally:
                for holder in holders:
                    holder.kill()
                    holder.wait()
        if problems:
            failed += 1
            print(f"FAIL {case.name}: " + "\n  ".join(problems))
        else:
            passed += 1
            print(f"ok   {case.name}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
