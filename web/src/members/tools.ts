// The commands on the chosen slot, as buttons the keyboard reaches: move it
// elsewhere, release it, heal it, write it to a member file; or, for an
// empty slot, a new member or one from a file.
import type { PlaceKey } from "../model";
import type { PageContext } from "../page";
import { chooseMemberFile, exportMember, heal, moveMember, newMember, releaseMember } from "./actions";
import { whoText } from "./memberText";
import { toolButton } from "./toolButton";
import { boxCount, boxMembers, partyCapacity, type Member } from "./places";

export function memberTools(ctx: PageContext, key: PlaceKey, member: Member | null): HTMLElement {
  const tools = document.createElement("div");
  tools.className = "q-tools";
  tools.setAttribute("role", "group");
  tools.setAttribute("aria-label", ctx.words("members.tools"));
  const button = (word: string, act: () => void) => tools.append(toolButton(ctx, word, `tool:${word}`, act));
  if (member) {
    tools.append(moveTo(ctx, key));
    button("members.heal.member", () => heal(ctx, key, whoText(ctx, member)));
    button("members.export", () => exportMember(ctx, key));
    button("members.release", () => void releaseMember(ctx, key));
  } else {
    button("members.new", () => void newMember(ctx, key));
  }
  button("members.import", () => chooseMemberFile(ctx, key));
  return tools;
}

// "Move to" a list, after its last member, as the game's PC puts one there:
// the model decides the slot it lands in.
function moveTo(ctx: PageContext, from: PlaceKey): HTMLElement {
  const save = ctx.save();
  const wrap = document.createElement("span");
  wrap.className = "q-move-to";
  const select = document.createElement("select");
  select.id = "q-move-to";
  select.dataset.focus = "tool:moveTo";
  const party = save.party?.length ?? 0;
  select.add(new Option(ctx.words("members.moveTo.party", party, partyCapacity), `party.${Math.min(party + 1, partyCapacity)}`));
  for (let b = 1; b <= boxCount(save); b++) {
    const members = boxMembers(save, b);
    if (members) select.add(new Option(ctx.words("members.moveTo.box", b, members.length), `boxes.${b}.${members.length + 1}`));
  }
  select.add(new Option(ctx.words(save.daycare ? "members.moveTo.daycareTaken" : "members.moveTo.daycareFree"), "daycare"));
  const label = document.createElement("label");
  label.htmlFor = select.id;
  label.textContent = ctx.words("members.moveTo");
  const go = document.createElement("button");
  go.type = "button";
  go.textContent = ctx.words("members.moveTo.go");
  go.dataset.focus = "tool:moveToGo";
  go.addEventListener("click", () => moveMember(ctx, from, select.value));
  wrap.append(label, select, go);
  return wrap;
}
