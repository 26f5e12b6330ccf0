#!/usr/bin/env python3
"""Two saves on a FAT memory card, a write of one torn, the card plugged in
again: quorvane-save never takes one save for the other.

FAT gives a file its inode number anew at each mount, and through FUSE in
the order files are looked up in. So once the card is mounted again, the
save looked up first (blue.sav) gets the number the torn one (red.sav) had,
which the note of the torn write names. The torn save must still be the
one reported, restore of either must write only its own bytes, and each
must list its own backups. The card is a FAT image made by mkfs.vfat and
mounted through fusefat, as a kernel without vfat needs.

usage: fat_card_test.py QUORVANE_SAVE MAKE_SOUND_SAVE TEAR_SAVE
Exit status 77 (skipped) where FUSE cannot be used at all: no /dev/fuse, or
one this user may not open.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from exit_statuses import UNREADABLE

PROGRAM, MAKE_SAVE, TEAR_SAVE = sys.argv[1:4]
SKIPPED = 77
# mkfs.vfat lies in /usr/sbin, on no user's PATH but root's.
MKFS = shutil.which("mkfs.vfat") or shutil.which("mkfs.vfat", path="/usr/sbin:/sbin") or "mkfs.vfat"
# FUSE 2's tool, or FUSE 3's where that stands in for it.
FUSERMOUNT = "fusermount" if shutil.which("fusermount") or not shutil.which("fusermount3") else "fusermount3"


def fuse_unavailable():
    """Why FUSE cannot be used here, or None."""
    try:
        os.close(os.open("/dev/fuse", os.O_RDWR))
    except OSError as e:
        return f"/dev/fuse cannot be opened ({e.strerror})"
    return None


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True)


def succeeded(*args):
    done = run(*args)
    if done.returncode != 0:
        raise AssertionError(f"quorvane-save {' '.join(args)} failed: {done.stderr.strip()}")
    return done


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Card:
    """A FAT image mounted through fusefat at a folder of its own."""

    def __init__(self, folder):
        self.image = os.path.join(folder, "card.img")
        self.mount = os.path.join(folder, "card")
        os.mkdir(self.mount)
        with open(self.image, "wb") as f:
            f.truncate(4 * 1024 * 1024)
        subprocess.run([MKFS, self.image], check=True, capture_output=True)

    def plug_in(self):
        subprocess.run(["fusefat", "-o", "rw+", self.image, self.mount], check=True, capture_output=True)
        if not os.path.ismount(self.mount):
            raise AssertionError("fusefat did not mount the card")

    def unplug(self, lazily=False):
        subprocess.run([FUSERMOUNT, "-u", *(["-z"] if lazily else []), self.mount], check=not lazily,
                       capture_output=True)

    def path(self, name):
        return os.path.join(self.mount, name)


def another_players(save):
    """The save made the game of GARY, ID 4242, its main checksum the game's again."""
    data = bytearray(save)
    gary = bytes([0x86, 0x80, 0x91, 0x98, 0x50])
    data[0x2598:0x2598 + len(gary)] = gary
    data[0x2605:0x2607] = (4242).to_bytes(2, "big")
    data[0x3523] = 255 - sum(data[0x2598:0x3523]) % 256
    return bytes(data)


def backups_listed(save):
    """(name, verdict, what it holds) of each backup `backups` lists for save."""
    done = succeeded("backups", save)
    return re.findall(r"^\d+  (\S+)  ([^\n]*)\n   ([^\n]*)$", done.stdout, re.MULTILINE)


