// The page's start: the page's language, the offline worker, the model
// (compiled to WebAssembly, loaded from the site's own files), then the shell.
import type { QuorvaneModule } from "./model";
import { pages } from "./pages/all";
import { App } from "./shell/App";
import { LiveRegion } from "./shell/LiveRegion";
import { watchForUpdates } from "./shell/Updates";
import { rememberedPageLanguage, wordsIn } from "./words/Words";

async function loadModel(): Promise<QuorvaneModule> {
  // Resolved at run time against the page, so the bundle leaves the module
  // to be served beside it.
  const url = new URL("quorvane.mjs", document.baseURI).href;
  const { default: createQuorvane } = await import(url);
  return createQuorvane();
}

async function start(): Promise<void> {
  const language = rememberedPageLanguage();
  const words = wordsIn(language);
  const status = new LiveRegion(document.getElementById("status")!);
  document.documentElement.lang = language;
  status.say(words("app.loadingModel"));
  let model: QuorvaneModule;
  try {
    model = await loadModel();
  } catch (error) {
    status.say(words("app.modelFailed", String(error)));
    return;
  }
  const app = new App(model, pages, language);
  app.say("");
  watchForUpdates((key) => app.sayAside(app.context.words(key)));
  document.body.dataset.ready = "true";
}

void start();
