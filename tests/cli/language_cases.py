#!/usr/bin/env python3
"""quorvane-save run whole on saves of the games of every language, one row
of the table a case, as cli_cases.py runs its own: a French, German,
Spanish, Italian and Japanese save (variants of make_sound_save, laid out
from the facts) shown, exported, edited and written, each written save held
to its checksums as the games of its layout compute them.

Names in the games' codes are written out here byte by byte from the
character maps: in the French and German games 0xBC is é and 0xC0 to 0xC5
Ä Ö Ü ä ö ü; in the Spanish and Italian games 0xBE is À, 0xCA Ñ, 0xCB Ò,
0xCE Ú; in the Japanese ones each kana is one byte, a voiced one too.

usage: language_cases.py QUORVANE_SAVE MAKE_SOUND_SAVE TEAR_SAVE
"""
import sys

import cli_cases
from exit_statuses import DIFFER, REFUSED
from cli_cases import BAG, Case, MOVES, PARTY_COUNT, PARTY_NICKNAMES, SAME, SPECIES, TYPES, party

END = 0x50


def complement(data):
    """What the games store over data: 255 minus its sum, mod 256."""
    return 255 - sum(data) % 256


def international_sums(before, after):
    """The international games' layout: the main data 0x2598..0x3522
    summed at 0x3523; in each bank the all-boxes sum of its 6 boxes of
    0x462 bytes after them, then one sum a box."""
    problems = []
    if after[0x3523] != complement(after[0x2598:0x3523]):
        problems.append(f"main checksum {after[0x3523]:#04x}, not {complement(after[0x2598:0x3523]):#04x}")
    for bank in (0x4000, 0x6000):
        boxes = after[bank:bank + 6 * 0x462]
        if after[bank + 0x1A4C] != complement(boxes):
            problems.append(f"bank checksum at {bank + 0x1A4C:#06x} {after[bank + 0x1A4C]:#04x}")
        for k in range(6):
            if after[bank + 0x1A4D + k] != complement(boxes[0x462 * k:0x462 * (k + 1)]):
                problems.append(f"box checksum at {bank + 0x1A4D + k:#06x}")
    return problems


def japanese_sums(before, after):
    """The Japanese games' layout: the main data 0x2598..0x3593
    summed at 0x3594; after the 4 boxes of 1382 bytes of each bank one
    byte, which the game writes over the boxes and its own old byte:
    255 - (boxes + old) mod 256, once each time it writes the bank."""
    problems = []
    if after[0x3594] != complement(after[0x2598:0x3594]):
        problems.append(f"main checksum {after[0x3594]:#04x}, not {complement(after[0x2598:0x3594]):#04x}")
    for bank, byte in ((0x4000, 0x5598), (0x6000, 0x7598)):
        written = after[bank:byte] != before[bank:byte]
        expected = complement(after[bank:byte] + before[byte:byte + 1]) if written else before[byte]
        if after[byte] != expected:
            problems.append(f"bank byte at {byte:#06x} {after[byte]:#04x}, not {expected:#04x}")
    return problems


def kana(*codes):
    """A Japanese name slot: its codes, then the end mark to 6 bytes."""
    return bytes(codes) + bytes([END] * (6 - len(codes)))


def international(*codes):
    """An international name slot: its codes, then the end mark to 11 bytes."""
    return bytes(codes) + bytes([END] * (11 - len(codes)))


KAEFER = international(0x8A, 0xC0, 0x85, 0x84, 0x91)  # KÄFER
SATOSHI = kana(0x8A, 0x93, 0x8B)  # サトシ
FUSHIGIDANE = kana(0x9B, 0x8B, 0x06, 0x0F, 0x97)  # フシギダネ
PIKACHU = kana(0x41, 0x85, 0x90, 0xAE, 0x82)  # ピカチュウ

