// The slots of a page drawn as grids side by side (the party, a box, the
// Day Care), one control for the keyboard: the arrows walk by row and
// column and on into the grid beside, Space or Enter picks a member up and
// puts it down, Escape lets it go. A member is dragged with the mouse,
// a pen or a finger (held a moment first, so that a finger still scrolls),
// and a member file dropped on a slot is taken into it.
import type { PlaceKey } from "../model";
import type { PageContext } from "../page";
import { choose, importMember, moveMember } from "./actions";
import { placeText, slotText } from "./memberText";
import { memberAt } from "./places";
import { selection } from "./selection";

export interface SlotGrid {
  id: string;
  label: string;
  places: PlaceKey[];
  columns: number;
}

export interface BoardHooks {
  // The slot chosen: the page shows its member.
  chosen(key: PlaceKey): void;
  // Page Up / Page Down on a slot: the box before or after.
  turn?(delta: number): void;
  // A member dragged and held over a box of the list: that box shown.
  show?(box: number): void;
}

// A finger held this long on a member starts its drag; a mouse or pen
// starts one once it has moved this far.
const holdMs = 300;
const dragDistance = 6;
// A member held this long over a box of the box list turns the page to it.
const turnMs = 600;

export function drawBoard(ctx: PageContext, grids: SlotGrid[], hooks: BoardHooks): HTMLElement {
  const board = document.createElement("div");
  board.className = "q-board";
  const save = ctx.save();
  const cells: HTMLElement[][] = grids.map((grid) => {
    const table = document.createElement("div");
    table.className = `q-grid q-grid-${grid.id}`;
    table.setAttribute("role", "grid");
    table.setAttribute("aria-label", grid.label);
    table.style.setProperty("--columns", String(grid.columns));
    const own: HTMLElement[] = [];
    for (let i = 0; i < grid.places.length; i += grid.columns) {
      const row = document.createElement("div");
      row.setAttribute("role", "row");
      row.className = "q-row";
      for (const key of grid.places.slice(i, i + grid.columns)) {
        const cell = slotCell(ctx, key, memberAt(save, key));
        row.append(cell);
        own.push(cell);
      }
      table.append(row);
    }
    const heading = document.createElement("h3");
    heading.textContent = grid.label;
    const section = document.createElement("section");
    section.className = `q-slots q-slots-${grid.id}`;
    section.append(heading, table);
    board.append(section);
    return own;
  });
  const all = cells.flat();
  // One slot of the board takes the Tab key: the one chosen, else the first.
  const start = all.find((c) => c.dataset.place === selection.chosen) ?? all[0];
  if (start) start.tabIndex = 0;

  // The slot chosen takes the Tab key and shows as chosen; the page shows its member.
  const mark = (chosen: HTMLElement) => {
    for (const c of all) {
      c.tabIndex = c === chosen ? 0 : -1;
      c.setAttribute("aria-selected", String(c === chosen));
    }
    choose(chosen.dataset.place!, false);
    hooks.chosen(chosen.dataset.place!);
  };
  const walk = (from: HTMLElement, to: HTMLElement | undefined) => {
    if (!to || to === from) return;
    mark(to);
    to.focus();
  };

  board.addEventListener("keydown", (event) => {
    const cell = (event.target as HTMLElement).closest<HTMLElement>(".q-slot");
    if (!cell) return;
    const g = cells.findIndex((own) => own.includes(cell));
    const i = cells[g].indexOf(cell);
    const target = step(cells, grids, g, i, event);
    if (target !== null) {
      event.preventDefault();
      walk(cell, target);
      return;
    }
    if ((event.key === "PageUp" || event.key === "PageDown") && hooks.turn) {
      event.preventDefault();
      hooks.turn(event.key === "PageUp" ? -1 : 1);
    } else if (event.key === " " || event.key === "Enter") {
      event.preventDefault();
      pickOrDrop(ctx, cell.dataset.place!);
    } else if (event.key === "Escape" && selection.carrying) {
      event.preventDefault();
      selection.carrying = null;
      for (const c of all) c.classList.remove("q-carried");
      ctx.say(ctx.words("members.carryCancelled"));
    }
  });
  board.addEventListener("focusin", (event) => {
    const cell = (event.target as HTMLElement).closest<HTMLElement>(".q-slot");
    if (cell && cell.dataset.place !== selection.chosen) mark(cell);
  });
  dragMembers(ctx, board, hooks);
  dropFiles(ctx, board);
  return board;
}

