// The WebAssembly model's load and export of a save under Node, timed as
// bench/web/ModelLoadExport.cpp times the model: the load alone, the
// export alone, and the two one after the other, each the median of rounds.
// Through the page's own calls (Document.load, exportJson), which do a
// little the native side does not: the bytes copied in from JavaScript, the
// load's answer as JSON, the bytes kept for undo, and the export's text made
// a JavaScript string. A program of its own, as Debian's emscripten writes a
// module that runs under Node 20 only without Node's own fetch, which
// playwright-core needs:
//   node --no-experimental-fetch bench/web/wasm-load-export.mjs MODULE-DIR SAVE
// prints the three medians in microseconds on one line.
import { readFileSync } from "node:fs";
import { performance } from "node:perf_hooks";
import { loadModule } from "../../tests/web/LoadModule.mjs";

const rounds = 101;
const perRound = 20;

function medianMicroseconds(step) {
  const times = [];
  for (let round = 0; round < rounds; ++round) {
    const start = performance.now();
    for (let i = 0; i < perRound; ++i) step();
    times.push(((performance.now() - start) * 1000) / perRound);
  }
  return times.sort((a, b) => a - b)[rounds >> 1];
}

const [moduleDir, savePath] = process.argv.slice(2);
const model = await loadModule(moduleDir);
const bytes = new Uint8Array(readFileSync(savePath));
const loaded = new model.Document();
if (!JSON.parse(loaded.load(bytes)).taken) throw new Error("the module did not take the bench's save");

function loadAndExport(exportToo) {
  const doc = new model.Document();
  doc.load(bytes);
  if (exportToo) doc.exportJson();
  doc.delete();
}

const load = medianMicroseconds(() => loadAndExport(false));
const exported = medianMicroseconds(() => loaded.exportJson());
const both = medianMicroseconds(() => loadAndExport(true));
console.log([load, exported, both].map((us) => us.toFixed(2)).join(" "));