# The Japanese layout: the party at 0x2ED5, 8 boxes of 30 in blocks of 1382
# bytes (count, 31 species, 30 records of 33, OT names and nicknames of 6),
# box 1 the current one, box 8 the last of bank 3.
J_MONEY, J_BAG, J_PC_ITEMS, J_DEX_OWNED, J_DEX_SEEN = 0x25EE, 0x25C4, 0x27DC, 0x259E, 0x25B1
J_PARTY_COUNT, J_PARTY_RECORD, J_PARTY_NICKNAMES = 0x2ED5, 0x2EDD, 0x3009
J_DAYCARE_IN_USE, J_PIKACHU_HAPPINESS = 0x2CA7, 0x2712
J_CURRENT_BOX, J_BOX_8 = 0x302D, 0x7032
J_RECORDS, J_OT_NAMES, J_NICKNAMES = 0x020, 0x3FE, 0x4B2
J_HOLDS = r"サトシ, play time 3:25:40; party: フシギダネ 5, ピカチュウ 5"


def j_party(slot, field):
    return J_PARTY_RECORD + 44 * (slot - 1) + field


def j_box_8(slot, field):
    return J_BOX_8 + J_RECORDS + 33 * (slot - 1) + field


# The PIKACHU the game makes at level 5: HP 18, box level 5, ELECTRIC twice,
# catch rate 190, THUNDERSHOCK and GROWL with full PP, OT ID 0x1234,
# experience 125 (medium fast).
NEW_PIKACHU = {0: b"\x54", 1: b"\x00\x12", 3: b"\x05", 5: b"\x17\x17\xbe", 8: bytes([84, 45, 0, 0]),
               12: b"\x12\x34", 14: b"\x00\x00\x7d", 29: bytes([30, 40, 0, 0])}
PIKACHU_IN_BOX_8 = ["set", "{save}", "boxes.8.30.species=ピカチュウ", "boxes.8.30.level=5"]


def j_case(name, args, status, line, after, variant="japanese", **rest):
    """A case on a Japanese save; one that writes given bytes holds it to the Japanese games' sums."""
    return Case(name, args, status, line, after, variant, holds=japanese_sums if isinstance(after, dict) else None, **rest)


def i_case(name, args, status, line, after, variant, first=(), **rest):
    """A case that writes given bytes into an international save, held to those games' sums."""
    return Case(name, args, status, line, after, variant, first, holds=international_sums, **rest)


