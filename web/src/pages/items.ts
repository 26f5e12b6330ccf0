// The bag and the items in the PC: each entry's count changed or removed,
// and an item added, as one partial export document keyed by item name.
import type { Page, PageContext } from "../page";
import { button, heading, labelled, paragraph, select, textField, typedNumber } from "./Controls";

function applyItems(ctx: PageContext, key: string, name: string, count: number | string, done: string): void {
  ctx.report(ctx.doc.apply(JSON.stringify({ [key]: { [name]: count } })), done);
}

function entries(ctx: PageContext, id: string, key: string): HTMLElement {
  const list: { item: string; count: number | string }[] = ctx.save()[key];
  if (list.length === 0) return paragraph(ctx.words("items.empty"));
  const table = document.createElement("table");
  const head = table.createTHead().insertRow();
  for (const word of ["items.item", "common.count", "common.remove"]) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = ctx.words(word);
    head.append(cell);
  }
  const body = table.createTBody();
  list.forEach((entry, index) => {
    const row = body.insertRow();
    const name = document.createElement("th");
    name.scope = "row";
    name.textContent = entry.item;
    const count = textField(`${id}-count-${index}`, entry.count, (text) =>
      applyItems(ctx, key, entry.item, typedNumber(text), ctx.words("items.countChanged", entry.item, text)), true);
    count.setAttribute("aria-label", ctx.words("items.countOf", entry.item));
    const remove = button(`${id}-remove-${index}`, ctx.words("common.remove"), () => applyItems(ctx, key, entry.item, 0, ctx.words("items.removed", entry.item)));
    remove.setAttribute("aria-label", ctx.words("items.removeOf", entry.item));
    row.append(name);
    row.insertCell().append(count);
    row.insertCell().append(remove);
  });
  return table;
}

// Only items not in the list yet are offered: one already there has its
// count in the list.
function adding(ctx: PageContext, id: string, key: string): HTMLElement {
  const held = new Set(ctx.save()[key].map((entry: { item: string }) => entry.item));
  const names = (JSON.parse(ctx.model.itemNames(ctx.save().language)) as [number, string][]).filter(([, name]) => !held.has(name));
  const choice = select(`${id}-add-item`, names.map(([, name]) => [name, name]), names[0]?.[1] ?? "", () => {});
  const count = textField(`${id}-add-count`, 1, () => {}, true);
  const form = document.createElement("div");
  form.className = "fields add";
  form.append(
    labelled(ctx.words("items.item"), choice),
    labelled(ctx.words("common.count"), count),
    button(`${id}-add`, ctx.words("common.add"), () => applyItems(ctx, key, choice.value, typedNumber(count.value.trim()), ctx.words("items.added", choice.value))),
  );
  const section = document.createElement("section");
  section.append(heading(3, ctx.words("items.addHeading")), form);
  return section;
}

function itemsPage(id: string, key: string): Page {
  return {
    id,
    title: (ctx) => ctx.words(`page.${id}`),
    draw(panel, ctx) {
      panel.append(heading(2, ctx.words(`items.heading.${id}`)), entries(ctx, id, key), adding(ctx, id, key));
    },
  };
}

export const bagPage = itemsPage("bag", "bag");
export const pcItemsPage = itemsPage("pcItems", "pc_items");
