// After one visit the page works with the network cut: it reloads from the
// offline worker's cache and opens a save with the model it cached.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { fixtureSave, launchChromium, openPage, openThroughInput, scratchFolder, serveSite } from "./support/site.mjs";

let server, browser;

before(async () => {
  server = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test("with the network cut after one visit, the page reloads and opens a save", async () => {
  const { context, page, foreign, errors } = await openPage(browser, server.origin);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
  });
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await openThroughInput(page, fixtureSave(scratchFolder(), "yellow"));
  assert.equal(await page.inputValue("#trainer-name"), "ASH");
  assert.ok(await page.locator("#tab-pikachu").isVisible());
  assert.deepEqual(foreign, []);
  assert.deepEqual(errors, []);
  await context.close();
});
