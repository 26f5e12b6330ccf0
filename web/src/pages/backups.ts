// The backups this browser keeps before each write, newest first: what each
// holds and whether the game takes it (the model's judgement against the
// save now), put back as one undo step, or downloaded.
import { download } from "../files/FileAccess";
import { backups, type Backup } from "../files/Store";
import type { Page, PageContext } from "../page";
import { button, heading, paragraph } from "./Controls";

interface Judgement {
  taken: boolean;
  holds: { player: string; money: number | string; coins: number | string; badges: unknown; party: unknown };
  differs: unknown[];
}

const listed = (value: unknown): string =>
  Array.isArray(value) ? value.map((entry) => (typeof entry === "object" ? Object.values(entry as object).join(" ") : String(entry))).join(", ") : String(value);

function judgement(ctx: PageContext, backup: Backup): HTMLElement[] {
  const judged: Judgement = JSON.parse(ctx.doc.judgeBackup(backup.bytes));
  const holds = judged.holds;
  const badges = Array.isArray(holds.badges) ? holds.badges.length : String(holds.badges);
  return [
    paragraph(ctx.words(judged.taken ? "backups.taken" : "backups.notTaken")),
    paragraph(ctx.words("backups.holds", holds.player, holds.money, holds.coins, badges, listed(holds.party))),
    paragraph(judged.differs.length === 0 ? ctx.words("backups.same") : ctx.words("backups.differs", listed(judged.differs))),
  ];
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
