// Saves laid out byte by byte by the tests' own fixture program
// (tests/cli/MakeSoundSave.cpp), and the terminal program run on copies of
// them in a scratch folder whose data folder is its own.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export class Scratch {
  constructor(makeSoundSave, quorvaneSave) {
    this.makeSoundSave = makeSoundSave;
    this.quorvaneSave = quorvaneSave;
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorvane-web-test-"));
    this.count = 0;
  }

  // A new file of the fixture variant ("pc", "japanese", ...): its path.
  save(variant) {
    const file = path.join(this.folder, `${variant}-${++this.count}.sav`);
    execFileSync(this.makeSoundSave, [file, variant]);
    return file;
  }

  bytes(file) {
    return new Uint8Array(fs.readFileSync(file));
  }

  // quorvane-save run on a new copy of variant with args, "SAVE" among
  // them for the copy: the bytes it wrote.
  written(variant, ...args) {
    const file = this.save(variant);
    execFileSync(this.quorvaneSave, args.map((arg) => (arg === "SAVE" ? file : arg)), {
      env: { ...process.env, XDG_DATA_HOME: path.join(this.folder, "data") },
      stdio: ["ignore", "ignore", "pipe"],
    });
    return this.bytes(file);
  }

  // A path in the scratch folder.
  path(name) {
    return path.join(this.folder, name);
  }

  remove() {
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}