function slotCell(ctx: PageContext, key: PlaceKey, member: Record<string, any> | null): HTMLElement {
  const cell = document.createElement("div");
  cell.setAttribute("role", "gridcell");
  cell.className = member ? "q-slot" : "q-slot q-empty";
  cell.dataset.place = key;
  cell.dataset.drop = key;
  cell.dataset.focus = `slot:${key}`;
  cell.tabIndex = -1;
  cell.setAttribute("aria-selected", String(key === selection.chosen));
  if (key === selection.carrying) cell.classList.add("q-carried");
  // A screen reader hears the slot as one phrase, "Box 3, slot 7: PIKACHU
  // SPARKY, level 12"; the eye sees the nickname, species and level.
  const said = document.createElement("span");
  said.className = "q-unseen";
  said.textContent = slotText(ctx, key, member);
  cell.append(said);
  if (member) {
    const nickname = document.createElement("span");
    nickname.className = "q-nickname";
    nickname.textContent = member.nickname;
    const species = document.createElement("span");
    species.className = "q-species";
    species.textContent = member.species;
    const level = document.createElement("span");
    level.className = "q-level";
    level.textContent = ctx.words("members.levelShort", member.level);
    for (const shown of [nickname, species, level]) shown.setAttribute("aria-hidden", "true");
    cell.append(nickname, species, level);
  } else {
    const empty = document.createElement("span");
    empty.className = "q-nickname";
    empty.textContent = ctx.words("members.empty");
    empty.setAttribute("aria-hidden", "true");
    cell.append(empty);
  }
  return cell;
}

// The cell an arrow, Home or End leads to from cell i of grid g, or null
// for a key that is no walk. Left from a grid's first column goes on into
// the grid before, at the same row, and Right from its last into the next.
function step(cells: HTMLElement[][], grids: SlotGrid[], g: number, i: number, event: KeyboardEvent): HTMLElement | undefined | null {
  const own = cells[g];
  const columns = grids[g].columns;
  const row = Math.floor(i / columns);
  const rowAt = (k: number, r: number) => {
    const rows = Math.ceil(cells[k].length / grids[k].columns);
    return Math.min(r, rows - 1) * grids[k].columns;
  };
  switch (event.key) {
    case "ArrowUp":
      return own[i - columns] ?? own[i];
    case "ArrowDown":
      return own[i + columns] ?? own[i];
    case "ArrowLeft":
      if (i % columns > 0) return own[i - 1];
      if (g === 0) return own[i];
      return cells[g - 1][Math.min(rowAt(g - 1, row) + grids[g - 1].columns - 1, cells[g - 1].length - 1)];
    case "ArrowRight":
      if (i % columns < columns - 1 && own[i + 1]) return own[i + 1];
      if (g === cells.length - 1) return own[i];
      return cells[g + 1][rowAt(g + 1, row)];
    case "Home":
      return event.ctrlKey ? own[0] : own[row * columns];
    case "End":
      return event.ctrlKey ? own[own.length - 1] : own[Math.min(row * columns + columns, own.length) - 1];
    default:
      return null;
  }
}

function pickOrDrop(ctx: PageContext, key: PlaceKey): void {
  const carrying = selection.carrying;
  if (carrying) {
    if (carrying === key) {
      selection.carrying = null;
      document.querySelector(".q-carried")?.classList.remove("q-carried");
      ctx.say(ctx.words("members.carryCancelled"));
      return;
    }
    moveMember(ctx, carrying, key);
    return;
  }
  const member = memberAt(ctx.save(), key);
  if (!member) {
    ctx.say(ctx.words("members.nothingToPick", placeText(ctx, key)));
    return;
  }
  selection.carrying = key;
  document.querySelector(`[data-place="${CSS.escape(key)}"]`)?.classList.add("q-carried");
  ctx.say(ctx.words("members.pickedUp", slotText(ctx, key, member)));
}

