// From choosing a file to the party drawn, in Debian's Chromium: the party
// page shown, the bench's save chosen in the file input again and again, a
// mark when the input's change event fires and one when the party's slots
// of the newly opened save are in the page, the median of the runs. The
// marks are the bench's own, put into the page from outside: a listener
// that hears the change before the page does, and an observer of the panel.
import { launchChromium, openPage, openThroughInput, serveSite } from "../../web/tests/support/site.mjs";

const warmUps = 3;
const runs = 21;

// In the page: the next open's marks, and the time between them in ms.
function armMarks() {
  const panel = document.getElementById("panel");
  window.partyDrawn = new Promise((resolve) => {
    const input = document.getElementById("open-input");
    input.addEventListener("change", () => performance.mark("file-chosen"), { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if (!performance.getEntriesByName("file-chosen").length || !panel.querySelector(".q-slot")) return;
      performance.mark("party-drawn");
      observer.disconnect();
      const { duration } = performance.measure("choose-to-party", "file-chosen", "party-drawn");
      performance.clearMarks();
      performance.clearMeasures();
      resolve(duration);
    });
    observer.observe(panel, { childList: true, subtree: true });
  });
}

async function timeOneOpen(page, savePath) {
  await page.evaluate(armMarks);
  await page.setInputFiles("#open-input", savePath);
  const ms = await page.evaluate(() => window.partyDrawn);
  // Let the page finish what follows the draw (the recent files kept).
  await page.waitForTimeout(150);
  return ms;
}

export async function partyDrawnMilliseconds(savePath) {
  const served = await serveSite();
  const browser = await launchChromium();
  try {
    const { page, errors } = await openPage(browser, served.origin);
    await openThroughInput(page, savePath);
    await page.click("#tab-party");
    await page.waitForSelector("#panel .q-slot");
    const times = [];
    for (let run = 0; run < warmUps + runs; ++run) {
      const ms = await timeOneOpen(page, savePath);
      if (run >= warmUps) times.push(ms);
    }
    if (errors.length) throw new Error(`the page threw: ${errors.join("; ")}`);
    return { median: times.sort((a, b) => a - b)[runs >> 1], runs };
  } finally {
    await browser.close();
    await served.close();
  }
}
