// The member verbs as the pages call them: each one verb of the document,
// its answer said in the page's words, the keyboard taken to where the
// member went.
import { download } from "../files/FileAccess";
import type { PlaceKey, Verdict } from "../model";
import type { PageContext } from "../page";
import { ask } from "./dialog";
import { placeText, slotText, whoText } from "./memberText";
import { memberAt, placeOf } from "./places";
import { focusNext, selection } from "./selection";
import { speciesList } from "./nameLists";

// The member's slot becomes the one chosen, its box the one shown, and the
// keyboard goes there once the pages are drawn again.
export function choose(key: PlaceKey, withKeyboard = true): void {
  selection.chosen = key;
  const place = placeOf(key);
  if (place.kind === "box") selection.shownBox = place.box;
  if (withKeyboard) focusNext(`slot:${key}`);
}

export function moveMember(ctx: PageContext, from: PlaceKey, to: PlaceKey): Verdict | null {
  selection.carrying = null;
  if (from === to) return null;
  const member = memberAt(ctx.save(), from);
  if (!member) {
    ctx.say(ctx.words("members.nothingToMove", placeText(ctx, from)));
    return null;
  }
  const json = ctx.doc.move(from, to);
  const landed = (JSON.parse(json) as Verdict).landed ?? to;
  choose(landed);
  return ctx.report(json, ctx.words("members.moved", whoText(ctx, member), placeText(ctx, landed)));
}

export async function releaseMember(ctx: PageContext, key: PlaceKey): Promise<void> {
  const member = memberAt(ctx.save(), key);
  if (!member) {
    ctx.say(ctx.words("members.nobodyToRelease", placeText(ctx, key)));
    return;
  }
  const sure = await ask({
    title: ctx.words("members.release.title"),
    text: ctx.words("members.release.question", slotText(ctx, key, member)),
    ok: ctx.words("members.release.ok"),
    cancel: ctx.words("members.cancel"),
  });
  if (!sure) return;
  focusNext(`slot:${key}`);
  ctx.report(ctx.doc.release(key), ctx.words("members.released", whoText(ctx, member), placeText(ctx, key)));
}

// Heals as the Pokemon Center does: "party", "boxes.B", a slot or "daycare".
export function heal(ctx: PageContext, what: string, named: string): void {
  ctx.report(ctx.doc.heal(what), ctx.words("members.healed", named));
}

export type BoxOrder = "dex" | "name" | "level";

export function sortBox(ctx: PageContext, box: number, order: BoxOrder): void {
  ctx.report(ctx.doc.sortBox(box, order), ctx.words(`members.sorted.${order}`, box));
}

export async function newMember(ctx: PageContext, key: PlaceKey): Promise<void> {
  if (memberAt(ctx.save(), key)) {
    ctx.say(ctx.words("members.slotHolds", placeText(ctx, key)));
    return;
  }
  const species = document.createElement("select");
  for (const [byte, name] of speciesList(ctx.model, ctx.save().language)) species.add(new Option(name, String(byte)));
  const level = document.createElement("input");
  level.type = "number";
  level.inputMode = "numeric";
  level.value = "5";
  const sure = await ask({
    title: ctx.words("members.new.title"),
    text: ctx.words("members.new.text", placeText(ctx, key)),
    fields: [
      { label: ctx.words("members.new.species"), control: species },
      { label: ctx.words("members.new.level"), control: level },
    ],
    ok: ctx.words("members.new.ok"),
    cancel: ctx.words("members.cancel"),
  });
  if (!sure) return;
  const json = ctx.doc.newMember(key, Number(species.value), Number(level.value));
  const landed = (JSON.parse(json) as Verdict).landed ?? key;
  choose(landed);
  const name = species.selectedOptions[0]?.text ?? "";
  ctx.report(json, ctx.words("members.newMade", name, level.value, placeText(ctx, landed)));
}

export function exportMember(ctx: PageContext, key: PlaceKey): void {
  const bytes = ctx.doc.memberFile(key);
  if (bytes.length === 0) {
    ctx.say(ctx.words("members.nothingToExport", placeText(ctx, key)));
    return;
  }
  // Named after the member, as Quorvane PC names the file it suggests.
  const name = `${memberAt(ctx.save(), key)?.nickname ?? "member"}.pkm`.replace(/[\\/]/g, "_");
  download(name, bytes.slice());
  ctx.say(ctx.words("members.exported", name));
}

interface NamesToGive {
  nickname: boolean;
  otName: boolean;
  file: string;
  species?: number;
}

// The names a member crossing the border between the Japanese games and
// the others must be given, asked of the user; null when they cancel.
async function askNames(ctx: PageContext, needed: NamesToGive): Promise<{ nickname: string; otName: string } | null> {
  if (!needed.nickname && !needed.otName) return { nickname: "", otName: "" };
  const fields = [];
  const nickname = document.createElement("input");
  // Offered: the species' name, as the game names a member not nicknamed.
  nickname.value = speciesList(ctx.model, ctx.save().language).find(([byte]) => byte === needed.species)?.[1] ?? "";
  const otName = document.createElement("input");
  otName.value = ctx.save().trainer?.name ?? "";
  if (needed.nickname) fields.push({ label: ctx.words("members.names.nickname"), control: nickname });
  if (needed.otName) fields.push({ label: ctx.words("members.names.otName"), control: otName });
  const sure = await ask({
    title: ctx.words("members.names.title"),
    text: ctx.words("members.names.text"),
    fields,
    ok: ctx.words("members.names.ok"),
    cancel: ctx.words("members.cancel"),
  });
  return sure ? { nickname: nickname.value, otName: otName.value } : null;
}

export async function importMember(ctx: PageContext, key: PlaceKey, file: File): Promise<void> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const names = await askNames(ctx, JSON.parse(ctx.doc.namesToGive(bytes)) as NamesToGive);
  if (!names) return;
  const json = ctx.doc.importMemberFile(key, bytes, names.nickname, names.otName);
  const landed = (JSON.parse(json) as Verdict).landed ?? key;
  choose(landed);
  ctx.report(json, ctx.words("members.imported", file.name, placeText(ctx, landed)));
}

// A file input's choice, for the keyboard and for phones.
export function chooseMemberFile(ctx: PageContext, key: PlaceKey): void {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".pkm,application/octet-stream";
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    if (file) void importMember(ctx, key, file);
  });
  input.click();
}
