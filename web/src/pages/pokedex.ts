// The Pokedex: owned and seen for each species, by dex number; a change
// gives the model the whole new list, as a list given is the whole list.
import type { Page, PageContext } from "../page";
import { button, heading, paragraph } from "./Controls";

type Flag = "owned" | "seen";

function applyDex(ctx: PageContext, flag: Flag, numbers: number[] | "all" | "none"): void {
  ctx.report(ctx.doc.apply(JSON.stringify({ pokedex: { [flag]: numbers } })), ctx.words("pokedex.changed"));
}

function flagBox(ctx: PageContext, flag: Flag, dex: number, name: string): HTMLInputElement {
  const held: number[] = ctx.save().pokedex[flag];
  const box = document.createElement("input");
  box.type = "checkbox";
  box.id = `dex-${flag}-${dex}`;
  box.checked = held.includes(dex);
  box.setAttribute("aria-label", ctx.words(flag === "owned" ? "pokedex.ownedOf" : "pokedex.seenOf", name));
  box.addEventListener("change", () => applyDex(ctx, flag, box.checked ? [...held, dex] : held.filter((n) => n !== dex)));
  return box;
}

function table(ctx: PageContext, names: string[]): HTMLTableElement {
  const element = document.createElement("table");
  element.className = "dex";
  const head = element.createTHead().insertRow();
  for (const word of ["pokedex.number", "common.species", "pokedex.owned", "pokedex.seen"]) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = ctx.words(word);
    head.append(cell);
  }
  const body = element.createTBody();
  names.forEach((name, index) => {
    const dex = index + 1;
    const row = body.insertRow();
    row.insertCell().textContent = String(dex).padStart(3, "0");
    const species = document.createElement("th");
    species.scope = "row";
    species.textContent = name;
    row.append(species);
    row.insertCell().append(flagBox(ctx, "owned", dex, name));
    row.insertCell().append(flagBox(ctx, "seen", dex, name));
  });
  return element;
}

export const pokedexPage: Page = {
  id: "pokedex",
  title: (ctx) => ctx.words("page.pokedex"),
  draw(panel, ctx) {
    const save = ctx.save();
    // The model's species list is in the Pokedex's order, one name a dex number.
    const names: string[] = (JSON.parse(ctx.model.speciesNames(save.language)) as [number, string][]).map(([, name]) => name);
    const actions = document.createElement("div");
    actions.className = "row";
    actions.append(
      button("dex-all-owned", ctx.words("pokedex.allOwned"), () => applyDex(ctx, "owned", "all")),
      button("dex-none-owned", ctx.words("pokedex.noneOwned"), () => applyDex(ctx, "owned", "none")),
      button("dex-all-seen", ctx.words("pokedex.allSeen"), () => applyDex(ctx, "seen", "all")),
      button("dex-none-seen", ctx.words("pokedex.noneSeen"), () => applyDex(ctx, "seen", "none")),
    );
    panel.append(
      heading(2, ctx.words("pokedex.heading")),
      paragraph(ctx.words("pokedex.counts", save.pokedex.owned.length, save.pokedex.seen.length)),
      actions,
      table(ctx, names),
    );
  },
};
