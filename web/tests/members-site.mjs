// What the member pages' browser tests need beside the site's own test
// support (support/site.mjs, which serves the site and drives Chromium):
// saves of the tests' fixture program twice, the written bytes as the page
// downloads them, and the same edit by the terminal program.
import { spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const site = process.env.QUORVANE_SITE;
const makeSoundSave = process.env.MAKE_SOUND_SAVE;
const quorvaneSave = process.env.QUORVANE_SAVE;

if (!site || !existsSync(join(site, "index.html"))) throw new Error(`no site at QUORVANE_SITE=${site}: build it first`);

export { siteForTests } from "./support/site.mjs";

export const folder = mkdtempSync(join(tmpdir(), "quorvane-members-test-"));

// A save of tests/cli/MakeSoundSave.cpp's variants, twice: one for the
// page, one for the terminal program.
export function fixtureSaves(variant, name) {
  const path = join(folder, `${name}.sav`);
  const made = spawnSync(makeSoundSave, [path, variant], { encoding: "utf8" });
  if (made.status !== 0) throw new Error(`make_sound_save ${variant}: ${made.stderr}`);
  const terminal = join(folder, `${name}-terminal.sav`);
  copyFileSync(path, terminal);
  return { page: path, terminal };
}

// One quorvane-save command ("move", "member import", ...) on the
// terminal's copy; its bytes after.
export function terminal(path, command, ...rest) {
  const env = { ...process.env, XDG_DATA_HOME: join(folder, "data") };
  const ran = spawnSync(quorvaneSave, ["--no-backup", ...command.split(" "), path, ...rest], { encoding: "utf8", env });
  if (ran.status !== 0) throw new Error(`quorvane-save ${command} ${rest.join(" ")}: ${ran.stderr}`);
  return readFileSync(path);
}

export async function openSave(browser, origin, path, options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 800 }, ...options });
  context.setDefaultTimeout(10_000);
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await page.waitForSelector("body[data-ready=true]");
  await page.setInputFiles("#open-input", path);
  await page.waitForSelector("#workspace:not([hidden])");
  return { context, page };
}

// The bytes the page writes, as it downloads them where the browser has no
// File System Access.
export async function writtenBytes(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  return readFileSync(await download.path());
}

// What the live region said last.
export async function said(page) {
  return (await page.textContent("#status")).trim();
}
