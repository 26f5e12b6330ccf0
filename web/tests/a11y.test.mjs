// axe-core finds no serious or critical violation on any page of the site,
// in English and in Czech, on a computer's window, on a phone's and on the
// computer's window zoomed to 200%; and no page is wider than the window.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { test } from "node:test";
import { fixtureSave, openPage, openThroughInput, scratchFolder, siteForTests } from "./support/site.mjs";

const axeSource = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const site = siteForTests();
const save = fixtureSave(scratchFolder(), "yellow");


async function seriousViolations(page, where) {
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations
    .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
    .map((violation) => `${where}: ${violation.id} (${violation.impact}) at ${violation.nodes.map((node) => node.target.join(" ")).slice(0, 3).join(", ")}`);
}

// 200% zoom of 1280x800 lays the page out in 640x400 CSS pixels.
const sizes = [
  { viewport: { width: 1280, height: 800 }, name: "1280x800" },
  { viewport: { width: 360, height: 640 }, name: "360x640" },
  { viewport: { width: 640, height: 400 }, deviceScaleFactor: 2, name: "1280x800 at 200%" },
];

for (const language of ["en", "cs"]) {
  for (const { viewport, deviceScaleFactor, name } of sizes) {
    test(`every page in ${language} at ${name}`, async () => {
      const { context, page, foreign, errors } = await openPage(site.browser, site.origin, { viewport, deviceScaleFactor, bypassCSP: true });
      await page.selectOption("#page-language", language);
      await page.addScriptTag({ path: axeSource });
      const found = await seriousViolations(page, "start");
      await openThroughInput(page, save);
      // A write, so that the backups page lists a backup with its judgement.
      await Promise.all([page.waitForEvent("download"), page.click("#save")]);
      await page.waitForFunction(() => document.querySelector("#status").textContent.includes("Backups") || document.querySelector("#status").textContent.includes("Zálohách"));
      const tabs = await page.locator("[role=tab]").evaluateAll((all) => all.map((tab) => tab.id));
      assert.ok(tabs.length >= 7, `tabs: ${tabs}`);
      for (const tab of tabs) {
        await page.click(`#${tab}`);
        await page.waitForSelector(`#panel[aria-labelledby=${tab}]`);
        if (tab === "tab-backups") await page.waitForSelector("button[id^=backup-restore-]");
        found.push(...(await seriousViolations(page, tab)));
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        if (width > viewport.width) found.push(`${tab}: ${width} px wide`);
      }
      assert.deepEqual(found, []);
      assert.deepEqual(foreign, []);
      assert.deepEqual(errors, []);
  assert.deepEqual(errors, []);
      await context.close();
    });
  }
}
