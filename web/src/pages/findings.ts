// What the game will make of the save: each finding where it lies, in the
// page's words, with the game's value put in by one fix where one is.
import type { Page, PageContext } from "../page";
import { focusAgain, focusNext } from "../members/selection";
import { reportVerdict } from "../members/verdicts";
import { adoptMemberStyles } from "../members/styles";

interface Finding {
  key: string;
  kind: string;
  has?: string | number;
  should?: string | number;
  fixable: boolean;
}

export const findingsPage: Page = {
  id: "findings",
  title: (ctx) => ctx.words("members.page.findings"),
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
          reportVerdict(ctx, ctx.doc.fix(index), ctx.words("members.findings.fixed", f.key));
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
  const what = ctx.words(`members.finding.${f.kind}`, f.has ?? "", f.should ?? "");
  return ctx.words("members.finding", f.key, what);
}
