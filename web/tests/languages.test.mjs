// Saves of four games, each opened in the page: its trainer's name and every
// party member's nickname shown in the letters of its own games, as the
// fixtures lay them out byte by byte.
import assert from "node:assert/strict";
import { test } from "node:test";
import { fixtureSave, openPage, openThroughInput, scratchFolder, siteForTests } from "./support/site.mjs";

const site = siteForTests();
const folder = scratchFolder();


const saves = [
  { game: "Red", variant: "pc", trainer: "ASH", nicknames: ["BULBA", "IVY", "VENUS"] },
  { game: "Yellow", variant: "yellow", trainer: "ASH", nicknames: ["BULBA"] },
  { game: "German", variant: "german", trainer: "ASH", nicknames: ["KÄFER"] },
  { game: "Japanese", variant: "japanese", trainer: "サトシ", nicknames: ["フシギダネ", "ピカチュウ"] },
];

for (const save of saves) {
  test(`a ${save.game} save shows its trainer and every party nickname in its letters`, async () => {
    const { context, page, foreign, errors } = await openPage(site.browser, site.origin);
    await openThroughInput(page, fixtureSave(folder, save.variant));
    assert.equal(await page.inputValue("#trainer-name"), save.trainer);
    await page.click("#tab-party");
    const shown = await page.locator("#panel .q-nickname").allTextContents();
    assert.deepEqual(shown.slice(0, save.nicknames.length), save.nicknames);
    assert.ok(shown.slice(save.nicknames.length).every((text) => !save.nicknames.includes(text)));
    assert.deepEqual(foreign, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
