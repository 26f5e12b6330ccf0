// A member and its place in words, names in the game's letters as the
// export gives them: "Box 3, slot 7: PIKACHU SPARKY, level 12".
import type { PlaceKey } from "../model";
import type { PageContext } from "../page";
import { placeOf, type Member } from "./places";

export function placeText(ctx: PageContext, key: PlaceKey): string {
  const place = placeOf(key);
  switch (place.kind) {
    case "party":
      return ctx.words("members.place.party", place.slot);
    case "box":
      return ctx.words("members.place.box", place.box, place.slot);
    case "daycare":
      return ctx.words("members.place.daycare");
  }
}

// "PIKACHU SPARKY": the species as the save's games name it, and the nickname.
export function whoText(ctx: PageContext, member: Member): string {
  return ctx.words("members.who", member.species, member.nickname);
}

export function memberText(ctx: PageContext, member: Member): string {
  return ctx.words("members.member", member.species, member.nickname, member.level);
}

export function slotText(ctx: PageContext, key: PlaceKey, member: Member | null): string {
  const place = placeText(ctx, key);
  return member ? ctx.words("members.slot", place, memberText(ctx, member)) : ctx.words("members.slotEmpty", place);
}
