// The WebAssembly module under Node, for the tests: Debian's emscripten
// writes an ES module whose Node path still looks for CommonJS's require
// and __dirname, and reads its .wasm by a file: URL it cannot open; both
// are given here, so the module itself stays the one the page loads.
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

export async function loadModule(moduleDir) {
  globalThis.require = createRequire(import.meta.url);
  globalThis.__dirname = moduleDir;
  const { default: createQuorvane } = await import(pathToFileURL(path.join(moduleDir, "quorvane.mjs")).href);
  return createQuorvane({ wasmBinary: fs.readFileSync(path.join(moduleDir, "quorvane.wasm")) });
}
