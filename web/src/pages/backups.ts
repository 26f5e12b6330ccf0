// The backups this browser keeps before each write, newest first: what each
// holds and whether the game takes it (the model's judgement against the
// save now), put back as one undo step, or downloaded.
import { download } from "../files/FileAccess";
import { backups, type Backup } from "../files/Store";
import type { BackupJudgement } from "../model";
import type { Page, PageContext } from "../page";
import { button, heading, paragraph } from "./Controls";

type Holds = NonNullable<BackupJudgement["holds"]>;
type Differs = NonNullable<BackupJudgement["differs"]>;

function holdsText(ctx: PageContext, holds: Holds): string {
  const species = new Map<number, string>(JSON.parse(ctx.model.speciesNames(ctx.save().language)));
  const counted = (value: number | null) => (value === null ? ctx.words("backups.notDigits") : value);
  const [hours, minutes, seconds] = holds.playTime;
  const played = `${hours}:${String(minutes).padStart(2, "0")}:${String(seconds).padStart(2, "0")}`;
  const party = holds.party.map((member) => ctx.words("backups.member", species.get(member.species) ?? `0x${member.species.toString(16)}`, member.level));
  return ctx.words("backups.holds", holds.player, counted(holds.money), counted(holds.coins), holds.badges, played, party.join(", "));
}

function differsText(ctx: PageContext, differs: Differs): string {
  const parts = (["name", "money", "coins", "badges", "party"] as const).filter((part) => differs[part]).map((part) => ctx.words(`backups.differs.${part}`));
  if (differs.levels.length > 0) parts.push(ctx.words("backups.differs.levels"));
  return parts.length === 0 ? ctx.words("backups.same") : ctx.words("backups.differs", parts.join(", "));
}

function judgement(ctx: PageContext, backup: Backup): HTMLElement[] {
  const judged: BackupJudgement = JSON.parse(ctx.doc.judgeBackup(backup.bytes));
  const lines = [paragraph(ctx.words(`backups.verdict.${judged.verdict}`))];
  if (judged.findings > 0) lines.push(paragraph(ctx.words("backups.findings", judged.findings)));
  if (judged.otherGame) lines.push(paragraph(ctx.words("backups.otherGame")));
  if (judged.holds) lines.push(paragraph(holdsText(ctx, judged.holds)));
  if (judged.differs) lines.push(paragraph(differsText(ctx, judged.differs)));
  return lines;
}

function entry(ctx: PageContext, backup: Backup): HTMLElement {
  const item = document.createElement("li");
  const when = new Date(backup.time).toLocaleString(document.documentElement.lang);
  const title = ctx.words("backups.of", backup.name, when);
  const actions = document.createElement("div");
  actions.className = "row";
  actions.append(
    button(`backup-restore-${backup.id}`, ctx.words("backups.restore", when), () =>
      ctx.report(ctx.doc.restore(backup.bytes), ctx.words("backups.restored", when))),
    button(`backup-download-${backup.id}`, ctx.words("backups.download", when), () => download(backup.name, backup.bytes)),
  );
  item.append(heading(3, title), ...judgement(ctx, backup), actions);
  return item;
}

async function fill(list: HTMLElement, ctx: PageContext): Promise<void> {
  const kept = (await backups()).reverse();
  if (kept.length === 0) return list.replaceWith(paragraph(ctx.words("backups.empty")));
  list.replaceChildren(...kept.map((backup) => entry(ctx, backup)));
}

export const backupsPage: Page = {
  id: "backups",
  title: (ctx) => ctx.words("page.backups"),
  draw(panel, ctx) {
    const list = document.createElement("ul");
    list.className = "backups";
    panel.append(heading(2, ctx.words("backups.heading")), paragraph(ctx.words("backups.about")), list);
    void fill(list, ctx);
  },
};
