// What every browser test needs: the built site served from this machine,
// Debian's Chromium driven by playwright-core, every request recorded, and
// saves laid out byte by byte by the tests' own fixture program.
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";
import { after, before } from "node:test";

export const site = process.env.QUORVANE_SITE;
const makeSoundSave = process.env.MAKE_SOUND_SAVE;
export const quorvaneSave = process.env.QUORVANE_SAVE;

if (!site || !existsSync(join(site, "index.html"))) {
  throw new Error(`no site at QUORVANE_SITE=${site}: build it first with make web`);
}

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
};

// The site's folder (or a copy of it) over HTTP on the loopback address, as
// any static host serves it.
export async function serveSite(folder = site) {
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
    if (path.endsWith("/")) path += "index.html";
    const file = join(folder, path);
    if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
      response.statusCode = 404;
      return response.end();
    }
    response.setHeader("content-type", types[extname(file)] ?? "application/octet-stream");
    response.setHeader("cache-control", "no-cache");
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return { origin, close: () => new Promise((resolve) => server.close(resolve)) };
}

// The built site served and Chromium launched for the tests of one file:
// started before its first test, closed after its last.
export function siteForTests() {
  const site = {};
  before(async () => {
    site.server = await serveSite();
    site.origin = site.server.origin;
    site.browser = await launchChromium();
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.close();
  });
  return site;
}

// A save never leaves the device: every context of this browser fails its
// test at close when its pages asked anything of a host but the site's.
export async function launchChromium() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (options) => {
    const context = await newContext(options);
    const foreign = [];
    context.on("request", (request) => {
      const url = new URL(request.url());
      if (url.protocol !== "blob:" && url.protocol !== "data:" && url.hostname !== "127.0.0.1") foreign.push(url.href);
    });
    const close = context.close.bind(context);
    context.close = async () => {
      await close();
      if (foreign.length > 0) throw new Error(`requests to another origin: ${foreign.join(", ")}`);
    };
    return context;
  };
  return browser;
}

// A browser context of its own (its own storage), recording every request
// that is not to the site's origin, and every error the page throws.
export async function openPage(browser, origin, options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 800 }, ...options });
  const foreign = [];
  context.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(`${origin}/`) && !url.startsWith("blob:") && !url.startsWith("data:")) foreign.push(url);
  });
  context.setDefaultTimeout(10_000);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(`${origin}/`);
  await page.waitForSelector("body[data-ready=true]");
  return { context, page, foreign, errors };
}

export function scratchFolder() {
  return mkdtempSync(join(tmpdir(), "quorvane-web-test-"));
}

// A save of tests/support's fixtures (tests/cli/MakeSoundSave.cpp's variants).
export function fixtureSave(folder, variant, name = `${variant}.sav`) {
  const path = join(folder, name);
  const made = spawnSync(makeSoundSave, [path, variant], { encoding: "utf8" });
  if (made.status !== 0) throw new Error(`make_sound_save ${variant}: ${made.stderr}`);
  return path;
}

// The terminal program with a data folder of its own: no language said
// before in the user's folder counts, and no backup lands there.
function terminalEnvironment() {
  return { ...process.env, XDG_DATA_HOME: join(scratchFolder(), "data") };
}

// The same edit by the terminal program, for the bytes the page must write.
export function editedByTerminal(path, ...assignments) {
  const env = terminalEnvironment();
  const edited = spawnSync(quorvaneSave, ["--no-backup", "set", path, ...assignments], { encoding: "utf8", env });
  if (edited.status !== 0) throw new Error(`quorvane-save set: ${edited.stderr}`);
  return readFileSync(path);
}

export function exportedByTerminal(path) {
  const exported = spawnSync(quorvaneSave, ["export", path], { encoding: "utf8", env: terminalEnvironment() });
  if (exported.status !== 0) throw new Error(`quorvane-save export: ${exported.stderr}`);
  return JSON.parse(exported.stdout);
}

export async function openThroughInput(page, path) {
  await page.setInputFiles("#open-input", path);
  await page.waitForSelector("#workspace:not([hidden])");
}

export async function status(page) {
  return (await page.textContent("#status")).trim();
}
