// The WebAssembly model's binding (web/binding/) under Node: each verb the
// page calls changes the save as the terminal program's same command does,
// byte for byte, and undo and redo give back each step's bytes.
//
// usage: node --no-experimental-fetch binding_test.mjs MODULE_DIR QUORVANE_SAVE MAKE_SOUND_SAVE
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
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
    assert.deepEqual(doc.bytes(), scratch.written(c.variant, ["move", "SAVE", c.from, c.to]), `${c.from} to ${c.to}`);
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
  scratch.written("pc", ["member", "export", "SAVE", "party.2", exported]);
  assert.deepEqual(file, scratch.bytes(exported));
  const verdict = JSON.parse(doc.importMemberFile("boxes.1.1", file, "", ""));
  assert.equal(verdict.landed, "boxes.1.1");
  assert.deepEqual(doc.bytes(), scratch.written("pc", ["member", "import", "SAVE", "boxes.1.1", exported]));
  doc.delete();
});

test("the page's backups go by the rule of the backups on disk", () => {
  const times = (count) => JSON.stringify(Array.from({ length: count }, (_, i) => 1000 * i));
  assert.deepEqual(JSON.parse(quorvane.backupsToDrop(times(21))), []);
  assert.deepEqual(JSON.parse(quorvane.backupsToDrop(times(23))), [1, 2]);
});

// The page's edit, an edit document put in by the module, and the terminal
// program's apply of the same document, then its other commands: the same
// bytes.
function assertAppliedAlike(variant, edits, ...then) {
  const doc = opened(variant);
  const verdict = JSON.parse(doc.apply(JSON.stringify(edits)));
  assert.equal(verdict.taken, true, JSON.stringify(verdict.refused));
  for (const [command, ...args] of then) {
    const answer = JSON.parse(doc[command](...args));
    assert.equal(answer.taken, true, `${command} ${args}: ${JSON.stringify(answer)}`);
  }
  const document = scratch.text(`edits-${++scratch.count}.json`, JSON.stringify(edits));
  const cliCommands = then.map(([command, ...args]) => [command, "SAVE", ...args]);
  assert.deepEqual(doc.bytes(), scratch.written(variant, ["apply", "SAVE", document], ...cliCommands));
  doc.delete();
}

test("an edit document writes the bytes quorvane-save's apply writes", () => {
  assertAppliedAlike("pc", { trainer: { money: 123456 } });
  assertAppliedAlike("pc", { party: { 2: { level: 50 } } });
  assertAppliedAlike("german", { party: { 1: { nickname: "BLÜTE" } } });
  assertAppliedAlike("japanese", { trainer: { money: 999999, coins: 9999 } });
  assertAppliedAlike("pc", { party: { 1: { hp: 1 }, 3: { hp: 2 } } }, ["heal", "party"]);
});

test("a member moved into box 8 slot 30 of a Japanese save writes what quorvane-save writes", () => {
  const doc = opened("japanese");
  const member = JSON.parse(doc.exportJson()).party[0];
  doc.delete();
  // The fixture's box 8 holds 29 members; the party gets a second one to move.
  assertAppliedAlike("japanese", { party: [member, member] }, ["move", "party.2", "boxes.8.30"]);
});

// The page's is written without indents, for the page to parse.
test("the export is quorvane-save's export", () => {
  for (const variant of ["pc", "german", "japanese"]) {
    const doc = opened(variant);
    const file = scratch.save(variant);
    const cli = execFileSync(quorvaneSave, ["export", file], { encoding: "utf8" });
    assert.deepEqual(JSON.parse(doc.exportJson()), JSON.parse(cli), variant);
    doc.delete();
  }
});

test("an edit document refused is put back whole, with the refusal as data", () => {
  const cases = [
    { edits: '{"trainer": {"money": 1000000}}', refused: { reason: "BadValue", field: "trainer.money" } },
    { edits: '{"trainer": {"monie": 1}}', refused: { reason: "UnknownKey", field: "trainer.monie" } },
    { edits: '{"trainer": ', refused: { reason: "NotJson", value: "Syntax" } },
    // The money is taken before the level is refused: both go.
    { edits: '{"trainer": {"money": 5}, "party": {"1": {"level": 101}}}', refused: { field: "party.1.level" } },
  ];
  for (const c of cases) {
    const doc = opened("pc");
    const loaded = doc.bytes();
    const verdict = JSON.parse(doc.apply(c.edits));
    assert.equal(verdict.taken, false, c.edits);
    for (const [key, value] of Object.entries(c.refused)) assert.equal(verdict.refused[key], value, `${c.edits}: ${key}`);
    assert.deepEqual(doc.bytes(), loaded, c.edits);
    assert.equal(doc.canUndo(), false);
    doc.delete();
  }
});

test("a value the game's rules put otherwise is said, as the model's rule", () => {
  const doc = opened("pc");
  const verdict = JSON.parse(doc.apply('{"party": {"1": {"level": 20, "exp": 5}}}'));
  assert.deepEqual(verdict.notTaken, [{ key: "party.1.exp", rule: "LevelDecides", given: 5, took: 5460, basis: 20 }]);
  doc.delete();
});

