// The module's home folder, where the model keeps the user's data (the
// language said for each save, file::DataFolder), kept in the browser's
// IndexedDB, so that a language said once is taken at every later visit, as
// the other front ends take it from disk. Read before the module starts;
// written after each change (KeepHomeFolder). Where there is no IndexedDB
// (Node, a browser that refuses it), the folder lives in memory alone.
Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  if (typeof indexedDB === "undefined") return;
  try {
    FS.mount(IDBFS, {}, "/home/web_user");
  } catch (refused) {
    return;
  }
  addRunDependency("home-folder");
  FS.syncfs(true, () => removeRunDependency("home-folder"));
});
