// Builds the site into dist/: the page's bundle, its static files, the
// model's module where QUORVANE_MODULE_DIR names its folder, and the offline
// worker, which caches every one of those files under a version that is a
// digest of them all.
import { createHash } from "node:crypto";
import { copyFileSync, cpSync, existsSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { build } from "esbuild";

const out = "dist";
const moduleFiles = ["quorvane.mjs", "quorvane.wasm"];

rmSync(out, { recursive: true, force: true });
cpSync("public", out, { recursive: true });
await build({
  entryPoints: ["src/main.ts"],
  outfile: join(out, "app.js"),
  bundle: true,
  format: "esm",
  target: "es2022",
  minify: true,
  legalComments: "none",
});

const moduleDir = process.env.QUORVANE_MODULE_DIR;
if (moduleDir) for (const file of moduleFiles) copyFileSync(join(moduleDir, file), join(out, file));

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [relative(out, path)];
  });
}

// The module is cached even when it is put beside the site after this build.
const files = [...new Set([...filesUnder(out), ...moduleFiles])].sort();
const digest = createHash("sha256");
for (const file of files) {
  digest.update(file);
  if (existsSync(join(out, file))) digest.update(readFileSync(join(out, file)));
}
const version = digest.digest("hex").slice(0, 12);

await build({
  entryPoints: ["src/worker/sw.js"],
  outfile: join(out, "sw.js"),
  minify: true,
  define: { VERSION: JSON.stringify(version), FILES: JSON.stringify(["./", ...files]) },
});
console.log(`site built in web/${out}, version ${version}, ${files.length + 1} files`);
