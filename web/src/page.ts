// What every page of the site is given: the model, the save as its last
// export reads, the site's words, and the one way an edit is reported.
import type { Document, QuorvaneModule, Verdict } from "./model";

// A part of the save as the export (quorvane-save/1) has it, parsed.
export type SaveExport = Record<string, any>;

export interface PageContext {
  doc: Document;
  // The module's lists for the pickers (species, moves, items by language)
  // and its rules that need no document.
  model: QuorvaneModule;
  // The save as the model exports it after the last change.
  save(): SaveExport;
  // The site's words in the language the user chose (English or Czech).
  words(key: string, ...args: (string | number)[]): string;
  // A verb's answer: says the verdict once in the live region, makes a
  // taken change an undo step and draws every page again.
  report(verdictJson: string, done: string): Verdict;
  // A message for the live region, spoken once.
  say(text: string): void;
}

export interface Page {
  id: string; // "trainer", "party", "boxes", ...
  title(ctx: PageContext): string;
  // Draws the page into its panel, again after every change.
  draw(panel: HTMLElement, ctx: PageContext): void;
}
