// The games' names for the pickers, as the model lists them in the words
// of each language's games, read once a language.
import type { QuorvaneModule } from "../model";

export type NameList = [number, string][];

const read = new Map<string, NameList>();

function listed(which: "species" | "moves", language: string, list: () => string): NameList {
  const key = `${which}:${language}`;
  let names = read.get(key);
  if (!names) {
    names = JSON.parse(list()) as NameList;
    read.set(key, names);
  }
  return names;
}

export function speciesList(model: QuorvaneModule, language: string): NameList {
  return listed("species", language, () => model.speciesNames(language));
}

export function moveList(model: QuorvaneModule, language: string): NameList {
  return listed("moves", language, () => model.moveNames(language));
}
