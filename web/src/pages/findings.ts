// What the game will make of the save: each finding where it lies, in the
// page's words, with the game's value put in by one fix where one is.
import type { Page, PageContext } from "../page";
import { focusAgain, focusNext } from "../members/selection";
import { moveList } from "../members/nameLists";
import { adoptMemberStyles } from "../members/styles";

interface Finding {
  key: string;
  kind: string;
  values: number[];
  information: boolean;
  fixable: boolean;
}

// The values a kind names as bytes, shown as the save holds them, with the
// hex digits each takes.
const bytesShown: Record<string, number[]> = {
  MainChecksum: [2, 2],
  BankChecksum: [2, 2],
  BoxChecksum: [2, 2],
  MoneyNotDecimal: [6],
  CoinsNotDecimal: [4],
  NoSuchItem: [2],
  NoSuchSpecies: [2],
  SpeciesListDiffers: [2, 2],
};

export const findingsPage: Page = {
  id: "findings",
  title: (ctx) => ctx.words("page.findings"),
  draw(panel: HTMLElement, ctx: PageContext) {
    adoptMemberStyles();
    const findings = JSON.parse(ctx.doc.findings()) as Finding[];
    if (findings.length === 0) {
      const none = document.createElement("p");
      none.textContent = ctx.words("members.findings.none");
      panel.replaceChildren(none);
      return;
    }
    const list = document.createElement("ul");
    list.className = "q-findings";
    findings.forEach((f, index) => {
      const item = document.createElement("li");
      const text = document.createElement("span");
      text.id = `q-finding-${index}`;
      text.textContent = findingText(ctx, f);
      item.append(text);
      if (f.fixable) {
        const fix = document.createElement("button");
        fix.type = "button";
        fix.textContent = ctx.words("members.findings.fix");
        fix.setAttribute("aria-describedby", text.id);
        fix.dataset.focus = `finding:${index}`;
        fix.addEventListener("click", () => {
          // The keyboard stays in the list, on the finding that takes the fixed one's place.
          focusNext(`finding:${index}`);
          ctx.report(ctx.doc.fix(index), ctx.words("members.findings.fixed", f.key));
        });
        item.append(" ", fix);
      }
      list.append(item);
    });
    const count = document.createElement("p");
    count.textContent = ctx.words("members.findings.count", findings.length);
    panel.replaceChildren(count, list);
    focusAgain(panel);
  },
};

function findingText(ctx: PageContext, f: Finding): string {
  const shown: (string | number)[] = f.values.map((v, i) => {
    const digits = bytesShown[f.kind]?.[i];
    return digits ? `0x${v.toString(16).toUpperCase().padStart(digits, "0")}` : v;
  });
  // The move known twice, by the name its games give it.
  if (f.kind === "MoveKnownTwice") {
    shown[0] = moveList(ctx.model, ctx.save().language).find(([byte]) => byte === f.values[0])?.[1] ?? f.values[0];
  }
  return ctx.words("members.finding", f.key, ctx.words(`members.finding.${f.kind}`, ...shown));
}
