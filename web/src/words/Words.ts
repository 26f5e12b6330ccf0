// The page's words in the language the user chose, kept in localStorage.
import { membersCzech } from "../members/words.cs";
import { membersEnglish, type MembersWordKey } from "../members/words.en";
import { cs } from "./cs";
import { en, type WordKey as ShellWordKey } from "./en";

// The shell's words and the member pages' together.
export type WordKey = ShellWordKey | MembersWordKey;
const english: Record<WordKey, string> = { ...membersEnglish, ...en };
const czech: Record<WordKey, string> = { ...membersCzech, ...cs };

export type PageLanguage = "en" | "cs";
export const pageLanguages: PageLanguage[] = ["en", "cs"];
export const pageLanguageNames: Record<PageLanguage, string> = { en: "English", cs: "Čeština" };

const tables: Record<PageLanguage, Record<WordKey, string>> = { en: english, cs: czech };
const storageKey = "quorvane.pageLanguage";

export function rememberedPageLanguage(): PageLanguage {
  const kept = localStorage.getItem(storageKey);
  if (kept === "en" || kept === "cs") return kept;
  return navigator.language.toLowerCase().startsWith("cs") ? "cs" : "en";
}

export function rememberPageLanguage(language: PageLanguage): void {
  localStorage.setItem(storageKey, language);
}

// Fills {0}, {1}, ... from args, and {name} from named.
export function fill(template: string, args: readonly (string | number)[], named: Record<string, unknown> = {}): string {
  return template.replace(/\{(\w+)\}/g, (whole, key: string) => {
    if (/^\d+$/.test(key)) return Number(key) < args.length ? String(args[Number(key)]) : whole;
    return key in named && named[key] !== undefined ? String(named[key]) : whole;
  });
}

export function hasWord(key: string): key is WordKey {
  return key in english;
}

export function wordsIn(language: PageLanguage) {
  return (key: string, ...args: (string | number)[]): string => {
    const template = hasWord(key) ? tables[language][key] : key;
    return fill(template, args);
  };
}

export function namedWordsIn(language: PageLanguage) {
  return (key: WordKey, named: Record<string, unknown>): string => fill(tables[language][key], [], named);
}
