// The Day Care: the one member it keeps, moved in and out by drag and drop
// on the Boxes page or by "Move to", healed to its stats' HP, and shown.
import type { Page, PageContext } from "../page";
import { heal } from "../members/actions";
import { drawBoard } from "../members/board";
import { drawEditor } from "../members/editor";
import { daycareKey } from "../members/places";
import { focusAgain, selection } from "../members/selection";
import { adoptMemberStyles } from "../members/styles";
import { toolButton, toolRow } from "../members/toolButton";

export const daycarePage: Page = {
  id: "daycare",
  title: (ctx) => ctx.words("page.daycare"),
  draw(panel: HTMLElement, ctx: PageContext) {
    adoptMemberStyles();
    selection.chosen = daycareKey;
    const tools = toolRow(
      toolButton(ctx, "members.heal.daycare", "daycare:heal", () =>
        heal(ctx, daycareKey, ctx.words("members.place.daycare")),
      ),
    );
    const board = drawBoard(ctx, [{ id: "daycare", label: ctx.words("members.grid.daycare"), places: [daycareKey], columns: 1 }], {
      chosen: () => {},
    });
    panel.replaceChildren(tools, board, drawEditor(ctx, daycareKey));
    focusAgain(panel);
  },
};
