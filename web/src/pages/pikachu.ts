// Yellow's Pikachu: its happiness and its mood, as the save keeps them.
import type { Page, PageContext } from "../page";
import { heading, labelled, paragraph, textField, typedNumber } from "./Controls";

function field(ctx: PageContext, key: "happiness" | "mood", value: number): HTMLElement {
  const label = ctx.words(`pikachu.${key}`);
  return labelled(label, textField(`pikachu-${key}`, value, (text) =>
    ctx.report(ctx.doc.apply(JSON.stringify({ pikachu: { [key]: typedNumber(text) } })), ctx.words("pikachu.changed", label)), true));
}

export const pikachuPage: Page = {
  id: "pikachu",
  title: (ctx) => ctx.words("page.pikachu"),
  draw(panel, ctx) {
    const pikachu = ctx.save().pikachu;
    const fields = document.createElement("div");
    fields.className = "fields";
    fields.append(field(ctx, "happiness", pikachu.happiness), field(ctx, "mood", pikachu.mood));
    panel.append(heading(2, ctx.words("pikachu.heading")), paragraph(ctx.words("pikachu.about")), fields);
  },
};
