// The member of the chosen slot, every field the export gives it: each
// change is one apply of a document naming only that field at the member's
// place, so that what the game draws from it (experience, stats, HP, PP,
// types) comes from the model.
import type { PlaceKey } from "../model";
import type { PageContext } from "../page";
import { editAt, memberAt, placeOf, type Member } from "./places";
import { slotText } from "./memberText";
import { focusNext } from "./selection";
import { memberTools } from "./tools";
import { moveList, speciesList } from "./nameLists";

const stats = ["hp", "attack", "defense", "speed", "special"] as const;
const dvStats = ["attack", "defense", "speed", "special"] as const;
// The status conditions as the export names them: asleep for 1 to 7 turns,
// or one condition.
const conditions = ["SLP1", "SLP2", "SLP3", "SLP4", "SLP5", "SLP6", "SLP7", "PSN", "BRN", "FRZ", "PAR"];

export function drawEditor(ctx: PageContext, key: PlaceKey): HTMLElement {
  const save = ctx.save();
  const member = memberAt(save, key);
  const editor = document.createElement("section");
  editor.className = "q-editor";
  const heading = document.createElement("h3");
  heading.id = "q-editor-heading";
  heading.textContent = slotText(ctx, key, member);
  editor.setAttribute("aria-labelledby", heading.id);
  editor.append(heading, memberTools(ctx, key, member));
  if (!member) return editor;

  // Whether the save took it; a control whose value was refused shows the
  // save's value again.
  const change = (field: string, patch: Member, done: string) => {
    focusNext(`edit:${field}`);
    return ctx.report(ctx.doc.apply(JSON.stringify(editAt(save, key, patch))), done).taken;
  };
  const said = (field: string, value: string | number) =>
    ctx.words("members.changed", ctx.words(`members.field.${field}`), member.nickname, value);

  const who = group(ctx.words("members.group.member"));
  const language = save.language as string;
  who.append(
    row(ctx.words("members.field.species"), "species",
      choice(speciesList(ctx.model, language).map(([, name]) => [name, name]), member.species, (v) =>
        change("species", { species: v }, said("species", v)))),
    row(ctx.words("members.field.nickname"), "nickname",
      text(member.nickname, (v) => change("nickname", { nickname: v }, said("nickname", v)))),
    row(ctx.words("members.field.ot_name"), "ot_name",
      text(member.ot_name, (v) => change("ot_name", { ot_name: v }, said("ot_name", v)))),
  );
  for (const field of ["ot_id", "level", "exp", "hp", "catch_rate"]) {
    who.append(row(ctx.words(`members.field.${field}`), field,
      number(member[field], (v) => change(field, { [field]: v }, said(field, v)))));
  }
  const statusNow = (member.status as string[]).join(",");
  const statusOptions: [string, string][] = [["", ctx.words("members.status.healthy")]];
  for (const c of conditions) statusOptions.push([c, conditionText(ctx, c)]);
  if (!statusOptions.some(([v]) => v === statusNow)) statusOptions.push([statusNow, statusNow]);
  who.append(row(ctx.words("members.field.status"), "status",
    choice(statusOptions, statusNow, (v) =>
      change("status", { status: v ? v.split(",") : [] }, said("status", statusOptions.find(([s]) => s === v)![1])))));
  const types = member.types as string[];
  const typesLine = document.createElement("p");
  typesLine.textContent = ctx.words("members.types", types[0] === types[1] ? types[0] : `${types[0]} / ${types[1]}`);
  who.append(typesLine);

  editor.append(who, movesGroup(ctx, member, moveList(ctx.model, language), change, said), statsGroup(ctx, key, member, change));
  return editor;
}

type Change = (field: string, patch: Member, done: string) => boolean;

function movesGroup(ctx: PageContext, member: Member, moveList: [number, string][], change: Change,
                    said: (field: string, value: string | number) => string): HTMLElement {
  const moves = group(ctx.words("members.group.moves"));
  const table = document.createElement("table");
  table.className = "q-moves";
  const head = table.createTHead().insertRow();
  for (const h of ["members.move", "members.pp", "members.ppUps"]) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = ctx.words(h);
    head.append(th);
  }
  const body = table.createTBody();
  (member.moves as Member[]).forEach((m, k) => {
    const slot = String(k + 1);
    const tr = body.insertRow();
    const options: [string, string][] = [["", ctx.words("members.noMove")]];
    for (const [, name] of moveList) options.push([name, name]);
    if (m.move && !options.some(([v]) => v === m.move)) options.push([m.move, m.move]);
    const move = choice(options, m.move ?? "", (v) =>
      change(`moves.${slot}`, { moves: { [slot]: { move: v || null } } }, said("move", v || ctx.words("members.noMove"))));
    const pp = number(m.pp, (v) => change(`moves.${slot}.pp`, { moves: { [slot]: { pp: v } } }, said("pp", v)));
    const ups = number(m.pp_ups, (v) =>
      change(`moves.${slot}.pp_ups`, { moves: { [slot]: { pp_ups: v } } }, said("pp_ups", v)));
    labelled(move, ctx.words("members.moveN", slot), `edit:moves.${slot}`);
    labelled(pp, ctx.words("members.ppOfMove", slot), `edit:moves.${slot}.pp`);
    labelled(ups, ctx.words("members.ppUpsOfMove", slot), `edit:moves.${slot}.pp_ups`);
    for (const control of [move, pp, ups]) tr.insertCell().append(control);
  });
  moves.append(table);
  return moves;
}