CASES = [
    # German: a nickname with Ä, the species by its German name, both names taken.
    Case("a German save is said German", ["show", "{save}"], 0, r"^Pokemon Red or Blue \(German\): ", SAME, "german",
         stream="stdout"),
    Case("show of a German save prints Ä and the German species", ["show", "{save}"], 0,
         r"^\s+1\s+BISASAM\s+PFLANZE/GIFT\s+KÄFER\s+5\s+19/19\s+-\s+TACKLE, HEULER$", SAME, "german", stream="stdout"),
    Case("export of a German save says its language", ["export", "{save}"], 0, r'^  "language": "de",$', SAME, "german",
         stream="stdout"),
    Case("export of a German save writes Ä", ["export", "{save}"], 0, r'^      "nickname": "KÄFER",$', SAME, "german",
         stream="stdout"),
    i_case("a nickname with Ä written as the German games' bytes", ["--language", "de", "set", "{save}",
                                                                     "party.1.nickname=KÄFER"], 0,
           r"^party\.1\.nickname: BULBA -> KÄFER$", {PARTY_NICKNAMES: KAEFER}, "sound"),
    *[i_case(f"species={given} takes on a German save", ["set", "{save}", f"party.1.species={given}"], 0,
             r"^party\.1\.species: BISASAM -> GLURAK$",
             {PARTY_COUNT: b"\x01\xb4\xff", party(1, SPECIES): b"\xb4", party(1, TYPES): b"\x14\x02"}, "german")
      for given in ("GLURAK", "CHARIZARD", "glurak")],
    i_case("a German nickname changed", ["set", "{save}", "party.1.nickname=MÜLLER"], 0,
           r"^party\.1\.nickname: KÄFER -> MÜLLER$", {PARTY_NICKNAMES: international(0x8C, 0xC2, 0x8B, 0x8B, 0x84, 0x91)},
           "german"),
    Case("a letter the German naming screen lacks is information", ["check", "{save}"], 0,
         r"^party\.1\.nickname: holds ß, which the naming screen of the German games does not offer; the game shows and "
         r"keeps it \(information\)$", SAME, "german", [["set", "{save}", "party.1.nickname=KÄßE"]], stream="stdout"),
    Case("a letter the naming screen lacks in a language guessed says the guess", ["check", "{save}"], 0,
         r"^quorvane-save: \S+save\.sav was read as a save of the English games, guessed from its names; --language sets "
         r"it$", SAME, "sound", [["poke", "{save}", f"{PARTY_NICKNAMES:x}", "81ba81ba50"]]),
    Case("a letter the German games lack is refused by name", ["set", "{save}", "party.1.nickname=PIÑA"], REFUSED,
         r"^quorvane-save: party\.1\.nickname=PIÑA refused: allowed 1 to 10 characters of the games' characters \(the "
         r"German games' names hold no Ñ\), or a code as <0xNN>$", SAME, "german"),
    Case("the German species list", ["list", "species", "--language", "de"], 0, r"^\s*6\s+GLURAK\s+0xB4\s+45$", None,
         stream="stdout"),
    Case("diff of a German save names the change in German letters", ["diff", "{save}"], 1,
         r"^party\.1\.nickname: KÄFER -> MÜLLER$", SAME, "german", [["set", "{save}", "party.1.nickname=MÜLLER"]],
         stream="stdout"),
    # A member between two games of one family keeps its bytes: KÄFER is KÄFER in a French save.
    i_case("a German member into a French save keeps its name's bytes",
           ["member", "import", "{folder}/french.sav", "party.3", "{folder}/m.pkm"], 0, r"put into party\.3",
           {PARTY_COUNT: b"\x03\x99\x99\x99\xff", PARTY_NICKNAMES + 22: KAEFER}, "german",
           [["save", "{folder}/french.sav", "french"], ["member", "export", "{save}", "party.1", "{folder}/m.pkm"]],
           target="{folder}/french.sav"),
    # French: é is 0xBC, a species' French name tells the language.
    Case("a French save is said French", ["show", "{save}"], 0,
         r"^\s+2\s+BULBIZARRE\s+PLANTE/POISON\s+Bébé\s+5\s+19/19", SAME, "french", stream="stdout"),
    i_case("a French nickname with é", ["set", "{save}", "party.2.nickname=Pépé"], 0, r"^party\.2\.nickname: Bébé -> Pépé$",
           {PARTY_NICKNAMES + 11: international(0x8F, 0xBC, 0xAF, 0xBC)}, "french"),
    Case("É, which the French games lack", ["set", "{save}", "party.2.nickname=Élan"], REFUSED,
         r"\(the French games' names hold no É\), or a code as <0xNN>$", SAME, "french"),
    i_case("an item by its French name", ["set", "{save}", "bag.SUPER BONBON=3"], 0, r"^bag\.SUPER BONBON: \(none\) -> 3$",
           {BAG: b"\x02\x14\x05\x28\x03\xff"}, "french"),
    Case("the French item list", ["list", "items", "--language", "fr"], 0, r"^0x28\s+SUPER BONBON$", None, stream="stdout"),
    # Spanish: Ñ and Ú, which no French or German map holds where the Spanish one does.
    # A save of ASH and GARY may be English, German or Spanish: é is 0xBA to the English games, 0xBC to the others.
    Case("é into a save whose language is a guess", ["set", "{save}", "party.1.nickname=Llamé", "trainer.rival=Andrés"],
         REFUSED, r"^quorvane-save: trainer\.rival=Andrés refused: allowed 1 to 7 characters of the games' characters "
         r"\(the save's names do not tell whether it is of the English, German or Spanish games, which write é in different "
         r"bytes: --language en, de or es says which\), or a code as <0xNN>$", SAME),
    i_case("é into a save said Spanish once before", ["set", "{save}", "party.1.nickname=Llamé", "trainer.rival=Andrés"], 0,
           r"^trainer\.rival: GARY -> Andrés$",
           {PARTY_NICKNAMES: international(0x8B, 0xAB, 0xA0, 0xAC, 0xBC),
            0x25F6: international(0x80, 0xAD, 0xA3, 0xB1, 0xBC, 0xB2)[:7]},
           "sound", [["--language", "es", "show", "{save}"]]),
    i_case("a decomposed é as a composed one", ["--language", "fr", "set", "{save}", "party.1.nickname=Le\u0301o"], 0,
           r"^party\.1\.nickname: BULBA -> Léo$", {PARTY_NICKNAMES: international(0x8B, 0xBC, 0xAE)}, "sound"),
    # ASH and GARY are the English, German and Spanish games' own names, Ñ and Ú no English, French or German letters.
    Case("a Spanish save is said Spanish by its names", ["show", "{save}"], 0, r"^Pokemon Red or Blue \(Spanish\): ", SAME,
         "spanish", stream="stdout"),
    Case("show of a Spanish save prints Ñ and Ú", ["show", "{save}"], 0, r"^\s+1\s+BULBASAUR\s+PLANTA/VENENO\s+ÑANDÚ\s+5",
         SAME, "spanish", stream="stdout"),
    i_case("a Spanish nickname with Ñ", ["set", "{save}", "party.1.nickname=PIÑATA"], 0,
           r"^party\.1\.nickname: ÑANDÚ -> PIÑATA$", {PARTY_NICKNAMES: international(0x8F, 0x88, 0xCA, 0x80, 0x93, 0x80)},
           "spanish"),
    i_case("a move by its Spanish name", ["set", "{save}", "party.1.moves.2=SURF"], 0, r"^party\.1\.moves\.2: GRUñIDO -> SURF$",
           {party(1, MOVES): bytes([33, 57, 0, 0])}, "spanish"),
    Case("--language es is exported", ["--language", "es", "export", "{save}"], 0, r'^  "language": "es",$', SAME,
         "spanish", stream="stdout"),
    # Italian: its map is the Spanish one and its species the English ones; only --language tells it.
    Case("an Italian save read as English", ["show", "{save}"], 0, r"^\s+1\s+BULBASAUR\s+GRASS/POISON\s+CITT<'t>\s+5",
         SAME, "italian", stream="stdout"),
    Case("an Italian save read as Italian", ["--language", "it", "show", "{save}"], 0,
         r"^\s+1\s+BULBASAUR\s+ERBA/VELENO\s+CITTÀ\s+5\s+19/19\s+-\s+AZIONE, RUGGITO$", SAME, "italian", stream="stdout"),
    i_case("an Italian nickname with Ò", ["--language", "it", "set", "{save}", "party.1.nickname=PERÒ"], 0,
           r"^party\.1\.nickname: CITTÀ -> PERÒ$", {PARTY_NICKNAMES: international(0x8F, 0x84, 0x91, 0xCB)}, "italian"),
    # --language is kept for the save: the export's Italian is the save's.
    Case("an Italian export of a save said Italian before", ["apply", "{save}", "{folder}/it.json"], 0,
         r"^quorvane-save: nothing to change", SAME, "italian",
         [["--language", "it", "export", "{save}", "-o", "{folder}/it.json"]]),
    Case("an Italian export read as Italian, the save with it", ["apply", "{save}", "{folder}/it.json"], 0,
         r"^quorvane-save: language=it: the document names things as the Italian games do, and \S+save\.sav is read as "
         r"a save of them \(its names suggested English; --language says otherwise\)\nquorvane-save: nothing to change",
         SAME, "italian", [["--language", "it", "export", "{save}", "-o", "{folder}/it.json"], ["forget-languages"]]),
    i_case("an Italian export's item names and English ones alike", ["apply", "{save}", "{folder}/it.json"], 0,
           r"^bag\.POZIONE: 5 -> 7$", {BAG: b"\x02\x14\x07\x28\x01\xff"}, "italian",
           [["--language", "it", "export", "{save}", "-o", "{folder}/it.json"],
            ["edit", "{folder}/it.json", "bag", '[{{"item": "POZIONE", "count": 7}}, {{"item": "RARE CANDY", "count": 1}}]']]),
    Case("an Italian export into a save --language says is English", ["--language", "en", "apply", "{save}", "{folder}/it.json"],
         REFUSED, r"^quorvane-save: party\.1\.nickname=CITTÀ refused: allowed 1 to 10 characters of the games' characters \(the "
            r"English games' names hold no À\), or a code as <0xNN>$", SAME, "italian",
         [["--language", "it", "export", "{save}", "-o", "{folder}/it.json"]]),
    Case("a document of no language of the games", ["apply", "{save}", "{folder}/x.json"], REFUSED,
         r"^quorvane-save: language=xx refused: allowed en, fr, de, es, it or ja$", SAME, "sound",
         [["write", "{folder}/x.json", '{{"language": "xx"}}']]),
    Case("a Japanese document for an international save", ["apply", "{save}", "{folder}/ja.json"], REFUSED,
         r"^quorvane-save: language=ja refused: allowed en, fr, de, es or it \(\S+save\.sav is laid out as the games of "
         r"those languages lay theirs out\)$", SAME, "sound", [["write", "{folder}/ja.json", '{{"language": "ja"}}']]),
    Case("--language ja for an international save", ["--language", "ja", "show", "{save}"], REFUSED,
         r"^quorvane-save: --language=ja refused: allowed en, fr, de, es or it \(", SAME, "german"),
    Case("an English save read as German", ["--language", "de", "show", "{save}"], 0,
         r"^\s+1\s+BISASAM\s+PFLANZE/GIFT\s+BULBA\s+5", SAME, "sound", stream="stdout"),
    Case("a language the games were not sold in", ["--language", "tlh", "show", "{save}"], 2, r"^quorvane-save: ", SAME),
    # Japanese: 6-byte names of kana, 8 boxes of 30, its own checksums.
    j_case("a Japanese save is said Japanese", ["--language", "ja", "show", "{save}"], 0,
           r"^Pokemon Red, Green or Blue \(Japanese\): \S+\n\nTrainer\s+サトシ, ID 4660$", SAME, stream="stdout"),
    j_case("show of a Japanese save prints kana names", ["show", "{save}"], 0,
           r"^\s+1\s+フシギダネ\s+くさ/どく\s+フシギダネ\s+5\s+19/19\s+-\s+たいあたり, なきごえ$", SAME, stream="stdout"),
    j_case("show of a Japanese save's 8 boxes", ["show", "{save}"], 0, r"^  box      1  2  3  4  5  6  7   8\n  members  0  0  0  "
           r"0  0  0  0  29$", SAME, stream="stdout"),
    j_case("a Japanese save's Day Care and Hall of Fame", ["show", "{save}"], 0,
           r'^Day Care: ピカチュウ \(でんき\) "ピカチュウ", left at level 5\nHall of Fame: entered 1 times, 1 teams kept$',
           SAME, stream="stdout"),
    j_case("--language de for a Japanese save", ["--language", "de", "show", "{save}"], REFUSED,
           r"^quorvane-save: --language=de refused: allowed ja \(\S+save\.sav is laid out as the Japanese games lay their "
           r"saves out\)$", SAME),
    j_case("export of a Japanese save", ["export", "{save}"], 0, r'^  "game": "red/blue",\n  "language": "ja",$', SAME,
           stream="stdout"),
    j_case("a Pikachu into box 8 slot 30", PIKACHU_IN_BOX_8, 0,
           r'^boxes\.8\.30: \(none\) -> ピカチュウ "ピカチュウ" level 5$',
           {J_BOX_8: bytes([30] + [0x99] * 29 + [0x54, 0xFF]), J_BOX_8 + J_NICKNAMES + 6 * 29: PIKACHU,
            J_BOX_8 + J_OT_NAMES + 6 * 29: SATOSHI, **{j_box_8(30, k): v for k, v in NEW_PIKACHU.items()}}),
    j_case("box 8 slot 30 read back", ["show", "{save}", "--box", "8"], 0,
           r"^Box 8: 30 of 30\n(.*\n)+\s+30\s+ピカチュウ\s+でんき\s+ピカチュウ\s+5\s+18\s+-\s+でんきショック, なきごえ$", SAME,
           first=[PIKACHU_IN_BOX_8], stream="stdout"),
    j_case("box 8 slot 30 moved into the party", ["move", "{save}", "boxes.8.30", "party"], 0,
           r'moved ピカチュウ "ピカチュウ" level 5 from boxes\.8\.30 to party\.3: written',
           {J_PARTY_COUNT: b"\x03\x99\x54\x54\xff", J_BOX_8: bytes([29] + [0x99] * 29 + [0xFF]),
            J_PARTY_NICKNAMES + 12: PIKACHU, j_party(3, 0): b"\x54", j_party(3, 33): b"\x05",
            j_party(3, 34): b"\x00\x12\x00\x0a\x00\x08\x00\x0e\x00\x0a"}, first=[PIKACHU_IN_BOX_8]),
    j_case("a name of 6 kana", ["set", "{save}", "trainer.name=サトシサトシ"], REFUSED,
           r"^quorvane-save: trainer\.name=サトシサトシ refused: allowed 1 to 5 characters$", SAME),
    j_case("a name of Latin letters", ["set", "{save}", "party.1.nickname=ABC"], REFUSED,
           r"\(the Japanese games' names hold no A\), or a code as <0xNN>$", SAME),
    j_case("a name of katakana and voiced kana", ["set", "{save}", "party.1.nickname=ガーディ", "trainer.rival=ぐりーん"], 0,
           r"^party\.1\.nickname: フシギダネ -> ガーディ$",
           {J_PARTY_NICKNAMES: kana(0x05, 0xE3, 0x12, 0xB0), 0x25F1: kana(0x28, 0xD8, 0xE3, 0xDE)}),
    j_case("money in a Japanese save", ["set", "{save}", "trainer.money=999999", "trainer.badges=all"], 0,
           r"^trainer\.money: 3000 -> 999999$", {J_MONEY: b"\x99\x99\x99", 0x25F8: b"\xff"}),
    # A Japanese save the game refuses is still read and mended where the Japanese games keep things.
    j_case("a Japanese save the game refuses, mended in its own layout", ["--fix-checksum", "set", "{save}", "trainer.money=2222"],
           0, r"^trainer\.money: 3001 -> 2222$", {J_MONEY: b"\x00\x22\x22"}, first=[["flip", "{save}", f"{J_MONEY + 2:x}"]]),
    j_case("the bag by a Japanese item name", ["set", "{save}", "bag.キズぐすり=10"], 0, r"^bag\.キズぐすり: 5 -> 10$",
           {J_BAG: b"\x01\x14\x0a\xff"}),
    j_case("the PC items by an English item name", ["set", "{save}", "pc_items.POTION=3"], 0,
           r"^pc_items\.キズぐすり: \(none\) -> 3$", {J_PC_ITEMS: b"\x01\x14\x03\xff"}),
    j_case("a Japanese save's whole Pokedex", ["set", "{save}", "pokedex.owned=all"], 0, r"^pokedex\.owned: 1,25 -> 1-151$",
           {J_DEX_OWNED: b"\xff" * 18 + b"\x7f", J_DEX_SEEN: b"\xff" * 18 + b"\x7f"}),
    j_case("a Japanese save's Day Care", ["move", "{save}", "daycare", "party"], 0,
           r'moved ピカチュウ "ピカチュウ" level 5 from daycare to party\.3: written',
           {J_DAYCARE_IN_USE: b"\x00", J_PARTY_COUNT: b"\x03\x99\x54\x54\xff", J_PARTY_NICKNAMES + 12: PIKACHU}),
    j_case("Japanese Yellow's Pikachu", ["set", "{save}", "pikachu.happiness=255"], 0, r"^pikachu\.happiness: 90 -> 255$",
           {J_PIKACHU_HAPPINESS: b"\xff"}, "japanese-yellow"),
    j_case("a Japanese member into another Japanese save keeps its names' bytes",
           ["member", "import", "{folder}/other.sav", "boxes.1.1", "{folder}/m.pkm"], 0, r"put into boxes\.1\.1",
           {J_CURRENT_BOX: b"\x01\x99\xff", J_CURRENT_BOX + J_NICKNAMES: FUSHIGIDANE, J_CURRENT_BOX + J_OT_NAMES: SATOSHI},
           first=[["save", "{folder}/other.sav", "japanese"], ["member", "export", "{save}", "party.1", "{folder}/m.pkm"]],
           target="{folder}/other.sav"),
    # No member crosses between the Japanese games and the others with its names' bytes: BULBIZARRE, the French
    # games' BULBASAUR, becomes フシギダネ; its OT must be given.
    j_case("a French member into a Japanese save without names", ["member", "import", "{save}", "party.3", "{folder}/m.pkm"],
           REFUSED, r"^quorvane-save: FILE=\S+m\.pkm refused: allowed a member whose names this save's games can write: "
           r"it comes from the games of the other languages, whose letters are other bytes here, and the real games trade "
           r"no member across; give its names with --ot-name$", SAME,
           first=[["save", "{folder}/french.sav", "french"], ["member", "export", "{folder}/french.sav", "party.1",
                                                             "{folder}/m.pkm"]]),
    j_case("a French member into a Japanese save, its OT named",
           ["member", "import", "{save}", "party.3", "{folder}/m.pkm", "--ot-name", "サトシ"], 0, r"put into party\.3",
           {J_PARTY_NICKNAMES + 12: FUSHIGIDANE, J_PARTY_COUNT: b"\x03\x99\x54\x99\xff"},
           first=[["save", "{folder}/french.sav", "french"], ["member", "export", "{folder}/french.sav", "party.1",
                                                             "{folder}/m.pkm"]]),
    i_case("a Japanese member into a German save, its names given",
           ["member", "import", "{folder}/de.sav", "party.2", "{folder}/m.pkm", "--nickname", "PIKA", "--ot-name", "SATOSHI"],
           0, r"put into party\.2", {PARTY_NICKNAMES + 11: international(0x8F, 0x88, 0x8A, 0x80)}, "japanese",
           [["save", "{folder}/de.sav", "german"], ["member", "export", "{save}", "party.2", "{folder}/m.pkm"]],
           target="{folder}/de.sav"),
    j_case("check of a Japanese save", ["check", "{save}"], 0, r"takes .* as it is and undoes nothing$", SAME),
    j_case("apply of a Japanese save's own export", ["apply", "{save}", "{folder}/ja.json"], 0,
           r"nothing to change: .* is left as it was$", SAME, first=[["export", "{save}", "-o", "{folder}/ja.json"]]),
    j_case("diff of a Japanese save and its backup", ["diff", "{save}"], 1, r"^trainer\.money: 3000 -> 5$", SAME,
           first=[["set", "{save}", "trainer.money=5"]], stream="stdout"),
    # Two languages name one species, move or item differently: compared by the games' numbers, they are the same.
    Case("diff of a German and a Japanese save lists no species, move or item as changed",
         ["diff", "{save}", "{folder}/ja.sav"], DIFFER,
         r"\A(?![\s\S]*^(?:party\.\d+\.(?:species|types|moves)|bag\.|pc_items\.))[\s\S]*^party\.1\.nickname: KÄFER -> "
         r"フシギダネ$", SAME, "german", [["save", "{folder}/ja.sav", "japanese"]], stream="stdout"),
    Case("diff of a German and a Japanese save says their languages", ["diff", "{save}", "{folder}/ja.sav"], DIFFER,
         r"^quorvane-save: \S+save\.sav is a save of the German games, \S+ja\.sav of the Japanese ones: species, moves, "
         r"items and types are compared by the games' numbers, named as the German games name them$", SAME, "german",
         [["save", "{folder}/ja.sav", "japanese"]]),
    j_case("backups of a Japanese save", ["backups", "{save}"], 0, r"^1  \S+Z\.sav  the game takes it\n   " + J_HOLDS + "$",
           SAME, first=[["set", "{save}", "trainer.money=5"]], stream="stdout"),
    j_case("restore of a Japanese save", ["restore", "{save}"], 0,
           r"^quorvane-save: restored \S+Z\.sav \(" + J_HOLDS + r"\) into ", "{folder}/before.sav",
           first=[["copy", "{save}", "{folder}/before.sav"], ["set", "{save}", "trainer.money=5"]]),
]


if __name__ == "__main__":
    sys.exit(cli_cases.main(CASES))
