// What the game will make of the save: each finding where it lies, in the
// page's words, with the game's value put in by one fix where one is.
import type { Page, PageContext } from "../page";
import { focusAgain, focusNext } from "../members/selection";
import { placeText, whoText } from "../members/memberText";
import { moveList } from "../members/nameLists";
import { memberAt } from "../members/places";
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
          const where = whereText(ctx, f.key);
          ctx.report(ctx.doc.fix(index), ctx.words("members.findings.fixed", where));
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
  return ctx.words("members.finding", whereText(ctx, f.key), ctx.words(`members.finding.${f.kind}`, ...shown));
}

// A member's place and who is there ("Party, slot 2: BULBASAUR IVY"), and
// the part of it a key names after its slot; any other key as it is.
function whereText(ctx: PageContext, key: string): string {
  const slot = /^(party\.\d+|boxes\.\d+\.\d+|daycare)(?:\.(.+))?$/.exec(key);
  const member = slot ? memberAt(ctx.save(), slot[1]) : null;
  if (!slot || !member) return key;
  const who = ctx.words("members.slot", placeText(ctx, slot[1]), whoText(ctx, member));
  return slot[2] ? ctx.words("members.findingPart", who, slot[2]) : who;
}