function statsGroup(ctx: PageContext, key: PlaceKey, member: Member, change: Change): HTMLElement {
  const box = group(ctx.words("members.group.stats"));
  const table = document.createElement("table");
  table.className = "q-stats";
  // A box and the Day Care keep no stats: the game computes them on withdrawal.
  const withStats = placeOf(key).kind === "party" && member.stats;
  const head = table.createTHead().insertRow();
  const columns = ["members.stat", "members.dv", "members.statExp", ...(withStats ? ["members.storedStat"] : [])];
  for (const h of columns) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = ctx.words(h);
    head.append(th);
  }
  const body = table.createTBody();
  for (const stat of stats) {
    const tr = body.insertRow();
    const name = ctx.words(`members.stat.${stat}`);
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = name;
    tr.append(th);
    const dvCell = tr.insertCell();
    if ((dvStats as readonly string[]).includes(stat)) {
      const dv = number(member.dvs[stat], (v) =>
        change(`dvs.${stat}`, { dvs: { [stat]: v } }, ctx.words("members.changed", ctx.words("members.dvOf", name), member.nickname, v)));
      dvCell.append(labelled(dv, ctx.words("members.dvOf", name), `edit:dvs.${stat}`));
    }
    const exp = number(member.stat_exp[stat], (v) =>
      change(`stat_exp.${stat}`, { stat_exp: { [stat]: v } },
        ctx.words("members.changed", ctx.words("members.statExpOf", name), member.nickname, v)));
    tr.insertCell().append(labelled(exp, ctx.words("members.statExpOf", name), `edit:stat_exp.${stat}`));
    if (withStats) {
      const stored = number(member.stats[stat], (v) =>
        change(`stats.${stat}`, { stats: { [stat]: v } },
          ctx.words("members.changed", ctx.words("members.storedOf", name), member.nickname, v)));
      tr.insertCell().append(labelled(stored, ctx.words("members.storedOf", name), `edit:stats.${stat}`));
    }
  }
  box.append(table);
  return box;
}

function conditionText(ctx: PageContext, condition: string): string {
  if (condition.startsWith("SLP")) return ctx.words("members.status.asleep", condition.slice(3));
  return ctx.words(`members.status.${condition}`);
}

function group(title: string): HTMLFieldSetElement {
  const set = document.createElement("fieldset");
  const legend = document.createElement("legend");
  legend.textContent = title;
  set.append(legend);
  return set;
}

function row(label: string, field: string, control: HTMLInputElement | HTMLSelectElement): HTMLElement {
  const line = document.createElement("div");
  line.className = "q-field";
  const id = `q-edit-${field}`;
  control.id = id;
  control.dataset.focus = `edit:${field}`;
  const l = document.createElement("label");
  l.htmlFor = id;
  l.textContent = label;
  line.append(l, control);
  return line;
}

function labelled<T extends HTMLElement>(control: T, label: string, focus: string): T {
  control.setAttribute("aria-label", label);
  control.dataset.focus = focus;
  return control;
}

function text(value: string, changed: (v: string) => boolean): HTMLInputElement {
  const input = document.createElement("input");
  input.type = "text";
  input.value = value;
  input.spellcheck = false;
  input.autocomplete = "off";
  input.addEventListener("change", () => {
    if (!changed(input.value)) input.value = value;
  });
  return input;
}

function number(value: number | string, changed: (v: number | string) => boolean): HTMLInputElement {
  const input = document.createElement("input");
  // A value the game cannot count with comes as text ("0x..."), and stays so.
  input.type = typeof value === "number" ? "number" : "text";
  input.inputMode = "numeric";
  input.value = String(value);
  input.addEventListener("change", () => {
    if (input.value.trim() === "" || !changed(input.type === "number" ? Number(input.value) : input.value)) {
      input.value = String(value);
    }
  });
  return input;
}

function choice(options: [string, string][], value: string, changed: (v: string) => boolean): HTMLSelectElement {
  const select = document.createElement("select");
  // A value of no name (a byte that is no species or move) is kept as it is.
  if (!options.some(([v]) => v === value)) options = [...options, [value, value]];
  for (const [v, label] of options) select.add(new Option(label, v, false, v === value));
  select.addEventListener("change", () => {
    if (!changed(select.value)) select.value = value;
  });
  return select;
}
