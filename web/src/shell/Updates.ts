// The offline worker: registered at start; a new version it fetched is said
// to wait for the next start, and taken then, which the page says once.
const versionKey = "quorvane.version";

type Say = (key: string) => void;

export function watchForUpdates(say: Say): void {
  if (!("serviceWorker" in navigator)) return;
  const hadWorker = !!navigator.serviceWorker.controller;
  navigator.serviceWorker
    .register("sw.js", { updateViaCache: "none" })
    .then((registration) => {
      registration.addEventListener("updatefound", () => {
        const worker = registration.installing;
        worker?.addEventListener("statechange", () => {
          if (worker.state === "installed") say(hadWorker ? "app.updateReady" : "app.offlineReady");
        });
      });
    })
    .catch(() => {});
  navigator.serviceWorker.addEventListener("message", (event) => {
    const version = event.data?.version;
    if (typeof version !== "string") return;
    const before = localStorage.getItem(versionKey);
    localStorage.setItem(versionKey, version);
    if (before && before !== version) say("app.updated");
  });
  // Asked at start, and when the first visit's worker takes the page over.
  const askVersion = () => navigator.serviceWorker.controller?.postMessage("version");
  navigator.serviceWorker.addEventListener("controllerchange", askVersion);
  askVersion();
}
