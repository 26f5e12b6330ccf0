// The web bench (make web-bench, which make bench runs too): the
// WebAssembly model against the native one (the page's module, and the
// native side's own program compiled with emscripten), the site's size
// compressed, and the time from choosing a file to the party drawn, on the
// same save; one Markdown table, each figure against its target. It only measures: the
// exit status is 0 whatever the figures are.
//   node bench/web/web-bench.mjs NATIVE-PROGRAM MODULE-DIR
// with QUORVANE_SITE naming the built site (as the browser tests have it).
import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { partyDrawnMilliseconds } from "./party-drawn.mjs";
import { siteSize } from "./site-size.mjs";

const [nativeProgram, moduleDir] = process.argv.slice(2).map((path) => resolve(path));
const siteDir = resolve(process.env.QUORVANE_SITE);
const kiB = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const mark = (met) => (met ? "" : ", missed");

// A program's one line of output: the medians of a load, an export and
// both, in microseconds. Its data folder is the bench's own, so no
// language a user said for a save counts on either side.
function mediansOf(program, args, dataHome) {
  const ran = spawnSync(program, args, { encoding: "utf8", env: { ...process.env, XDG_DATA_HOME: dataHome } });
  if (ran.status !== 0) throw new Error(`${program} ${args.join(" ")} failed: ${ran.stderr.slice(-2000)}`);
  const [load, exported, both] = ran.stdout.trim().split(" ").map(Number);
  return { load, exported, both };
}

// The sides take turns, so that what else the machine runs falls on each
// alike; each time is the median of the turns' medians, and each ratio the
// median of the turns' own ratios, the two sides of one turn run a moment
// apart: a machine that slows down for a while slows both of a turn.
const turns = 7;
const keys = ["load", "exported", "both"];
const medianOf = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
function middleOf(runs) {
  return Object.fromEntries(keys.map((key) => [key, medianOf(runs.map((run) => run[key]))]));
}
function ratiosOf(runs, nativeRuns) {
  return Object.fromEntries(keys.map((key) => [key, medianOf(runs.map((run, turn) => run[key] / nativeRuns[turn][key]))]));
}

const folder = mkdtempSync(join(tmpdir(), "quorvane-web-bench-"));
try {
  const savePath = join(folder, "bench.sav");
  const dataHome = join(folder, "data");
  const wasmScript = fileURLToPath(new URL("./wasm-load-export.mjs", import.meta.url));
  const wasmProgram = join(moduleDir, "quorvane_wasm_load_export.js");
  const nativeRuns = [];
  const pageRuns = [];
  const programRuns = [];
  for (let turn = 0; turn < turns; ++turn) {
    nativeRuns.push(mediansOf(nativeProgram, [savePath], dataHome));
    pageRuns.push(mediansOf(process.execPath, ["--no-experimental-fetch", wasmScript, moduleDir, savePath], dataHome));
    programRuns.push(mediansOf(process.execPath, ["--no-experimental-fetch", wasmProgram, join(folder, "wasm.sav")], dataHome));
  }
  const native = middleOf(nativeRuns);
  const size = siteSize(siteDir);
  const drawn = await partyDrawnMilliseconds(savePath);

  const us = (value) => `${value.toFixed(0)} us`;
  // The load and the export together against the target, each alone beside.
  const modelRow = (measure, runs) => {
    const wasm = middleOf(runs);
    const ratio = ratiosOf(runs, nativeRuns);
    const compared = (key) => `${ratio[key].toFixed(2)}x (${us(wasm[key])} / ${us(native[key])})`;
    console.log(`| ${measure} | ${compared("both")}; the load alone ${compared("load")}, the export alone ${compared("exported")} | 2x${mark(ratio.both <= 2)} |`);
  };
  const sizeTarget = 600 * 1024;
  console.log("\n| measure | result | target |\n| --- | --- | --- |");
  modelRow("load and export of a 32 KiB save: the page's module under Node (Document.load, exportJson) / native", pageRuns);
  modelRow("the same: the native side's own C++ program compiled to WebAssembly, under Node / native", programRuns);
  console.log(`| the site, every file gzipped (brotli) | ${kiB(size.gzip)} (${kiB(size.brotli)}), ${size.files} files, ${kiB(size.raw)} as they are | 600 KiB${mark(size.gzip <= sizeTarget)} |`);
  console.log(`| choosing a file to the party drawn, Chromium, median of ${drawn.runs} | ${drawn.drawn.toFixed(1)} ms | 100 ms${mark(drawn.drawn <= 100)} |`);
  console.log(`| the same to the next frame painted | ${drawn.painted.toFixed(1)} ms | 100 ms${mark(drawn.painted <= 100)} |`);
} finally {
  rmSync(folder, { recursive: true, force: true });
}
