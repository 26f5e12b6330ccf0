#!/usr/bin/env python3
"""The map's table of who may include whom, held against the code.

docs/code-map.md lists each folder of the product with the folders it may
include ("`save/`, `game/`, `file/`", and "Qt" where Qt's headers may be
included). Every #include "FOLDER/..." of a file in a folder of the table
must name an allowed folder, and only folders allowed Qt include <Q...>.

usage: include_map_test.py ROOT    the tree whose map and code to hold together
       include_map_test.py --self-test
           a fixture tree with one include the map does not allow must fail,
           and the same tree without it must pass
"""
import os
import re
import sys
import tempfile

ROW = re.compile(r"^\|\s*`(\w+)/`\s*\|[^|]*\|([^|]*)\|")
FOLDER = re.compile(r"`(\w+)/`")
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"(\w+)/')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<Qt?[A-Z]\w*")


def allowed_includes(root):
    """folder -> (folders it may include, whether it may include Qt)."""
    table = {}
    with open(os.path.join(root, "docs", "code-map.md"), encoding="utf-8") as text:
        for line in text:
            row = ROW.match(line)
            if row:
                table[row.group(1)] = (set(FOLDER.findall(row.group(2))), "Qt" in row.group(2))
    return table


def violations(root):
    table = allowed_includes(root)
    if not table:
        return ["docs/code-map.md has no table of who may include whom"]
    found = []
    for folder, (allowed, qt) in sorted(table.items()):
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        where = f"{os.path.relpath(path, root)}:{number}"
                        included = PROJECT_INCLUDE.match(line)
                        if included and included.group(1) in table and included.group(1) not in allowed:
                            found.append(f"{where}: {folder}/ may not include {included.group(1)}/")
                        if QT_INCLUDE.match(line) and not qt:
                            found.append(f"{where}: {folder}/ may not include Qt")
    return found


def self_test():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))
        for folder in ("game", "save", "pc"):
            os.makedirs(os.path.join(root, folder))
        with open(os.path.join(root, "docs", "code-map.md"), "w", encoding="utf-8") as out:
            out.write("| folder | owns | may include | library |\n| --- | --- | --- | --- |\n"
                      "| `game/` | data | `game/` | m |\n| `save/` | the save | `save/`, `game/` | m |\n"
                      "| `pc/` | a window | `pc/`, `save/`, Qt | p |\n")
        with open(os.path.join(root, "save", "Doc.h"), "w") as out:
            out.write('#include "game/Table.h"\n#include "save/Other.h"\n')
        with open(os.path.join(root, "pc", "Page.cpp"), "w") as out:
            out.write('#include <QWidget>\n#include "save/Doc.h"\n')
        clean = violations(root)
        with open(os.path.join(root, "game", "Table.h"), "w") as out:
            out.write('#include "save/Doc.h"\n#include <QString>\n')
        broken = violations(root)
    expected = ["game/Table.h:1: game/ may not include save/", "game/Table.h:2: game/ may not include Qt"]
    if clean or broken != expected:
        print(f"self-test failed: a sound tree gave {clean}, a broken one {broken}")
        return 1
    print("1 passed, 0 failed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = violations(argv[1])
    for line in found:
        print(line)
    print(f"{0 if found else 1} passed, {1 if found else 0} failed")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