def check(card, data):
    red, blue = card.path("red.sav"), card.path("blue.sav")
    subprocess.run([MAKE_SAVE, red], check=True)
    # Blue is another player's game, never written by quorvane-save before
    # the card is plugged in again: it has no backups yet.
    blue_before = another_players(read(red))
    with open(blue, "wb") as f:
        f.write(blue_before)
    succeeded("set", red, "trainer.money=5")
    red_before = read(red)
    subprocess.run([TEAR_SAVE, red], check=True)
    red_torn = read(red)
    assert red_torn != red_before, "the write of red.sav was not torn"

    notes = [os.path.basename(p) for p in glob.glob(os.path.join(data, "quorvane", "backups", "*", "*.under-way.*"))]
    assert len(notes) == 1, f"one note of the torn write, not {notes}"
    noted = tuple(int(n) for n in notes[0].split(".")[3:5])

    card.unplug()
    card.plug_in()
    # Blue looked up first takes the first number the mount gives out: the one
    # red.sav had when its write was torn.
    seen = os.stat(blue)
    if (seen.st_dev, seen.st_ino) != noted:
        raise AssertionError(f"blue.sav did not get the device and inode the note names ({seen.st_dev}, "
                             f"{seen.st_ino} not {noted}): the card does not show the fault")
    os.stat(red)
    problems = []

    def expect(what, ok):
        if not ok:
            problems.append(what)

    shown = succeeded("show", blue)
    expect(f"show blue.sav warns of no torn write: {shown.stderr!r}", "did not finish" not in shown.stderr)
    shown = succeeded("show", red)
    expect(f"show red.sav warns of its torn write: {shown.stderr!r}", "did not finish" in shown.stderr)
    done = run("backups", blue)
    expect(f"backups blue.sav lists none before blue is written: {done.stdout!r}", done.stdout == "")
    # What the warning would have advised: with no backup of its own, blue is left as it is.
    done = run("restore", blue)
    expect(f"restore blue.sav before any write of it is refused: {done.stderr!r}",
           done.returncode == UNREADABLE and "none is kept for it" in done.stderr)
    expect("restore blue.sav before any write of it leaves it as it was", read(blue) == blue_before)

    # The first write of blue.sav keeps blue's bytes under blue.
    succeeded("set", blue, "trainer.money=7")
    blue_list, red_list = backups_listed(blue), backups_listed(red)
    expect(f"backups blue.sav lists blue's one backup, GARY's: {blue_list}",
           len(blue_list) == 1 and blue_list[0][1] == "the game takes it" and blue_list[0][2].startswith("GARY,"))
    expect(f"backups red.sav lists red's two backups, ASH's: {red_list}",
           len(red_list) == 2 and all(b[2].startswith("ASH,") for b in red_list))
    shown = succeeded("show", red)
    expect(f"red.sav still warns of its torn write: {shown.stderr!r}", "did not finish" in shown.stderr)

    # restore blue.sav: its own backup, never red's bytes, and its own
    # bytes kept under blue.
    done = run("restore", blue)
    expect(f"restore blue.sav succeeds: {done.stderr!r}", done.returncode == 0)
    expect("restore blue.sav writes blue's own backup", read(blue) == blue_before)
    expect("restore blue.sav leaves red.sav torn as it was", read(red) == red_torn)
    blue_list, red_list = backups_listed(blue), backups_listed(red)
    expect(f"blue's bytes are kept under blue.sav: {blue_list}",
           len(blue_list) == 2 and all(b[2].startswith("GARY,") for b in blue_list))
    expect(f"nothing of blue's is kept under red.sav: {red_list}",
           len(red_list) == 2 and all(b[2].startswith("ASH,") for b in red_list))
    shown = succeeded("show", red)
    expect(f"red.sav still warns of its torn write: {shown.stderr!r}", "did not finish" in shown.stderr)

    # restore red.sav: the bytes from before its torn write, never blue's.
    done = run("restore", red)
    expect(f"restore red.sav succeeds: {done.stderr!r}", done.returncode == 0)
    expect("restore red.sav writes the bytes from before its torn write", read(red) == red_before)
    expect("restore red.sav leaves blue.sav as it was", read(blue) == blue_before)
    blue_list, red_list = backups_listed(blue), backups_listed(red)
    expect(f"backups blue.sav still lists blue's alone: {blue_list}",
           len(blue_list) == 2 and all(b[2].startswith("GARY,") for b in blue_list))
    expect(f"backups red.sav lists red's alone, the torn bytes among them: {red_list}",
           len(red_list) == 3 and all(b[2].startswith("ASH,") for b in red_list) and "torn" in red_list[0][1])
    return problems


def main():
    for tool in ("fusefat", MKFS, FUSERMOUNT):
        if not shutil.which(tool):
            print(f"FAIL {tool} is missing: scripts/install-deps.sh installs it")
            return 1
    why = fuse_unavailable()
    if why:
        print(f"SKIP FUSE cannot be used here: {why}")
        return SKIPPED
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        os.environ["XDG_DATA_HOME"] = data
        card = Card(folder)
        card.plug_in()
        try:
            problems = check(card, data)
        except AssertionError as e:
            problems = [str(e)]
        finally:
            if os.path.ismount(card.mount):
                card.unplug(lazily=True)
    for problem in problems:
        print(f"FAIL {problem}")
    if not problems:
        print("ok   two saves on a FAT card plugged in again: neither is taken for the other")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
