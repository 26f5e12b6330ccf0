// The games' names for the pickers, as the model lists them in the words
// of each language's games, read once a language.
import type { QuorvaneModule } from "../model";

export type NameList = [number, string][];

export interface NameLists {
  species(language: string): NameList;
  moves(language: string): NameList;
}

export function nameLists(model: QuorvaneModule): NameLists {
  const species = new Map<string, NameList>();
  const moves = new Map<string, NameList>();
  const read = (cache: Map<string, NameList>, list: (l: string) => string, language: string) => {
    let names = cache.get(language);
    if (!names) {
      names = JSON.parse(list(language)) as NameList;
      cache.set(language, names);
    }
    return names;
  };
  return {
    species: (language) => read(species, (l) => model.speciesNames(l), language),
    moves: (language) => read(moves, (l) => model.moveNames(l), language),
  };
}
