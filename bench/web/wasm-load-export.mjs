// The WebAssembly model's load and export of a save under Node, timed as
// bench/web/NativeLoadExport.cpp times the native one: rounds of a few of
// each, the median of a round's time a load and export. Through the page's
// own calls (Document.load, exportJson), which do a little the native side
// does not: the bytes copied in from JavaScript, the load's answer as JSON,
// the language said before looked up, the bytes kept for undo, and the
// export's text made a JavaScript string. A program of its own, as Debian's
// emscripten writes a module that runs under Node 20 only without Node's
// own fetch, which playwright-core needs:
//   node --no-experimental-fetch bench/web/wasm-load-export.mjs MODULE-DIR SAVE
// prints the median in microseconds.
import { readFileSync } from "node:fs";
import { performance } from "node:perf_hooks";
import { loadModule } from "../../tests/web/LoadModule.mjs";

const rounds = 101;
const perRound = 20;

function loadAndExport(model, bytes) {
  const doc = new model.Document();
  try {
    if (!JSON.parse(doc.load(bytes)).taken) throw new Error("the module did not take the bench's save");
    return doc.exportJson().length;
  } finally {
    doc.delete();
  }
}

async function medianMicroseconds(moduleDir, savePath) {
  const model = await loadModule(moduleDir);
  const bytes = new Uint8Array(readFileSync(savePath));
  loadAndExport(model, bytes);
  const times = [];
  for (let round = 0; round < rounds; ++round) {
    const start = performance.now();
    for (let i = 0; i < perRound; ++i) loadAndExport(model, bytes);
    times.push(((performance.now() - start) * 1000) / perRound);
  }
  return times.sort((a, b) => a - b)[rounds >> 1];
}

const [moduleDir, savePath] = process.argv.slice(2);
console.log((await medianMicroseconds(moduleDir, savePath)).toFixed(2));
