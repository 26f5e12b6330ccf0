// The places a member can be, by the model's own place keys ("party.2",
// "boxes.3.7", "daycare"), and where the export keeps the member of each.
import type { PlaceKey } from "../model";
import type { SaveExport } from "../page";

export type Member = Record<string, any>;

export type Place =
  | { kind: "party"; slot: number }
  | { kind: "box"; box: number; slot: number }
  | { kind: "daycare" };

export function partyKey(slot: number): PlaceKey {
  return `party.${slot}`;
}

export function boxKey(box: number, slot: number): PlaceKey {
  return `boxes.${box}.${slot}`;
}

export const daycareKey: PlaceKey = "daycare";

export function placeOf(key: PlaceKey): Place {
  const parts = key.split(".");
  if (parts[0] === "party") return { kind: "party", slot: Number(parts[1]) };
  if (parts[0] === "boxes") return { kind: "box", box: Number(parts[1]), slot: Number(parts[2]) };
  return { kind: "daycare" };
}

// The members of box (from 1), or null for a box the file does not hold.
export function boxMembers(save: SaveExport, box: number): Member[] | null {
  return save.boxes?.list?.[box - 1] ?? null;
}

export function memberAt(save: SaveExport, key: PlaceKey): Member | null {
  const place = placeOf(key);
  switch (place.kind) {
    case "party":
      return save.party?.[place.slot - 1] ?? null;
    case "box":
      return boxMembers(save, place.box)?.[place.slot - 1] ?? null;
    case "daycare":
      return save.daycare ?? null;
  }
}

// An edit document (as `quorvane-save apply` takes it) that changes only
// what patch gives of the member at key. Its names are the save's own
// language's: a document that does not say its language is read as English.
export function editAt(save: SaveExport, key: PlaceKey, patch: Member): object {
  const place = placeOf(key);
  const language = save.language;
  switch (place.kind) {
    case "party":
      return { language, party: { [place.slot]: patch } };
    case "box":
      return { language, boxes: { list: { [place.box]: { [place.slot]: patch } } } };
    case "daycare":
      return { language, daycare: patch };
  }
}

// How many boxes the save's layout has and how many members each holds:
// the export lists every box, so its list says both.
export function boxCount(save: SaveExport): number {
  return save.boxes?.list?.length ?? 0;
}

export function boxCapacity(save: SaveExport): number {
  return save.language === "ja" ? 30 : 20;
}

export const partyCapacity = 6;
