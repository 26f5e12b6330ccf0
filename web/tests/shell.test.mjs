// The shell: the page's language remembered, each message put once into the
// live region, the tabs walked with the arrow keys, a recent file opened
// again after the page was closed.
import assert from "node:assert/strict";
import { test } from "node:test";
import { fixtureSave, openPage, openThroughInput, scratchFolder, siteForTests, status } from "./support/site.mjs";

const site = siteForTests();
const folder = scratchFolder();


test("the page's language chosen is kept for the next visit", async () => {
  const { context, page, errors } = await openPage(site.browser, site.origin);
  await page.selectOption("#page-language", "cs");
  assert.equal(await page.textContent("#open"), "Otevřít uloženou hru…");
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  assert.equal(await page.getAttribute("html", "lang"), "cs");
  assert.equal(await page.textContent("#open"), "Otevřít uloženou hru…");
  assert.deepEqual(errors, []);
  await context.close();
});

test("each message goes into the polite live region once, the same words twice as two messages", async () => {
  const { context, page, errors } = await openPage(site.browser, site.origin);
  await openThroughInput(page, fixtureSave(folder, "sound"));
  assert.equal(await page.getAttribute("#status", "role"), "status");
  assert.equal(await page.getAttribute("#status", "aria-live"), "polite");
  await page.evaluate(() => {
    window.spoken = [];
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) window.spoken.push(node.textContent);
    }).observe(document.querySelector("#status"), { childList: true });
  });
  await page.focus("#panel");
  await page.keyboard.press("Control+z");
  await page.keyboard.press("Control+z");
  await page.waitForFunction(() => window.spoken.length === 2);
  assert.deepEqual(await page.evaluate(() => window.spoken), ["Nothing to undo.", "Nothing to undo."]);
  assert.equal(await page.locator("#status p").count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the arrow keys walk the tabs and show each one's page", async () => {
  const { context, page, errors } = await openPage(site.browser, site.origin);
  await openThroughInput(page, fixtureSave(folder, "sound"));
  const tabs = await page.locator("[role=tab]").evaluateAll((all) => all.map((tab) => tab.id));
  const focused = () => page.evaluate(() => document.activeElement.id);
  await page.focus(`#${tabs[0]}`);
  await page.keyboard.press("ArrowRight");
  assert.equal(await focused(), tabs[1]);
  assert.equal(await page.getAttribute("#panel", "aria-labelledby"), tabs[1]);
  await page.keyboard.press("End");
  assert.equal(await focused(), tabs.at(-1));
  await page.keyboard.press("ArrowRight");
  assert.equal(await focused(), tabs[0]);
  await page.keyboard.press("ArrowLeft");
  assert.equal(await focused(), tabs.at(-1));
  assert.equal(await page.getAttribute("#panel", "aria-labelledby"), tabs.at(-1));
  assert.equal(await page.locator("[role=tab][tabindex='0']").count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a file opened before opens again from the recent files after a reload", async () => {
  const { context, page, errors } = await openPage(site.browser, site.origin);
  await openThroughInput(page, fixtureSave(folder, "yellow", "recent.sav"));
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
  await page.getByRole("button", { name: "Open recent.sav" }).click();
  await page.waitForSelector("#workspace:not([hidden])");
  assert.equal(await page.inputValue("#trainer-name"), "ASH");
  assert.match(await status(page), /recent\.sav/);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a save whose language the model guessed shows the guess, and the language said is taken", async () => {
  const { context, page, errors } = await openPage(site.browser, site.origin);
  await openThroughInput(page, fixtureSave(folder, "french"));
  await page.waitForSelector("#save-language:not([hidden])");
  assert.equal(await page.inputValue("#save-language-choice"), "fr");
  await page.selectOption("#save-language-choice", "fr");
  await page.click("#save-language-use");
  await page.waitForSelector("#save-language[hidden]", { state: "attached" });
  assert.match(await status(page), /Français/);
  assert.deepEqual(errors, []);
  await context.close();
});
