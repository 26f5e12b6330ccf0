// What the member pages share between their draws: the slot chosen (whose
// member the editor shows), the member picked up by the keyboard, the box
// shown, and the control the keyboard was on, found again after a redraw.
import type { PlaceKey } from "../model";

export const selection = {
  chosen: "party.1" as PlaceKey,
  // A member picked up with Space or Enter, waiting for its drop.
  carrying: null as PlaceKey | null,
  shownBox: 1,
};

// Every control the keyboard can be on carries data-focus: a redraw puts
// the keyboard back on the control of the same name.
let toFocus: string | null = null;

export function rememberFocus(): void {
  const active = document.activeElement as HTMLElement | null;
  const name = active?.closest<HTMLElement>("[data-focus]")?.dataset.focus;
  if (name) toFocus = name;
}

export function focusAgain(panel: HTMLElement): void {
  if (!toFocus) return;
  const target = panel.querySelector<HTMLElement>(`[data-focus="${CSS.escape(toFocus)}"]`);
  if (!target) return;
  toFocus = null;
  target.focus();
}

export function focusNext(name: string): void {
  toFocus = name;
}
