// After one visit the page works with the network cut: it reloads from the
// offline worker's cache and opens a save with the model it cached. A new
// version of the site is fetched, said to wait, and taken at the next start.
import assert from "node:assert/strict";
import { cpSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { fixtureSave, launchChromium, openPage, openThroughInput, scratchFolder, serveSite, site, status } from "./support/site.mjs";

let browser;

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
});

// Within the context's timeout: a worker whose install failed leaves the
// page uncontrolled for good, and a promise of the page's own would wait on
// it until the test's own limit, minutes later.
async function controlledByTheWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// Each test closes its page and its server whatever it found: a server left
// open keeps Node running until the test's limit, minutes after the fault.
test("with the network cut after one visit, the page reloads and opens a save", async () => {
  const server = await serveSite();
  const { context, page, foreign, errors } = await openPage(browser, server.origin);
  try {
    await controlledByTheWorker(page);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body[data-ready=true]");
    await openThroughInput(page, fixtureSave(scratchFolder(), "yellow"));
    assert.equal(await page.inputValue("#trainer-name"), "ASH");
    assert.ok(await page.locator("#tab-pikachu").isVisible());
    assert.deepEqual(foreign, []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test("a new version is said to wait while the page is open, and is taken and said at the next start", async () => {
  const folder = scratchFolder();
  cpSync(site, folder, { recursive: true });
  const server = await serveSite(folder);
  const { context, page, foreign, errors } = await openPage(browser, server.origin);
  try {
    await controlledByTheWorker(page);
    // The page keeps the version once the worker has answered its question.
    await page.waitForFunction(() => localStorage.getItem("quorvane.version") !== null);
    const version = await page.evaluate(() => localStorage.getItem("quorvane.version"));
    assert.match(version ?? "", /^[0-9a-f]{12}$/);
    const worker = join(folder, "sw.js");
    writeFileSync(worker, readFileSync(worker, "utf8").replaceAll(version, "next-version"));

    await page.reload();
    await page.waitForFunction(() => document.querySelector("#status").textContent.includes("next start"));
    await page.close();
    const next = await context.newPage();
    next.on("pageerror", (error) => errors.push(error.message));
    await next.goto(`${server.origin}/`);
    await next.waitForFunction(() => document.querySelector("#status").textContent.includes("updated"));
    assert.equal(await next.evaluate(() => localStorage.getItem("quorvane.version")), "next-version");
    assert.match(await status(next), /Quorvane was updated/);
    assert.deepEqual(foreign, []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});
