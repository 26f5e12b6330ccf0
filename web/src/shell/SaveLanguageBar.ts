// Where the model only guessed the save's language, or its bytes fit either
// layout, the page shows the language and lets the user say it; the choice
// is the model's to take.
import { gameLanguageName } from "./GameLanguages";
import type { Session } from "./Session";

type Words = (key: string, ...args: (string | number)[]) => string;

export function drawSaveLanguage(section: HTMLElement, session: Session | null, words: Words, choose: (language: string) => void): void {
  const language = session?.language();
  section.hidden = !session || !language || (language.said && session.loaded.layout !== "either");
  section.replaceChildren();
  if (section.hidden || !session || !language) return;
  const heading = document.createElement("h2");
  heading.id = "save-language-heading";
  heading.textContent = words("saveLanguage.label");
  const note = document.createElement("p");
  note.textContent = words(session.loaded.layout === "either" && !language.said ? "saveLanguage.either" : "saveLanguage.guessed");
  const select = document.createElement("select");
  select.id = "save-language-choice";
  select.setAttribute("aria-labelledby", heading.id);
  for (const possible of language.possible) {
    const option = new Option(gameLanguageName(possible), possible, false, possible === language.language);
    option.lang = possible;
    select.append(option);
  }
  const button = document.createElement("button");
  button.type = "button";
  button.id = "save-language-use";
  button.textContent = words("saveLanguage.choose");
  button.addEventListener("click", () => choose(select.value));
  const row = document.createElement("div");
  row.className = "row";
  row.append(select, button);
  section.append(heading, note, row);
}
