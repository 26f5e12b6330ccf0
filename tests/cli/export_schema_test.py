#!/usr/bin/env python3
"""The export of each kind of save holds to docs/quorvane-save.schema.json:
sound saves of each variant, of every language's games among them, and a
save of noise, whose odd bytes the
document must still carry (names with codes, items and species that are
none, money that is not decimal); all of them exported at once into a
folder, each as its own export.

usage: export_schema_test.py QUORVANE_SAVE MAKE_SOUND_SAVE MAKE_NOISE_SAVE SCHEMA
"""
import json
import subprocess
import sys
import tempfile

import jsonschema

program, make_sound, make_noise, schema_path = sys.argv[1:5]
schema = json.load(open(schema_path))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)

passed = failed = 0
with tempfile.TemporaryDirectory() as folder:
    saves = {}
    for variant in ["sound", "short", "boxes", "yellow", "unknown-game", "french", "german", "spanish", "italian", "japanese",
                    "japanese-yellow"]:
        saves[variant] = f"{folder}/{variant}.sav"
        subprocess.run([make_sound, saves[variant], variant], check=True)
    saves["noise"] = f"{folder}/noise.sav"
    subprocess.run([make_noise, saves["noise"]], check=True)
    # An end mark in the player's name, so that the game sees a save in the noise.
    with open(saves["noise"], "r+b") as noise:
        noise.seek(0x2598 + 3)
        noise.write(b"\x50")
    for name, save in saves.items():
        done = subprocess.run([program, "export", save], capture_output=True, text=True, check=True)
        errors = sorted(validator.iter_errors(json.loads(done.stdout)), key=lambda e: list(e.path))
        if errors:
            failed += 1
            print(f"FAIL {name}: " + "\n  ".join(f"{list(e.path)}: {e.message}" for e in errors[:5]))
        else:
            passed += 1
            print(f"ok   {name}")
    # Every save at once into a folder: each document named as its save, the same as its own export.
    documents = f"{folder}/documents"
    subprocess.run(["mkdir", documents], check=True)
    subprocess.run([program, "export", *saves.values(), "-o", documents], capture_output=True, check=True)
    for name, save in saves.items():
        alone = subprocess.run([program, "export", save], capture_output=True, text=True, check=True).stdout
        with open(f"{documents}/{name}.json") as document:
            if document.read() == alone:
                passed += 1
                print(f"ok   {name} exported into a folder beside the others")
            else:
                failed += 1
                print(f"FAIL {name} exported into a folder is not its own export")
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
