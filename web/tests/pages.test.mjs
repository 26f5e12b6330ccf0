// An edit on each of the shell's pages writes, byte for byte, what the
// terminal program writes for the same edit.
import assert from "node:assert/strict";
import { copyFileSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { editedByTerminal, exportedByTerminal, fixtureSave, openPage, openThroughInput, scratchFolder, siteForTests } from "./support/site.mjs";

const site = siteForTests();
const folder = scratchFolder();


async function commit(page, selector, value) {
  await page.fill(selector, value);
  await page.press(selector, "Enter");
}

const edits = [
  { what: "the player's name", variant: "sound", terminal: ["trainer.name=RED"], edit: (page) => commit(page, "#trainer-name", "RED") },
  { what: "a badge", variant: "sound", terminal: ["trainer.badges=BOULDER,CASCADE"], edit: (page) => page.check("#trainer-badge-CASCADE") },
  { what: "the text speed", variant: "sound", terminal: ["trainer.options.text_speed=fast"], edit: (page) => page.selectOption("#trainer-text_speed", "fast") },
  { what: "the hours played", variant: "sound", terminal: ["trainer.play_time.hours=99"], edit: (page) => commit(page, "#trainer-play-hours", "99") },
  {
    what: "an item added to the bag",
    variant: "sound",
    terminal: ["bag.MASTER BALL=3"],
    edit: async (page) => {
      await page.click("#tab-bag");
      await page.selectOption("#bag-add-item", "MASTER BALL");
      await page.fill("#bag-add-count", "3");
      await page.click("#bag-add");
    },
  },
  {
    what: "an item removed from the bag",
    variant: "sound",
    terminal: ["bag.POTION=0"],
    edit: async (page) => {
      await page.click("#tab-bag");
      await page.click("#bag-remove-0");
    },
  },
  {
    what: "a count in the bag changed",
    variant: "sound",
    terminal: ["bag.POTION=9"],
    edit: async (page) => {
      await page.click("#tab-bag");
      await commit(page, "#bag-count-0", "9");
    },
  },
  {
    what: "one species marked seen",
    variant: "sound",
    terminal: (path) => [`pokedex.seen=${[...exportedByTerminal(path).pokedex.seen, 151].join(",")}`],
    edit: async (page) => {
      await page.click("#tab-pokedex");
      await page.check("#dex-seen-151");
    },
  },
  {
    what: "a count of the PC's items",
    variant: "sound",
    terminal: ["pc_items.POTION=2"],
    edit: async (page) => {
      await page.click("#tab-pcItems");
      await page.selectOption("#pcItems-add-item", "POTION");
      await page.fill("#pcItems-add-count", "2");
      await page.click("#pcItems-add");
    },
  },
  {
    what: "the whole Pokedex owned",
    variant: "sound",
    terminal: ["pokedex.owned=all"],
    edit: async (page) => {
      await page.click("#tab-pokedex");
      await page.click("#dex-all-owned");
    },
  },
  {
    what: "Pikachu's happiness",
    variant: "yellow",
    terminal: ["pikachu.happiness=200"],
    edit: async (page) => {
      await page.click("#tab-pikachu");
      await commit(page, "#pikachu-happiness", "200");
    },
  },
  {
    what: "the Hall of Fame cleared",
    variant: "japanese",
    terminal: ["hall_of_fame=[]"],
    edit: async (page) => {
      await page.click("#tab-hallOfFame");
      await page.click("#hall-clear");
      await page.click("#hall-clear-yes");
    },
  },
];

for (const { what, variant, terminal, edit } of edits) {
  test(`${what}: the bytes quorvane-save writes`, async () => {
    const path = fixtureSave(folder, variant, `${variant}.sav`);
    const terminalCopy = `${folder}/${variant}-terminal.sav`;
    copyFileSync(path, terminalCopy);
    const expected = editedByTerminal(terminalCopy, ...(typeof terminal === "function" ? terminal(path) : terminal));
    const { context, page, foreign, errors } = await openPage(site.browser, site.origin);
    await openThroughInput(page, path);
    await edit(page);
    await page.waitForSelector("#undo:not([disabled])");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
    assert.deepEqual(readFileSync(await download.path()), expected);
    assert.deepEqual(foreign, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
