// The PC boxes beside the party and the Day Care, as the game's PC shows
// them: the boxes as a row of buttons, a grid of the shown one's slots,
// members moved between any two slots (or onto a box) by drag and drop or
// by the keyboard; the box sorted and healed, members found by species,
// nickname or OT.
import type { Page, PageContext } from "../page";
import { type BoxOrder, choose, heal, sortBox } from "../members/actions";
import { drawBoard } from "../members/board";
import { drawEditor } from "../members/editor";
import { placeText } from "../members/memberText";
import { boxCapacity, boxCount, boxKey, boxMembers, daycareKey, memberAt, partyCapacity, partyKey } from "../members/places";
import { focusAgain, focusNext, selection } from "../members/selection";
import { adoptMemberStyles } from "../members/styles";
import { toolButton, toolRow } from "../members/toolButton";

// Four slots a row, which a phone's screen holds: 5 rows of 20, 8 of 30.
const boxColumns = 4;

interface Found {
  place: string;
  matched: ("species" | "nickname" | "ot")[];
}

// The last search and what it found, shown until the next.
let found: Found[] | null = null;
let query = "";

export const boxesPage: Page = {
  id: "boxes",
  title: (ctx) => ctx.words("page.boxes"),
  draw(panel: HTMLElement, ctx: PageContext) {
    adoptMemberStyles();
    const save = ctx.save();
    const count = boxCount(save);
    selection.shownBox = Math.min(Math.max(selection.shownBox, 1), count);
    const box = selection.shownBox;
    const redraw = () => boxesPage.draw(panel, ctx);
    const turn = (delta: number) => {
      selection.shownBox = ((box - 1 + delta + count) % count) + 1;
      const members = boxMembers(save, selection.shownBox);
      selection.chosen = boxKey(selection.shownBox, 1);
      focusNext(members ? `slot:${selection.chosen}` : `boxes:box${selection.shownBox}`);
      redraw();
      ctx.say(boxText(ctx, selection.shownBox));
    };

    const show = (b: number) => {
      selection.shownBox = b;
      focusNext(`boxes:box${b}`);
      redraw();
    };
    const boxList = boxTiles(ctx, box, show);

    const members = boxMembers(save, box);
    const boxTools = toolRow();
    if (members) {
      const order = document.createElement("select");
      order.id = "q-sort-order";
      order.dataset.focus = "boxes:order";
      for (const o of ["dex", "name", "level"] as BoxOrder[]) order.add(new Option(ctx.words(`members.order.${o}`), o));
      const orderLabel = document.createElement("label");
      orderLabel.htmlFor = order.id;
      orderLabel.textContent = ctx.words("members.sortBy");
      boxTools.append(orderLabel, order,
        toolButton(ctx, "members.sort", "boxes:sort", () => sortBox(ctx, box, order.value as BoxOrder)),
        toolButton(ctx, "members.heal.box", "boxes:heal", () => heal(ctx, `boxes.${box}`, ctx.words("members.boxNamed", box))));
    }

    const notes: HTMLElement[] = [];
    if (save.boxes && save.boxes.formatted === false) notes.push(paragraph(ctx.words("members.notFormatted")));
    if (!members) notes.push(paragraph(ctx.words("members.boxNotInFile", box)));

    const editorHost = document.createElement("div");
    const grids = [{ id: "party", label: ctx.words("members.grid.party"), columns: 1,
      places: Array.from({ length: partyCapacity }, (_, i) => partyKey(i + 1)) }];
    if (members) {
      grids.push({ id: "box", label: ctx.words("members.grid.box", box), columns: boxColumns,
        places: Array.from({ length: boxCapacity(save) }, (_, i) => boxKey(box, i + 1)) });
    }
    grids.push({ id: "daycare", label: ctx.words("members.grid.daycare"), columns: 1, places: [daycareKey] });
    const board = drawBoard(ctx, grids, {
      chosen: (key) => editorHost.replaceChildren(drawEditor(ctx, key)),
      turn,
      show,
    });
    editorHost.append(drawEditor(ctx, selection.chosen));

    const finder = findForm(ctx, query, (q) => {
      query = q;
      found = JSON.parse(ctx.doc.find(q)) as Found[];
      focusNext("boxes:findResults");
      redraw();
      ctx.say(ctx.words("members.foundCount", found.length, q));
    });
    const results = found ? foundList(ctx, found, (place) => {
      choose(place);
      redraw();
    }) : [];
    panel.replaceChildren(boxList, boxTools, ...notes, board, finder, ...results, editorHost);
    focusAgain(panel);
  },
};