// Pointer Events, so one path serves the mouse, a pen and a finger. A
// member is let go on a slot, or on a box of the box list (after that box's
// last member); held a moment over a box of the list, it turns the page to
// that box, so it can be put into a slot there.
function dragMembers(ctx: PageContext, board: HTMLElement, hooks: BoardHooks): void {
  board.addEventListener("pointerdown", (down) => {
    const cell = (down.target as HTMLElement).closest<HTMLElement>(".q-slot");
    if (!cell || cell.classList.contains("q-empty") || down.button !== 0) return;
    const from = cell.dataset.place!;
    const touch = down.pointerType === "touch";
    let ghost: HTMLElement | null = null;
    let hold = 0;
    let at = { x: down.clientX, y: down.clientY };
    let turning: { box: string; timer: number } | null = null;
    let scrolling = 0;
    const begin = () => {
      ghost = cell.cloneNode(true) as HTMLElement;
      ghost.className = "q-slot q-ghost";
      ghost.removeAttribute("role");
      ghost.setAttribute("aria-hidden", "true");
      ghost.style.width = `${cell.offsetWidth}px`;
      document.body.append(ghost);
      cell.classList.add("q-dragged");
      follow();
      scrolling = requestAnimationFrame(scroll);
    };
    const follow = () => {
      if (!ghost) return;
      ghost.style.transform = `translate(${at.x - 20}px, ${at.y - 20}px)`;
      const turn = dropTarget(at)?.dataset.turn;
      if (turn === turning?.box) return;
      if (turning) window.clearTimeout(turning.timer);
      turning = turn && hooks.show ? { box: turn, timer: window.setTimeout(() => turnTo(Number(turn)), turnMs) } : null;
    };
    // The page drawn again for another box takes the slot the finger is on
    // out of the document, and a finger's events go on to that slot: it is
    // kept in the document, out of sight, until the drag ends.
    const turnTo = (box: number) => {
      kept.hidden = true;
      kept.append(cell);
      document.body.append(kept);
      hooks.show!(box);
    };
    const kept = document.createElement("div");
    // Near the top or bottom of the window, the page scrolls under the member.
    const scroll = () => {
      const edge = 48;
      const by = at.y < edge ? -(edge - at.y) / 3 : at.y > innerHeight - edge ? (at.y - innerHeight + edge) / 3 : 0;
      if (by) window.scrollBy(0, by);
      scrolling = requestAnimationFrame(scroll);
    };
    if (touch) hold = window.setTimeout(begin, holdMs);
    // While a finger drags, the page does not scroll under it.
    const still = (e: TouchEvent) => {
      if (ghost) e.preventDefault();
    };
    const move = (e: PointerEvent) => {
      if (e.pointerId !== down.pointerId) return;
      at = { x: e.clientX, y: e.clientY };
      const far = Math.hypot(e.clientX - down.clientX, e.clientY - down.clientY) > dragDistance;
      if (!ghost && far) {
        if (touch) end();
        else begin();
      }
      follow();
    };
    const up = (e: PointerEvent) => {
      if (e.pointerId !== down.pointerId) return;
      const dragging = ghost !== null;
      end();
      const onto = dragging ? dropTarget({ x: e.clientX, y: e.clientY })?.dataset.drop : undefined;
      if (onto) moveMember(ctx, from, onto);
    };
    const end = () => {
      window.clearTimeout(hold);
      if (turning) window.clearTimeout(turning.timer);
      cancelAnimationFrame(scrolling);
      ghost?.remove();
      ghost = null;
      kept.remove();
      cell.classList.remove("q-dragged");
      window.removeEventListener("pointermove", move);
      window.removeEventListener("pointerup", up);
      window.removeEventListener("pointercancel", end);
      window.removeEventListener("touchmove", still);
    };
    window.addEventListener("pointermove", move);
    window.addEventListener("pointerup", up);
    window.addEventListener("pointercancel", end);
    window.addEventListener("touchmove", still, { passive: false });
  });
  // A touch held on a slot asks for no menu of the browser's own.
  board.addEventListener("contextmenu", (e) => {
    if ((e.target as HTMLElement).closest(".q-slot")) e.preventDefault();
  });
}

// What lies under a point that takes a member: a slot, or a box of the list.
function dropTarget(at: { x: number; y: number }): HTMLElement | null {
  return document.elementFromPoint(at.x, at.y)?.closest<HTMLElement>("[data-drop]") ?? null;
}

function dropFiles(ctx: PageContext, board: HTMLElement): void {
  board.addEventListener("dragover", (e) => {
    const cell = (e.target as HTMLElement).closest<HTMLElement>(".q-slot");
    if (!cell || !e.dataTransfer?.types.includes("Files")) return;
    e.preventDefault();
    e.stopPropagation();
    e.dataTransfer.dropEffect = "copy";
  });
  board.addEventListener("drop", (e) => {
    const cell = (e.target as HTMLElement).closest<HTMLElement>(".q-slot");
    const file = e.dataTransfer?.files[0];
    if (!cell || !file) return;
    e.preventDefault();
    e.stopPropagation();
    void importMember(ctx, cell.dataset.place!, file);
  });
}
