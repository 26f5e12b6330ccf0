import type { PageContext } from "../page";

// The row of a member page's actions (heal, sort) above its slots.
export function toolRow(...tools: HTMLElement[]): HTMLDivElement {
  const row = document.createElement("div");
  row.className = "q-box-tools";
  row.append(...tools);
  return row;
}

// One action of that row, named by word; focus names it for the keyboard
// to come back to after the page is drawn again.
export function toolButton(ctx: PageContext, word: string, focus: string, act: () => void): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "button";
  b.textContent = ctx.words(word);
  b.dataset.focus = focus;
  b.addEventListener("click", act);
  return b;
}
