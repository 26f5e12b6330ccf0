// The WebAssembly model's binding (web/binding/) under Node: each verb the
// page calls changes the save as the terminal program's same command does,
// byte for byte, and undo and redo give back each step's bytes.
//
// usage: node --no-experimental-fetch binding_test.mjs MODULE_DIR QUORVANE_SAVE MAKE_SOUND_SAVE
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { Scratch } from "./Fixtures.mjs";
import { loadModule } from "./LoadModule.mjs";

const [moduleDir, quorvaneSave, makeSoundSave] = process.argv.slice(2);
let quorvane, scratch;

before(async () => {
  quorvane = await loadModule(moduleDir);
  scratch = new Scratch(makeSoundSave, quorvaneSave);
});
after(() => scratch.remove());

// A document of the module holding a new copy of variant.
function opened(variant) {
  const doc = new quorvane.Document();
  const verdict = JSON.parse(doc.load(scratch.bytes(scratch.save(variant))));
  assert.equal(verdict.taken, true, `the ${variant} fixture loads`);
  return doc;
}

test("a move writes the bytes quorvane-save's move writes", () => {
  const cases = [
    { variant: "pc", from: "party.2", to: "boxes.1.1" },
    { variant: "pc", from: "boxes.3.2", to: "party.4" },
    { variant: "pc", from: "party.1", to: "daycare" },
    { variant: "pc", from: "boxes.4.20", to: "boxes.2.4" },
    { variant: "pc", from: "party.3", to: "party.1" },
  ];
  for (const c of cases) {
    const doc = opened(c.variant);
    const verdict = JSON.parse(doc.move(c.from, c.to));
    assert.deepEqual(verdict, { taken: true, changed: true, landed: c.to }, `${c.from} to ${c.to}`);
    assert.deepEqual(doc.bytes(), scratch.written(c.variant, "move", "SAVE", c.from, c.to), `${c.from} to ${c.to}`);
    doc.delete();
  }
});

test("undo and redo give back each step's bytes, and a new change forgets what was undone", () => {
  const doc = opened("pc");
  const loaded = doc.bytes();
  doc.move("party.2", "boxes.1.1");
  const moved = doc.bytes();
  doc.release("party.1");
  const released = doc.bytes();
  assert.notDeepEqual(moved, loaded);
  assert.notDeepEqual(released, moved);

  assert.equal(doc.undo(), true);
  assert.deepEqual(doc.bytes(), moved);
  assert.equal(doc.undo(), true);
  assert.deepEqual(doc.bytes(), loaded);
  assert.equal(doc.canUndo(), false);
  assert.equal(doc.undo(), false);
  assert.equal(doc.hasChanges(), false);

  assert.equal(doc.redo(), true);
  assert.deepEqual(doc.bytes(), moved);
  assert.equal(doc.hasChanges(), true);
  assert.equal(doc.redo(), true);
  assert.deepEqual(doc.bytes(), released);
  assert.equal(doc.canRedo(), false);

  doc.undo();
  doc.move("party.1", "daycare");
  assert.equal(doc.canRedo(), false, "the step undone is gone");
  doc.undo();
  assert.deepEqual(doc.bytes(), moved);
  doc.delete();
});

test("a refusal is the model's reason as data, and changes nothing", () => {
  const cases = [
    {
      variant: "sound",
      verb: (doc) => doc.move("party.1", "boxes.1.1"),
      refused: { reason: "PartyKeepsOneMember", field: "party.1" },
    },
    {
      variant: "pc",
      verb: (doc) => doc.move("boxes.2.1", "boxes.4.1"),
      refused: { reason: "BoxFull" },
    },
    {
      variant: "pc",
      verb: (doc) => doc.release("boxes.1.1"),
      refused: { reason: "SlotEmpty", field: "boxes.1.1" },
    },
    {
      variant: "pc",
      verb: (doc) => doc.move("party.9", "boxes.1.1"),
      refused: { reason: "BadValue", field: "from", value: "party.9" },
    },
  ];
  for (const c of cases) {
    const doc = opened(c.variant);
    const loaded = doc.bytes();
    const verdict = JSON.parse(c.verb(doc));
    assert.equal(verdict.taken, false, c.refused.reason);
    for (const [key, value] of Object.entries(c.refused)) assert.equal(verdict.refused[key], value, key);
    assert.deepEqual(doc.bytes(), loaded);
    assert.equal(doc.canUndo(), false);
    doc.delete();
  }
});

test("a file the model does not take leaves the save open as it was", () => {
  const doc = opened("pc");
  const loaded = doc.bytes();
  const verdict = JSON.parse(doc.load(new Uint8Array(100)));
  assert.deepEqual(verdict.taken, false);
  assert.equal(verdict.why, "WrongLength");
  assert.deepEqual(doc.bytes(), loaded);
  doc.delete();
});

test("a Japanese save loads in its layout, and its language is said by it", () => {
  const doc = opened("japanese");
  assert.deepEqual(JSON.parse(doc.language()), { language: "ja", basis: "Layout", said: true, possible: ["ja"] });
  doc.delete();
});

test("a member file out and back in writes what quorvane-save's member commands write", () => {
  const doc = opened("pc");
  const file = doc.memberFile("party.2");
  assert.equal(file.length, 75);
  const exported = scratch.path("ivy.pkm");
  scratch.written("pc", "member", "export", "SAVE", "party.2", exported);
  assert.deepEqual(file, scratch.bytes(exported));
  const verdict = JSON.parse(doc.importMemberFile("boxes.1.1", file, "", ""));
  assert.equal(verdict.landed, "boxes.1.1");
  assert.deepEqual(doc.bytes(), scratch.written("pc", "member", "import", "SAVE", "boxes.1.1", exported));
  doc.delete();
});

test("the page's backups go by the rule of the backups on disk", () => {
  const times = (count) => JSON.stringify(Array.from({ length: count }, (_, i) => 1000 * i));
  assert.deepEqual(JSON.parse(quorvane.backupsToDrop(times(21))), []);
  assert.deepEqual(JSON.parse(quorvane.backupsToDrop(times(23))), [1, 2]);
});
