// A verb's answer in the page's words: what was refused and why (by the
// model's reason names), and the values the game's rules put otherwise.
import type { Verdict } from "../model";
import type { PageContext } from "../page";

// The words of each save::Reason an edit of a member can meet, and the
// JSON layer's BadValue.
const reasonKeys: Record<string, string> = {
  OutOfRange: "members.refused.OutOfRange",
  NoSuchSpecies: "members.refused.NoSuchSpecies",
  NoSuchMove: "members.refused.NoSuchMove",
  NoSuchType: "members.refused.NoSuchType",
  NoSuchItem: "members.refused.NoSuchItem",
  NameLength: "members.refused.NameLength",
  NameCharacter: "members.refused.NameCharacter",
  LetterOfLanguageUnsaid: "members.refused.LetterOfLanguageUnsaid",
  NotDecimalDigits: "members.refused.NotDecimalDigits",
  DexNumber: "members.refused.DexNumber",
  StatusCondition: "members.refused.StatusCondition",
  PpOfEmptySlot: "members.refused.PpOfEmptySlot",
  MovesPacked: "members.refused.MovesPacked",
  MoveKnownAlready: "members.refused.MoveKnownAlready",
  PartyKeepsOneMember: "members.refused.PartyKeepsOneMember",
  PartyFull: "members.refused.PartyFull",
  BoxFull: "members.refused.BoxFull",
  BoxLacksRoom: "members.refused.BoxLacksRoom",
  DaycareFull: "members.refused.DaycareFull",
  DaycareRefusesHm: "members.refused.DaycareRefusesHm",
  SlotEmpty: "members.refused.SlotEmpty",
  SlotBeyondList: "members.refused.SlotBeyondList",
  BoxNumber: "members.refused.BoxNumber",
  CurrentBoxBroken: "members.refused.CurrentBoxBroken",
  FileTooShort: "members.refused.FileTooShort",
  YellowOnly: "members.refused.YellowOnly",
  ListTooLong: "members.refused.ListTooLong",
  BadValue: "members.refused.BadValue",
};

export function refusalText(ctx: PageContext, refused: NonNullable<Verdict["refused"]>): string {
  const key = reasonKeys[refused.reason];
  const r = refused;
  const why = key
    ? ctx.words(key, r.field, r.value, r.least ?? "", r.most ?? "", r.letter ?? r.allowed ?? "")
    : ctx.words("members.refused.other", r.reason, r.field, r.value);
  return ctx.words("members.notChanged", why);
}

export function notTakenText(ctx: PageContext, notTaken: NonNullable<Verdict["notTaken"]>): string {
  return notTaken.map((n) => ctx.words("members.notTaken", n.key, n.given, n.took)).join(" ");
}

// Says what a verb answered: done (and what was not taken) when the save
// took it, else why not. The verdict goes to ctx.report, which keeps a
// taken change as an undo step and draws the pages again.
export function reportVerdict(ctx: PageContext, verdictJson: string, done: string): Verdict {
  const verdict = JSON.parse(verdictJson) as Verdict;
  let said = done;
  if (verdict.refused) said = refusalText(ctx, verdict.refused);
  else if (verdict.notTaken?.length) said = `${done} ${notTakenText(ctx, verdict.notTaken)}`;
  return ctx.report(verdictJson, said);
}
