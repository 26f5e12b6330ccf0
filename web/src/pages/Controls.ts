// The few controls the pages are made of, each with its label, so every
// input is named and every action is a button the keyboard reaches.
export function heading(level: 2 | 3, text: string): HTMLHeadingElement {
  const element = document.createElement(`h${level}`);
  element.textContent = text;
  return element;
}

export function paragraph(text: string, className?: string): HTMLParagraphElement {
  const element = document.createElement("p");
  element.textContent = text;
  if (className) element.className = className;
  return element;
}

export function button(id: string, text: string, action: () => void): HTMLButtonElement {
  const element = document.createElement("button");
  element.type = "button";
  if (id) element.id = id;
  element.textContent = text;
  element.addEventListener("click", action);
  return element;
}

// A text field committed when it changes (Enter or leaving it).
export function textField(id: string, value: string | number, commit: (text: string) => void, numeric = false): HTMLInputElement {
  const input = document.createElement("input");
  input.id = id;
  input.type = "text";
  input.value = String(value);
  input.defaultValue = String(value);
  if (numeric) input.inputMode = "numeric";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.addEventListener("change", () => commit(input.value.trim()));
  return input;
}

export function labelled(label: string, control: HTMLElement): HTMLDivElement {
  const row = document.createElement("div");
  row.className = "field";
  const caption = document.createElement("label");
  caption.htmlFor = control.id;
  caption.textContent = label;
  row.append(caption, control);
  return row;
}

export function checkbox(id: string, label: string, checked: boolean, commit: (checked: boolean) => void): HTMLDivElement {
  const input = document.createElement("input");
  input.type = "checkbox";
  input.id = id;
  input.checked = checked;
  input.addEventListener("change", () => commit(input.checked));
  const row = document.createElement("div");
  row.className = "check";
  const caption = document.createElement("label");
  caption.htmlFor = id;
  caption.textContent = label;
  row.append(input, caption);
  return row;
}

export function select(id: string, options: [string, string][], value: string, commit: (value: string) => void): HTMLSelectElement {
  const element = document.createElement("select");
  element.id = id;
  for (const [optionValue, text] of options) element.append(new Option(text, optionValue, false, optionValue === value));
  element.addEventListener("change", () => commit(element.value));
  return element;
}

export function group(legend: string, ...children: HTMLElement[]): HTMLFieldSetElement {
  const set = document.createElement("fieldset");
  const caption = document.createElement("legend");
  caption.textContent = legend;
  set.append(caption, ...children);
  return set;
}

// A number as the user typed it: digits are a number, anything else goes to
// the model as text, which refuses it in its own terms.
export function typedNumber(text: string): number | string {
  return /^\d+$/.test(text) ? Number(text) : text;
}
