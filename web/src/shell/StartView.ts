// What the page shows before a save is open: how to open one, and the
// recent files, each opened again with one button.
import { fromHandle, mayAccess, type OpenedFile } from "../files/FileAccess";
import { forgetRecent, recentFiles, type RecentFile } from "../files/Store";

type Words = (key: string, ...args: (string | number)[]) => string;
type Open = (file: OpenedFile) => Promise<void>;

export function drawStart(view: HTMLElement, words: Words, open: Open, say: (text: string) => void): void {
  const heading = document.createElement("h2");
  heading.textContent = words("file.openHeading");
  const tagline = document.createElement("p");
  tagline.textContent = words("app.tagline");
  const drop = document.createElement("p");
  drop.textContent = words("file.dropHere");
  const recentHeading = document.createElement("h2");
  recentHeading.textContent = words("file.recent");
  const list = document.createElement("ul");
  list.className = "recent";
  view.replaceChildren(heading, tagline, drop, recentHeading, list);
  void drawRecent(list, words, open, say);
}

async function drawRecent(list: HTMLElement, words: Words, open: Open, say: (text: string) => void): Promise<void> {
  const files = await recentFiles();
  if (files.length === 0) {
    const none = document.createElement("li");
    none.textContent = words("file.noRecent");
    list.replaceChildren(none);
    return;
  }
  list.replaceChildren(
    ...files.map((recent) => {
      const item = document.createElement("li");
      const openButton = button(words("file.openRecent", recent.name), async () => {
        const file = await reopen(recent);
        if (file) await open(file);
        else say(words("file.readFailed", recent.name));
      });
      const forget = button(words("file.forgetRecent", recent.name), async () => {
        await forgetRecent(recent.name);
        await drawRecent(list, words, open, say);
      });
      item.append(openButton, " ", forget);
      return item;
    }),
  );
}

async function reopen(recent: RecentFile): Promise<OpenedFile | null> {
  if (recent.handle) return (await mayAccess(recent.handle, "read")) ? fromHandle(recent.handle).catch(() => null) : null;
  return recent.bytes ? { name: recent.name, bytes: recent.bytes } : null;
}

function button(text: string, action: () => void): HTMLButtonElement {
  const element = document.createElement("button");
  element.type = "button";
  element.textContent = text;
  element.addEventListener("click", action);
  return element;
}
