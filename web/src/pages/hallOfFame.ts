// The Hall of Fame as the game shows it, oldest team first; the game's own
// record, so the one edit is clearing it, asked twice.
import type { Page, PageContext } from "../page";
import { button, heading, paragraph } from "./Controls";

type Entry = { species: string; level: number; nickname: string };

function teams(ctx: PageContext, hall: Entry[][]): HTMLElement {
  const list = document.createElement("ol");
  list.className = "hall";
  hall.forEach((team, index) => {
    const item = document.createElement("li");
    const members = document.createElement("ul");
    for (const member of team) {
      const line = document.createElement("li");
      line.textContent = ctx.words("hall.member", member.nickname, member.species, member.level);
      members.append(line);
    }
    item.append(heading(3, ctx.words("hall.team", index + 1)), members);
    list.append(item);
  });
  return list;
}

function clearing(ctx: PageContext): HTMLElement {
  const area = document.createElement("div");
  area.className = "row";
  const ask = button("hall-clear", ctx.words("hall.clear"), () => {
    const question = paragraph(ctx.words("hall.confirm"));
    const yes = button("hall-clear-yes", ctx.words("hall.confirmYes"), () =>
      ctx.report(ctx.doc.apply(JSON.stringify({ hall_of_fame: [] })), ctx.words("hall.cleared")));
    const no = button("hall-clear-no", ctx.words("common.no"), () => {
      area.replaceChildren(ask);
      ask.focus();
    });
    area.replaceChildren(question, yes, no);
    no.focus();
  });
  area.append(ask);
  return area;
}

export const hallOfFamePage: Page = {
  id: "hallOfFame",
  title: (ctx) => ctx.words("page.hallOfFame"),
  draw(panel, ctx) {
    const hall: Entry[][] = ctx.save().hall_of_fame;
    panel.append(heading(2, ctx.words("hall.heading")));
    if (hall.length === 0) panel.append(paragraph(ctx.words("hall.empty")));
    else panel.append(teams(ctx, hall), clearing(ctx));
  },
};
