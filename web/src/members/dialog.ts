// A small modal question over the page: a <dialog>, which keeps the
// keyboard inside it, closes on Escape, and gives the keyboard back to the
// control it came from.
export interface DialogField {
  label: string;
  control: HTMLInputElement | HTMLSelectElement;
}

export interface Question {
  title: string;
  text?: string;
  fields?: DialogField[];
  ok: string;
  cancel: string;
}

let opened = 0;

// Resolves true when the user says OK, false when they cancel.
export function ask(question: Question): Promise<boolean> {
  const back = document.activeElement as HTMLElement | null;
  const dialog = document.createElement("dialog");
  dialog.className = "q-dialog";
  const id = `q-dialog-${++opened}`;
  dialog.setAttribute("aria-labelledby", `${id}-title`);
  const form = document.createElement("form");
  form.method = "dialog";
  const heading = document.createElement("h2");
  heading.id = `${id}-title`;
  heading.textContent = question.title;
  form.append(heading);
  if (question.text) {
    const p = document.createElement("p");
    p.textContent = question.text;
    form.append(p);
  }
  (question.fields ?? []).forEach((field, i) => {
    const label = document.createElement("label");
    const fieldId = `${id}-field-${i}`;
    label.htmlFor = fieldId;
    label.textContent = field.label;
    field.control.id = fieldId;
    const row = document.createElement("div");
    row.className = "q-dialog-field";
    row.append(label, field.control);
    form.append(row);
  });
  const buttons = document.createElement("div");
  buttons.className = "q-dialog-buttons";
  const ok = document.createElement("button");
  ok.value = "ok";
  ok.textContent = question.ok;
  const cancel = document.createElement("button");
  cancel.value = "cancel";
  cancel.type = "button";
  cancel.textContent = question.cancel;
  cancel.addEventListener("click", () => dialog.close("cancel"));
  buttons.append(ok, cancel);
  form.append(buttons);
  dialog.append(form);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => {
      const said = dialog.returnValue === "ok";
      dialog.remove();
      if (back?.isConnected) back.focus();
      resolve(said);
    });
    dialog.showModal();
    (question.fields?.[0]?.control ?? ok).focus();
  });
}
