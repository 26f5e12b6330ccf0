// What the member pages' browser tests need until they share the site's
// own test support: the built site served on the loopback address, Debian's
// Chromium driven by playwright-core, saves of the tests' fixture program,
// the written bytes as the page downloads them, and the same edit by the
// terminal program.
import { spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";

const site = process.env.QUORVANE_SITE;
const makeSoundSave = process.env.MAKE_SOUND_SAVE;
const quorvaneSave = process.env.QUORVANE_SAVE;

if (!site || !existsSync(join(site, "index.html"))) throw new Error(`no site at QUORVANE_SITE=${site}: build it first`);

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
};

export async function serveSite() {
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
    if (path.endsWith("/")) path += "index.html";
    const file = join(site, path);
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
      response.statusCode = 404;
      return response.end();
    }
    response.setHeader("content-type", types[extname(file)] ?? "application/octet-stream");
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => new Promise((r) => server.close(r)) };
}

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--no-first-run"],
  });
}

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