test("a heal names the members it healed, and heals no one twice", () => {
  const doc = opened("pc");
  doc.apply('{"party": {"1": {"hp": 1}, "3": {"hp": 2}}}');
  assert.deepEqual(JSON.parse(doc.heal("party")), { taken: true, changed: true, healed: ["party.1", "party.3"] });
  assert.deepEqual(JSON.parse(doc.heal("party")), { taken: true, changed: false, healed: [] });
  doc.delete();
});

// The international games' main checksum, as the game computes it: the
// complement of the sum of 0x2598..0x3522, at 0x3523.
function sealMainData(bytes) {
  let sum = 0;
  for (let at = 0x2598; at <= 0x3522; ++at) sum += bytes[at];
  bytes[0x3523] = ~sum & 0xff;
}

test("a finding the model can mend is mended as one undoable step", () => {
  const bytes = scratch.bytes(scratch.save("pc"));
  // party.1's HP, big-endian after its species byte in its record (0x2F34): 255, above its most.
  bytes[0x2f35] = 0;
  bytes[0x2f36] = 255;
  sealMainData(bytes);
  const doc = new quorvane.Document();
  assert.equal(JSON.parse(doc.load(bytes)).taken, true);
  const findings = JSON.parse(doc.findings());
  const index = findings.findIndex((f) => f.kind === "HpAboveMost");
  assert.deepEqual(findings[index], { key: "party.1", kind: "HpAboveMost", values: [255, 19, 0, 0], information: false, fixable: true });
  assert.deepEqual(JSON.parse(doc.fix(index)), { taken: true, changed: true });
  assert.equal(JSON.parse(doc.findings()).some((f) => f.kind === "HpAboveMost"), false);
  assert.equal(JSON.parse(doc.exportJson()).party[0].hp, 19);
  doc.undo();
  assert.deepEqual(JSON.parse(doc.findings())[index], findings[index]);
  doc.delete();
});

test("a new member lands where the document puts one from outside, never over a member", () => {
  const doc = opened("pc");
  assert.deepEqual(JSON.parse(doc.newMember("boxes.1.7", 153, 12)), { taken: true, changed: true, landed: "boxes.1.1" });
  const box = JSON.parse(doc.exportJson()).boxes.list[0];
  assert.equal(box.length, 1);
  assert.equal(box[0].level, 12);
  const refused = JSON.parse(doc.newMember("party.1", 153, 5));
  assert.equal(refused.refused.reason, "BadValue");
  assert.equal(JSON.parse(doc.newMember("boxes.1.2", 0, 5)).refused.field, "species");
  doc.delete();
});

test("a backup is judged against the save now, and put back as one undoable step", () => {
  const doc = opened("pc");
  const backup = doc.bytes();
  doc.apply('{"trainer": {"money": 777}}');
  const edited = doc.bytes();
  const judged = JSON.parse(doc.judgeBackup(backup));
  assert.equal(judged.verdict, "GameTakes");
  assert.equal(judged.holds.player, "ASH");
  assert.deepEqual(judged.differs, { name: false, money: true, coins: false, badges: false, party: false, levels: [] });
  assert.deepEqual(JSON.parse(doc.restore(backup)), { taken: true, changed: true });
  assert.deepEqual(doc.bytes(), backup);
  doc.undo();
  assert.deepEqual(doc.bytes(), edited);
  assert.equal(JSON.parse(doc.restore(new Uint8Array(100))).taken, false);
  assert.equal(JSON.parse(doc.judgeBackup(new Uint8Array(100))).verdict, "NoSave");
  doc.delete();
});

test("a language said for a save is taken again at its next load, as the other front ends take it", async () => {
  // A module of its own, whose memory keeps the word: the other tests' saves
  // are of the same player.
  const own = await loadModule(moduleDir);
  const load = () => {
    const doc = new own.Document();
    assert.equal(JSON.parse(doc.load(scratch.bytes(scratch.save("pc")))).taken, true);
    return doc;
  };
  const doc = load();
  assert.equal(JSON.parse(doc.language()).basis, "Guess");
  assert.equal(doc.chooseLanguage("ja"), false, "the Japanese games lay their saves out otherwise");
  assert.equal(doc.chooseLanguage("fr"), true);
  assert.deepEqual(JSON.parse(doc.language()), { language: "fr", basis: "Given", said: true, possible: ["en", "fr", "de", "es", "it"] });
  doc.delete();
  const again = load();
  assert.equal(JSON.parse(again.language()).language, "fr");
  again.delete();
  const other = opened("pc");
  assert.equal(JSON.parse(other.language()).basis, "Guess", "the other module keeps no word");
  other.delete();
});

test("the page is told what the model's write would refuse", () => {
  const doc = opened("pc");
  assert.equal(doc.writeRefusal(), "");
  const bytes = scratch.bytes(scratch.save("pc"));
  bytes[0x3523] ^= 0xff; // the main checksum, as a damaged save holds it
  assert.equal(JSON.parse(doc.load(bytes)).checksumTaken, false);
  assert.equal(doc.writeRefusal(), "ChecksumRefused");
  doc.delete();
});
