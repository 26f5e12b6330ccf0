// From choosing a file to the party drawn, in Debian's Chromium: the party
// page shown, the bench's save chosen in the file input again and again, a
// mark when the input's change event fires and one when the party's slots
// of the newly opened save are in the page, and one after the next frame
// (the first task after the next animation frame, when Chromium has laid
// the party out and painted it); the medians of the runs. The marks are the
// bench's own, put into the page from outside: a listener that hears the
// change before the page does, and an observer of the panel.
import { launchChromium, openPage, openThroughInput, serveSite } from "../../web/tests/support/site.mjs";

const warmUps = 3;
const runs = 21;

// In the page: the next open's marks, and the times from the change to the
// party in the page and to the next frame, in ms.
function armMarks() {
  const panel = document.getElementById("panel");
  window.partyDrawn = new Promise((resolve) => {
    const input = document.getElementById("open-input");
    input.addEventListener("change", () => performance.mark("file-chosen"), { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if (!performance.getEntriesByName("file-chosen").length || !panel.querySelector(".q-slot")) return;
      performance.mark("party-drawn");
      observer.disconnect();
      requestAnimationFrame(() =>
        setTimeout(() => {
          performance.mark("party-painted");
          const drawn = performance.measure("choose-to-party", "file-chosen", "party-drawn").duration;
          const painted = performance.measure("choose-to-frame", "file-chosen", "party-painted").duration;
          performance.clearMarks();
          performance.clearMeasures();
          resolve({ drawn, painted });
        }),
      );
    });
    observer.observe(panel, { childList: true, subtree: true });
  });
}

async function timeOneOpen(page, savePath) {
  await page.evaluate(armMarks);
  await page.setInputFiles("#open-input", savePath);
  const marks = await page.evaluate(() => window.partyDrawn);
  // Let the page finish what follows the draw (the recent files kept).
  await page.waitForTimeout(150);
  return marks;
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
      const marks = await timeOneOpen(page, savePath);
      if (run >= warmUps) times.push(marks);
    }
    if (errors.length) throw new Error(`the page threw: ${errors.join("; ")}`);
    const median = (key) => times.map((time) => time[key]).sort((a, b) => a - b)[runs >> 1];
    return { drawn: median("drawn"), painted: median("painted"), runs };
  } finally {
    await browser.close();
    await served.close();
  }
}
