// A verb's answer in the page's words: the refusal, or what was done and
// each value the game's rules did not take.
import type { LoadVerdict, Verdict } from "../model";
import { hasWord, type WordKey } from "../words/Words";

type Named = (key: WordKey, named: Record<string, unknown>) => string;
type Words = (key: string, ...args: (string | number)[]) => string;

export function refusalText(refused: NonNullable<Verdict["refused"]>, named: Named): string {
  const key = `refusal.${refused.reason}`;
  return named(hasWord(key) ? key : "refusal.other", refused);
}

export function verdictText(verdict: Verdict, done: string, words: Words, named: Named): string {
  if (!verdict.taken) return words("verdict.refused", verdict.refused ? refusalText(verdict.refused, named) : "");
  const lines = [verdict.changed === false ? words("verdict.unchanged") : done];
  for (const value of verdict.notTaken ?? []) {
    const rule = hasWord(`rule.${value.rule}`) ? words(`rule.${value.rule}`) : value.rule;
    lines.push(value.took === undefined ? words("verdict.notKept", value.key, rule) : words("verdict.notTaken", value.key, value.given, rule, value.took));
  }
  return lines.join(" ");
}

export function loadRefusalText(verdict: LoadVerdict, words: Words): string {
  const key = verdict.why && verdict.why !== "Loaded" ? `load.${verdict.why}` : `load.${verdict.gameSees}`;
  return hasWord(key) ? words(key) : words("load.other", verdict.why ?? "");
}
