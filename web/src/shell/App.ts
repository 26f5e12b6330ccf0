// The shell: the file bar, undo and redo, the save's language, the tabs of
// the pages and the live region, over one open save at a time.
import type { QuorvaneModule, Verdict } from "../model";
import type { Page, PageContext } from "../page";
import { keepAsItWas } from "../files/BackupKeeping";
import { canWriteBack, download, fromDrop, fromFile, mayAccess, pickFile, writeInto, type OpenedFile } from "../files/FileAccess";
import { keepRecent } from "../files/Store";
import { namedWordsIn, pageLanguageNames, pageLanguages, rememberPageLanguage, wordsIn, type PageLanguage } from "../words/Words";
import { LiveRegion } from "./LiveRegion";
import { Session } from "./Session";
import { drawSaveLanguage } from "./SaveLanguageBar";
import { drawStart } from "./StartView";
import { Tabs } from "./Tabs";
import { loadRefusalText, verdictText } from "./VerdictText";
import { keepFocusWhile } from "./Focus";
import { gameLanguageName } from "./GameLanguages";

const byId = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class App {
  private session: Session | null = null;
  private pageId = "trainer";
  private readonly live = new LiveRegion(byId("status"));
  private readonly tabs: Tabs;
  private words: ReturnType<typeof wordsIn>;
  private named: ReturnType<typeof namedWordsIn>;

  constructor(
    readonly model: QuorvaneModule,
    private readonly pages: Page[],
    private language: PageLanguage,
  ) {
    this.words = wordsIn(language);
    this.named = namedWordsIn(language);
    this.tabs = new Tabs(byId("tabs"), byId("panel"), (id) => this.select(id));
    this.wireFileBar();
    this.wireKeys();
    this.wireDrop();
    this.wireLeaving();
    this.wirePageLanguage();
    this.drawAll();
  }

  readonly context: PageContext = this.makeContext();

  private makeContext(): PageContext {
    const app = this;
    return {
      get doc() {
        return app.session!.doc;
      },
      get model() {
        return app.model;
      },
      save: () => app.session!.save(),
      words: (key, ...args) => app.words(key, ...args),
      report: (verdictJson, done) => app.report(verdictJson, done),
      say: (text) => app.say(text),
    };
  }

  say(text: string): void {
    this.live.say(text);
  }

  sayAside(text: string): void {
    this.live.sayAside(text);
  }

  // The one way an edit is reported: said once, and every page drawn from
  // the model's export again.
  report(verdictJson: string, done: string): Verdict {
    const verdict: Verdict = JSON.parse(verdictJson);
    if (verdict.taken && verdict.changed !== false) this.changed();
    this.say(verdictText(verdict, done, this.words, this.named));
    return verdict;
  }

  async open(file: OpenedFile): Promise<void> {
    if (this.hasUnsavedChanges() && !window.confirm(this.words("file.closeUnsaved"))) return;
    const opened = Session.open(this.model, file);
    if (!(opened instanceof Session)) {
      this.say(this.words("file.notOpened", file.name, loadRefusalText(opened, this.words)));
      return;
    }
    this.session?.close();
    this.session = opened;
    this.drawAll();
    byId("panel").focus({ preventScroll: true });
    const notes = [this.words("file.opened", file.name)];
    if (!opened.loaded.checksumTaken) notes.push(this.words("load.checksum"));
    this.say(notes.join(" "));
    await keepRecent(file.handle ? { name: file.name, time: Date.now(), handle: file.handle } : { name: file.name, time: Date.now(), bytes: file.bytes });
  }

  private changed(): void {
    this.session!.changed();
    keepFocusWhile(() => this.drawSave(), this.tabs.panel);
  }

  private undo(): void {
    const doc = this.session?.doc;
    if (!doc) return;
    const done = doc.undo();
    if (done) this.changed();
    this.say(this.words(done ? "history.undone" : "history.nothingToUndo"));
  }

  private redo(): void {
    const doc = this.session?.doc;
    if (!doc) return;
    const done = doc.redo();
    if (done) this.changed();
    this.say(this.words(done ? "history.redone" : "history.nothingToRedo"));
  }

  private async write(asDownload: boolean): Promise<void> {
    const session = this.session;
    if (!session) return;
    // The model's own write would refuse these; the page writes nothing either.
    const refusal = session.doc.writeRefusal();
    if (refusal) return this.say(this.words("file.notWritten", session.file.name, this.words(`write.${refusal}`)));
    const bytes = session.doc.bytes();
    const { name, handle } = session.file;
    try {
      await keepAsItWas(this.model, name, session.bytesOnDisk);
      let saidKey = "file.downloaded";
      if (handle && !asDownload && (await mayAccess(handle, "readwrite"))) {
        await writeInto(handle, bytes);
        saidKey = "file.saved";
      } else {
        if (handle && !asDownload) saidKey = "file.permissionRefused";
        download(name, bytes);
      }
      session.bytesOnDisk = bytes;
      session.doc.written();
      await keepRecent(handle ? { name, time: Date.now(), handle } : { name, time: Date.now(), bytes });
      this.say(`${this.words(saidKey, name)} ${this.words("backups.kept")}`);
    } catch (error) {
      this.say(this.words("file.writeFailed", name, String(error)));
    }
    this.drawFileBar();
  }

  private hasUnsavedChanges(): boolean {
    return !!this.session?.doc.hasChanges();
  }

  private close(): void {
    if (!this.session) return;
    if (this.hasUnsavedChanges() && !window.confirm(this.words("file.closeUnsaved"))) return;
    this.session.close();
    this.session = null;
    this.drawAll();
    this.say(this.words("file.closed"));
  }

  private select(id: string): void {
    this.pageId = id;
    this.tabs.mark(id);
    this.drawPage();
  }

  private visiblePages(): Page[] {
    const save = this.session?.save();
    return this.pages.filter((page) => page.id !== "pikachu" || save?.pikachu);
  }

  private drawAll(): void {
    document.documentElement.lang = this.language;
    document.title = this.words("app.title");
    for (const element of document.querySelectorAll<HTMLElement>("[data-word]")) element.textContent = this.words(element.dataset.word!);
    byId("tabs").setAttribute("aria-label", this.words("tabs.label"));
    this.drawSave();
  }

  private drawSave(): void {
    this.drawFileBar();
    const session = this.session;
    byId("start").hidden = !!session;
    byId("workspace").hidden = !session;
    drawSaveLanguage(byId("save-language"), session, this.words, (language) => this.chooseLanguage(language));
    if (!session) {
      drawStart(byId("start"), this.words, (file) => this.open(file), (text) => this.say(text));
      return;
    }
    const visible = this.visiblePages();
    if (!visible.some((page) => page.id === this.pageId)) this.pageId = visible[0].id;
    this.tabs.show(visible.map((page) => ({ id: page.id, label: page.title(this.context) })), this.pageId);
    this.drawPage();
  }

  private drawPage(): void {
    const page = this.pages.find((candidate) => candidate.id === this.pageId)!;
    const panel = this.tabs.panel;
    panel.replaceChildren();
    panel.lang = this.session!.save().language === "ja" ? "ja" : this.language;
    page.draw(panel, this.context);
  }

  private drawFileBar(): void {
    const session = this.session;
    byId<HTMLButtonElement>("save").disabled = !session;
    byId<HTMLButtonElement>("download").disabled = !session;
    byId<HTMLButtonElement>("close").disabled = !session;
    byId<HTMLButtonElement>("undo").disabled = !session?.doc.canUndo();
    byId<HTMLButtonElement>("redo").disabled = !session?.doc.canRedo();
    byId("download").hidden = !session?.file.handle;
    const name = session?.file.name ?? "";
    byId("file-name").textContent = session ? this.words("file.current", this.hasUnsavedChanges() ? this.words("file.unsaved", name) : name) : "";
  }

  private chooseLanguage(language: string): void {
    const session = this.session!;
    const taken = session.doc.chooseLanguage(language);
    if (taken) this.changed();
    this.say(this.words(taken ? "saveLanguage.chosen" : "saveLanguage.refused", gameLanguageName(language)));
  }

  private wireFileBar(): void {
    const input = byId<HTMLInputElement>("open-input");
    byId("open").addEventListener("click", async () => {
      if (!canWriteBack()) return input.click();
      const picked = await pickFile().catch(() => null);
      if (picked) await this.open(picked);
    });
    input.addEventListener("change", async () => {
      const file = input.files?.[0];
      input.value = "";
      if (file) await this.open(await fromFile(file));
    });
    byId("save").addEventListener("click", () => this.write(false));
    byId("download").addEventListener("click", () => this.write(true));
    byId("undo").addEventListener("click", () => this.undo());
    byId("redo").addEventListener("click", () => this.redo());
    byId("close").addEventListener("click", () => this.close());
  }

  // Ctrl+Z undoes the document's last step, except in a text field whose
  // typing is not committed yet, where the browser undoes the typing.
  private wireKeys(): void {
    document.addEventListener("keydown", (event) => {
      if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
      const key = event.key.toLowerCase();
      const isUndo = key === "z" && !event.shiftKey;
      const isRedo = (key === "z" && event.shiftKey) || key === "y";
      if (!isUndo && !isRedo) return;
      const field = event.target;
      if (field instanceof HTMLInputElement && field.value !== field.defaultValue) return;
      event.preventDefault();
      if (isUndo) this.undo();
      else this.redo();
    });
  }

  // Leaving the page with changes not written asks first, as closing does.
  private wireLeaving(): void {
    window.addEventListener("beforeunload", (event) => {
      if (this.hasUnsavedChanges()) event.preventDefault();
    });
  }

  private wireDrop(): void {
    document.addEventListener("dragover", (event) => {
      if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
    });
    document.addEventListener("drop", async (event) => {
      if (!event.dataTransfer?.types.includes("Files")) return;
      event.preventDefault();
      const file = await fromDrop(event.dataTransfer);
      if (file) await this.open(file);
    });
  }

  private wirePageLanguage(): void {
    const select = byId<HTMLSelectElement>("page-language");
    select.replaceChildren(
      ...pageLanguages.map((language) => {
        const option = new Option(pageLanguageNames[language], language, false, language === this.language);
        option.lang = language;
        return option;
      }),
    );
    select.addEventListener("change", () => {
      this.language = select.value as PageLanguage;
      rememberPageLanguage(this.language);
      this.words = wordsIn(this.language);
      this.named = namedWordsIn(this.language);
      keepFocusWhile(() => this.drawAll());
    });
  }
}
