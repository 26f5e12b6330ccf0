// The web bench (make web-bench, which make bench runs too): the
// WebAssembly model against the native one, the site's size compressed, and
// the time from choosing a file to the party drawn, on the same save; one
// Markdown table, each figure against its target. It only measures: the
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

// The two sides take turns, so that what else the machine runs falls on
// both alike; each figure is the median of the turns' medians.
const turns = 5;
function middleOf(runs) {
  const middle = (key) => runs.map((run) => run[key]).sort((a, b) => a - b)[runs.length >> 1];
  return { load: middle("load"), exported: middle("exported"), both: middle("both") };
}

const folder = mkdtempSync(join(tmpdir(), "quorvane-web-bench-"));
try {
  const savePath = join(folder, "bench.sav");
  const dataHome = join(folder, "data");
  const wasmScript = fileURLToPath(new URL("./wasm-load-export.mjs", import.meta.url));
  const nativeRuns = [];
  const wasmRuns = [];
  for (let turn = 0; turn < turns; ++turn) {
    nativeRuns.push(mediansOf(nativeProgram, [savePath], dataHome));
    wasmRuns.push(mediansOf(process.execPath, ["--no-experimental-fetch", wasmScript, moduleDir, savePath], dataHome));
  }
  const native = middleOf(nativeRuns);
  const wasm = middleOf(wasmRuns);
  const size = siteSize(siteDir);
  const drawn = await partyDrawnMilliseconds(savePath);

  const us = (value) => `${value.toFixed(0)} us`;
  const compared = (key) => `${(wasm[key] / native[key]).toFixed(2)}x (${us(wasm[key])} / ${us(native[key])})`;
  const ratio = wasm.both / native.both;
  const sizeTarget = 600 * 1024;
  console.log("\n| measure | result | target |\n| --- | --- | --- |");
  console.log(`| load and export of a 32 KiB save, WebAssembly under Node / native | ${compared("both")} | 2x${mark(ratio <= 2)} |`);
  console.log(`| of which the load alone | ${compared("load")} | |`);
  console.log(`| of which the export alone | ${compared("exported")} | |`);
  console.log(`| the site, every file gzipped (brotli) | ${kiB(size.gzip)} (${kiB(size.brotli)}), ${size.files} files, ${kiB(size.raw)} as they are | 600 KiB${mark(size.gzip <= sizeTarget)} |`);
  console.log(`| choosing a file to the party drawn, Chromium, median of ${drawn.runs} | ${drawn.drawn.toFixed(1)} ms | 100 ms${mark(drawn.drawn <= 100)} |`);
  console.log(`| the same to the next frame painted | ${drawn.painted.toFixed(1)} ms | 100 ms${mark(drawn.painted <= 100)} |`);
} finally {
  rmSync(folder, { recursive: true, force: true });
}