// "Box 3 of 12, 7 members", or "Box 3 of 12, not in this file".
function boxText(ctx: PageContext, box: number): string {
  const save = ctx.save();
  const members = boxMembers(save, box);
  return members
    ? ctx.words("members.boxOf", box, boxCount(save), members.length)
    : ctx.words("members.boxOfMissing", box, boxCount(save));
}

// The boxes as a row of buttons: one shows its box, and a member dragged
// onto one goes into that box after its last member.
function boxTiles(ctx: PageContext, shown: number, show: (box: number) => void): HTMLElement {
  const save = ctx.save();
  const list = document.createElement("div");
  list.className = "q-box-list";
  list.setAttribute("role", "group");
  list.setAttribute("aria-label", ctx.words("members.boxes"));
  for (let b = 1; b <= boxCount(save); b++) {
    const members = boxMembers(save, b);
    const tile = document.createElement("button");
    tile.type = "button";
    tile.className = "q-box-tile";
    tile.dataset.focus = `boxes:box${b}`;
    const name = document.createElement("span");
    name.textContent = ctx.words("members.grid.box", b);
    const count = document.createElement("span");
    count.textContent = members ? ctx.words("members.boxFill", members.length, boxCapacity(save)) : "—";
    for (const shown of [name, count]) shown.setAttribute("aria-hidden", "true");
    const said = document.createElement("span");
    said.className = "q-unseen";
    said.textContent = boxText(ctx, b);
    tile.append(said, name, count);
    tile.setAttribute("aria-pressed", String(b === shown));
    if (members) {
      tile.dataset.drop = boxKey(b, members.length + 1);
      tile.dataset.turn = String(b);
    }
    tile.addEventListener("click", () => show(b));
    list.append(tile);
  }
  return list;
}

function paragraph(text: string): HTMLElement {
  const p = document.createElement("p");
  p.textContent = text;
  return p;
}

function findForm(ctx: PageContext, query: string, find: (q: string) => void): HTMLElement {
  const form = document.createElement("form");
  form.className = "q-find";
  form.setAttribute("role", "search");
  const input = document.createElement("input");
  input.type = "search";
  input.id = "q-find";
  input.value = query;
  input.dataset.focus = "boxes:find";
  const label = document.createElement("label");
  label.htmlFor = input.id;
  label.textContent = ctx.words("members.find.label");
  const go = document.createElement("button");
  go.textContent = ctx.words("members.find");
  go.dataset.focus = "boxes:findGo";
  form.append(label, input, go);
  form.addEventListener("submit", (e) => {
    e.preventDefault();
    if (input.value.trim()) find(input.value.trim());
  });
  return form;
}

function foundList(ctx: PageContext, found: Found[], go: (place: string) => void): HTMLElement[] {
  const heading = document.createElement("h3");
  heading.id = "q-found-heading";
  heading.tabIndex = -1;
  heading.dataset.focus = "boxes:findResults";
  heading.textContent = ctx.words("members.found", found.length);
  const list = document.createElement("ul");
  list.setAttribute("aria-labelledby", heading.id);
  for (const f of found) {
    const item = document.createElement("li");
    const b = document.createElement("button");
    b.type = "button";
    const member = memberAt(ctx.save(), f.place);
    b.textContent = member
      ? ctx.words("members.foundOne", placeText(ctx, f.place), member.species, member.nickname, member.ot_name)
      : placeText(ctx, f.place);
    b.addEventListener("click", () => go(f.place));
    item.append(b);
    list.append(item);
  }
  return [heading, list];
}
