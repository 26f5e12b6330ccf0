// The party: its six slots, a member moved among them by drag and drop or
// by the keyboard, the Pokemon Center's heal, and the chosen member's page.
import type { Page, PageContext } from "../page";
import { heal } from "../members/actions";
import { drawBoard } from "../members/board";
import { drawEditor } from "../members/editor";
import { partyCapacity, partyKey, placeOf } from "../members/places";
import { focusAgain, selection } from "../members/selection";
import { adoptMemberStyles } from "../members/styles";
import { toolButton, toolRow } from "../members/toolButton";

export const partyPage: Page = {
  id: "party",
  title: (ctx) => ctx.words("page.party"),
  draw(panel: HTMLElement, ctx: PageContext) {
    adoptMemberStyles();
    if (placeOf(selection.chosen).kind !== "party") selection.chosen = partyKey(1);
    const places = Array.from({ length: partyCapacity }, (_, i) => partyKey(i + 1));
    const tools = toolRow(
      toolButton(ctx, "members.heal.party", "party:heal", () => heal(ctx, "party", ctx.words("members.thePartyNamed"))),
    );
    const editorHost = document.createElement("div");
    const board = drawBoard(ctx, [{ id: "party", label: ctx.words("members.grid.party"), places, columns: 1 }], {
      chosen: (key) => editorHost.replaceChildren(drawEditor(ctx, key)),
    });
    editorHost.append(drawEditor(ctx, selection.chosen));
    panel.replaceChildren(tools, board, editorHost);
    focusAgain(panel);
  },
};
