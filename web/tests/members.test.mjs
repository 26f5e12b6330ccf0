// The party, the boxes and the Day Care in a real browser: members dragged
// with the mouse and with a finger, carried by the keyboard, made new,
// healed and renamed; each time the page writes the bytes quorvane-save
// writes for the same edit.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { fixtureSaves, folder, openSave, said, siteForTests, terminal, writtenBytes } from "./members-site.mjs";

const site = siteForTests();


const slot = (place) => `[data-place="${place}"]`;
const tile = (box) => `.q-box-tile[data-focus="boxes:box${box}"]`;

async function centre(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A finger, through Chromium's own touch input: held on the member until
// its drag starts, moved in steps, held over target until hold resolves,
// and lifted.
async function dragByTouch(page, from, onto, hold = async () => {}) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, at) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: at ? [{ ...at, id: 1 }] : [] });
  const start = await centre(page, from);
  await touch("touchStart", start);
  await page.waitForSelector(".q-ghost");
  const end = await centre(page, onto);
  for (let i = 1; i <= 5; i++) await touch("touchMove", { x: start.x + ((end.x - start.x) * i) / 5, y: start.y + ((end.y - start.y) * i) / 5 });
  await hold();
  return { touch, cdp };
}

test("a member dragged with the mouse onto another box lands after its last member, as quorvane-save moves it", async () => {
  const saves = fixtureSaves("pc", "mouse");
  const expected = terminal(saves.terminal, "move", "boxes.2.1", "boxes.3.8");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-boxes");
  await page.click(tile(2));
  const from = await centre(page, slot("boxes.2.1"));
  const onto = await centre(page, tile(3));
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + 10, from.y + 10, { steps: 2 });
  await page.mouse.move(onto.x, onto.y, { steps: 8 });
  await page.mouse.up();
  assert.match(await said(page), /Box 3, slot 8/);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("a member dragged by a finger and held over another box goes into the slot it is let go on there", async () => {
  const saves = fixtureSaves("pc", "touch");
  const expected = terminal(saves.terminal, "move", "boxes.2.2", "boxes.3.3");
  const { context, page } = await openSave(site.browser, site.origin, saves.page, { hasTouch: true, viewport: { width: 360, height: 640 } });
  await page.click("#tab-boxes");
  await page.click(tile(2));
  // The box list at the top of the phone's screen, the box's first row below it.
  await page.evaluate(() => document.querySelector(".q-box-list").scrollIntoView());
  // Held over box 3's button, the page turns to box 3 under the finger.
  const { touch } = await dragByTouch(page, slot("boxes.2.2"), tile(3), () =>
    page.waitForSelector(`${tile(3)}[aria-pressed=true]`));
  // Held at the bottom of the screen, the page scrolls under the finger
  // until the slot is in sight.
  await touch("touchMove", { x: 180, y: 630 });
  await page.waitForFunction((target) => document.querySelector(target).getBoundingClientRect().bottom < innerHeight - 60, slot("boxes.3.3"));
  await touch("touchMove", await centre(page, slot("boxes.3.3")));
  await touch("touchEnd");
  assert.match(await said(page), /Box 3, slot 3/);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("the keyboard carries a party member into box 8 slot 30 of a Japanese save", async () => {
  const saves = fixtureSaves("japanese", "japanese");
  const expected = terminal(saves.terminal, "move", "party.1", "boxes.8.30");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-boxes");
  await page.click(tile(8));
  await page.focus(slot("party.1"));
  await page.keyboard.press("Space");
  // Right into the box's first row, then Ctrl+End to its last slot.
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.place), "boxes.8.1");
  await page.keyboard.press("Control+End");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.place), "boxes.8.30");
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.place), "boxes.8.30");
  assert.match(await page.getAttribute(slot("boxes.8.30"), "class"), /q-slot(?! q-empty)/);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("a new member made in an empty party slot is the member quorvane-save makes of its species, level and DVs", async () => {
  const saves = fixtureSaves("pc", "new");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-party");
  await page.click(slot("party.4"));
  await page.click('[data-focus="tool:members.new"]');
  await page.selectOption("dialog select", { label: "PIKACHU" });
  await page.fill("dialog input", "12");
  await page.click('dialog button[value="ok"]');
  await page.waitForSelector(`${slot("party.4")}:not(.q-empty)`);
  // Its DVs are drawn at random, as the game draws them: the terminal
  // program is given the same.
  const dvs = {};
  for (const stat of ["attack", "defense", "speed", "special"]) dvs[stat] = await page.inputValue(`[data-focus="edit:dvs.${stat}"]`);
  const expected = terminal(saves.terminal, "set", "party.4.species=PIKACHU", "party.4.level=12",
    ...Object.entries(dvs).map(([stat, value]) => `party.4.dvs.${stat}=${value}`));
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("a party hurt in the editor and healed is the party quorvane-save heals", async () => {
  const saves = fixtureSaves("pc", "heal");
  terminal(saves.terminal, "set", "party.2.hp=3", "party.2.status=PSN", "party.2.moves.1.pp=1");
  const healed = terminal(saves.terminal, "heal");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-party");
  await page.click(slot("party.2"));
  await page.fill("#q-edit-hp", "3");
  await page.press("#q-edit-hp", "Enter");
  await page.selectOption("#q-edit-status", "PSN");
  await page.fill('[data-focus="edit:moves.1.pp"]', "1");
  await page.press('[data-focus="edit:moves.1.pp"]', "Enter");
  assert.equal(await page.inputValue("#q-edit-hp"), "3");
  assert.equal(await page.inputValue('[data-focus="edit:moves.1.pp"]'), "1");
  await page.click('[data-focus="party:heal"]');
  assert.equal(await page.inputValue("#q-edit-hp"), await page.inputValue('[data-focus="edit:stats.hp"]'));
  assert.deepEqual(await writtenBytes(page), healed);
  await context.close();
});

test("a nickname with a German letter is written in the German games' letters", async () => {
  const saves = fixtureSaves("german-charizard", "german");
  const expected = terminal(saves.terminal, "set", "party.2.nickname=SCHÖN");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-party");
  await page.click(slot("party.2"));
  await page.fill("#q-edit-nickname", "SCHÖN");
  await page.press("#q-edit-nickname", "Enter");
  await page.waitForSelector(`${slot("party.2")} .q-nickname >> text=SCHÖN`);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("a member written to a .pkm file and taken back into the boxes by a drop and by the file input is what quorvane-save exports and imports", async () => {
  const saves = fixtureSaves("pc", "files");
  const file = join(folder, "ivy.pkm");
  terminal(saves.terminal, "member export", "party.2", file);
  terminal(saves.terminal, "member import", "boxes.1.1", file);
  const expected = terminal(saves.terminal, "member import", "boxes.1.2", file);
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-boxes");
  await page.click(slot("party.2"));
  const [download] = await Promise.all([page.waitForEvent("download"), page.click('[data-focus="tool:members.export"]')]);
  assert.equal(download.suggestedFilename(), "IVY.pkm");
  const exported = readFileSync(await download.path());
  assert.deepEqual(exported, readFileSync(file));
  const transfer = await page.evaluateHandle((bytes) => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array(bytes)], "IVY.pkm"));
    return data;
  }, [...exported]);
  await page.dispatchEvent(slot("boxes.1.1"), "drop", { dataTransfer: transfer });
  await page.waitForSelector(`${slot("boxes.1.1")}:not(.q-empty)`);
  await page.click(slot("boxes.1.2"));
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click('[data-focus="tool:members.import"]')]);
  await chooser.setFiles(await download.path());
  await page.waitForSelector(`${slot("boxes.1.2")}:not(.q-empty)`);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("a member of a Japanese save taken into an English one is given the names the dialog asks for", async () => {
  const japanese = fixtureSaves("japanese", "border-japanese");
  const file = join(folder, "pikachu.pkm");
  terminal(japanese.terminal, "member export", "party.2", file);
  const saves = fixtureSaves("pc", "border");
  // Its nickname is its species' name, which crosses as the species; the OT's name must be given.
  const expected = terminal(saves.terminal, "member import", "boxes.1.1", file, "--ot-name", "RED");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-boxes");
  await page.click(slot("boxes.1.1"));
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click('[data-focus="tool:members.import"]')]);
  await chooser.setFiles(file);
  await page.waitForSelector("dialog[open]");
  assert.equal(await page.locator("dialog input").count(), 1);
  await page.getByLabel("OT name").fill("RED");
  await page.click('dialog button[value="ok"]');
  await page.waitForSelector(`${slot("boxes.1.1")}:not(.q-empty)`);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});

test("a finding's fix puts in the game's value, as quorvane-save sets it", async () => {
  const saves = fixtureSaves("pc", "finding");
  terminal(saves.page, "set", "party.3.types=FIRE");
  terminal(saves.terminal, "set", "party.3.types=FIRE");
  const expected = terminal(saves.terminal, "set", "party.3.types=GRASS,POISON");
  const { context, page } = await openSave(site.browser, site.origin, saves.page);
  await page.click("#tab-findings");
  const finding = page.locator(".q-findings li", { hasText: "Party, slot 3" });
  assert.match(await finding.textContent(), /types/);
  await finding.locator("button").click();
  assert.equal(await page.locator(".q-findings li", { hasText: "Party, slot 3" }).count(), 0);
  assert.deepEqual(await writtenBytes(page), expected);
  await context.close();
});
