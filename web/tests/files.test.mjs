// A save opened as a browser allows (file input, drop), edited and undone,
// and written (download, and back into the same file through the File
// System Access API) with the bytes the terminal program writes for the same
// edit; the backup kept before the write is put back as one undo step.
import assert from "node:assert/strict";
import { copyFileSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { editedByTerminal, fixtureSave, openPage, openThroughInput, scratchFolder, siteForTests, status } from "./support/site.mjs";

const site = siteForTests();
const folder = scratchFolder();
const foreign = [];
const errors = [];


async function freshPage() {
  const opened = await openPage(site.browser, site.origin);
  foreign.push(opened.foreign);
  errors.push(opened.errors);
  return opened;
}

async function setMoney(page, money) {
  await page.fill("#trainer-money", String(money));
  await page.press("#trainer-money", "Enter");
  await page.waitForFunction((m) => document.querySelector("#trainer-money").defaultValue === m, String(money));
}

test("a save opened through the file input shows its trainer", async () => {
  const { context, page } = await freshPage();
  await openThroughInput(page, fixtureSave(folder, "sound"));
  assert.equal(await page.inputValue("#trainer-name"), "ASH");
  assert.equal(await page.inputValue("#trainer-rival"), "GARY");
  assert.equal(await page.inputValue("#trainer-money"), "3000");
  assert.match(await status(page), /sound\.sav/);
  await context.close();
});

test("a Japanese save dropped on the page shows its trainer in kana", async () => {
  const { context, page } = await freshPage();
  const bytes = [...readFileSync(fixtureSave(folder, "japanese"))];
  const transfer = await page.evaluateHandle((data) => {
    const dt = new DataTransfer();
    dt.items.add(new File([new Uint8Array(data)], "japanese.sav"));
    return dt;
  }, bytes);
  await page.dispatchEvent("main", "drop", { dataTransfer: transfer });
  await page.waitForSelector("#workspace:not([hidden])");
  assert.equal(await page.inputValue("#trainer-name"), "サトシ");
  assert.equal(await page.inputValue("#trainer-rival"), "シゲル");
  await context.close();
});

test("money edited is undone with Ctrl+Z and redone with the Redo button", async () => {
  const { context, page } = await freshPage();
  await openThroughInput(page, fixtureSave(folder, "sound"));
  await setMoney(page, 12345);
  await page.keyboard.press("Control+z");
  await page.waitForFunction(() => document.querySelector("#trainer-money").value === "3000");
  assert.match(await status(page), /Undone/);
  await page.click("#redo");
  await page.waitForFunction(() => document.querySelector("#trainer-money").value === "12345");
  assert.equal(await page.isDisabled("#redo"), true);
  await context.close();
});

test("a refused money is said and changes nothing", async () => {
  const { context, page } = await freshPage();
  await openThroughInput(page, fixtureSave(folder, "sound"));
  await page.fill("#trainer-money", "1000000");
  await page.press("#trainer-money", "Enter");
  await page.waitForFunction(() => document.querySelector("#status").textContent.includes("Not changed"));
  assert.equal(await page.isDisabled("#undo"), true);
  await context.close();
});

test("the download holds the bytes quorvane-save writes for the same edit; its backup holds the file as it was, and restores as one undo step", async () => {
  const { context, page } = await freshPage();
  const path = fixtureSave(folder, "sound", "download.sav");
  const expected = editedByTerminal(copy(path, "download-terminal.sav"), "trainer.money=12345");
  await openThroughInput(page, path);
  await setMoney(page, 12345);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  assert.equal(download.suggestedFilename(), "download.sav");
  assert.deepEqual(readFileSync(await download.path()), expected);

  await page.click("#tab-backups");
  const restore = page.locator("button[id^=backup-restore-]");
  await restore.waitFor();
  assert.equal(await restore.count(), 1);
  const [backup] = await Promise.all([page.waitForEvent("download"), page.click("button[id^=backup-download-]")]);
  assert.deepEqual(readFileSync(await backup.path()), readFileSync(path));
  await restore.click();
  await page.click("#tab-trainer");
  assert.equal(await page.inputValue("#trainer-money"), "3000");
  await page.click("#undo");
  await page.waitForFunction(() => document.querySelector("#trainer-money").value === "12345");
  await context.close();
});

test("written back into the same file through the File System Access API", async () => {
  const { context, page } = await freshPage();
  const path = fixtureSave(folder, "sound", "in-place.sav");
  const expected = editedByTerminal(copy(path, "in-place-terminal.sav"), "trainer.money=12345");
  // The picker is the one part a test cannot click: it hands over a real
  // file of the origin's private file system.
  await page.evaluate(async (data) => {
    const root = await navigator.storage.getDirectory();
    const handle = await root.getFileHandle("in-place.sav", { create: true });
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(data));
    await writable.close();
    window.showOpenFilePicker = async () => [handle];
  }, [...readFileSync(path)]);
  await page.click("#open");
  await page.waitForSelector("#workspace:not([hidden])");
  await setMoney(page, 12345);
  let downloaded = false;
  page.on("download", () => (downloaded = true));
  await page.click("#save");
  await page.waitForFunction(() => document.querySelector("#status").textContent.includes("in-place.sav"));
  const written = await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    const file = await (await root.getFileHandle("in-place.sav")).getFile();
    return [...new Uint8Array(await file.arrayBuffer())];
  });
  assert.deepEqual(Buffer.from(written), expected);
  assert.equal(downloaded, false);
  await context.close();
});

test("no request went to another origin, and the page threw no error", () => {
  assert.deepEqual(foreign.flat(), []);
  assert.deepEqual(errors.flat(), []);
});

function copy(path, name) {
  const target = `${folder}/${name}`;
  copyFileSync(path, target);
  return target;
}
