// The games' languages by their own names, as a player of each knows them.
export const gameLanguageNames: Record<string, string> = {
  en: "English",
  fr: "Français",
  de: "Deutsch",
  es: "Español",
  it: "Italiano",
  ja: "日本語",
};

export function gameLanguageName(language: string): string {
  return gameLanguageNames[language] ?? language;
}
