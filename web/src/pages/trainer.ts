// The trainer: names, ID, money, coins, badges, options and play time, each
// edit one partial export document, as `quorvane-save apply` takes it.
import type { Page, PageContext, SaveExport } from "../page";
import { checkbox, group, heading, labelled, paragraph, select, textField, typedNumber } from "./Controls";

const badges = ["BOULDER", "CASCADE", "THUNDER", "RAINBOW", "SOUL", "MARSH", "VOLCANO", "EARTH"];

function applyTrainer(ctx: PageContext, trainer: SaveExport, label: string): void {
  ctx.report(ctx.doc.apply(JSON.stringify({ trainer })), ctx.words("trainer.changed", label));
}

function field(ctx: PageContext, key: string, wordKey: string, value: string | number, numeric: boolean): HTMLElement {
  const label = ctx.words(wordKey);
  const input = textField(`trainer-${key}`, value, (text) => applyTrainer(ctx, { [key]: numeric ? typedNumber(text) : text }, label), numeric);
  return labelled(label, input);
}

function badgeBoxes(ctx: PageContext, held: string[]): HTMLElement {
  return group(
    ctx.words("trainer.badges"),
    ...badges.map((badge) =>
      checkbox(`trainer-badge-${badge}`, ctx.words(`badge.${badge}`), held.includes(badge), (checked) => {
        const after = badges.filter((b) => (b === badge ? checked : held.includes(b)));
        applyTrainer(ctx, { badges: after }, ctx.words(`badge.${badge}`));
      }),
    ),
  );
}

function optionChoice(ctx: PageContext, key: string, wordKey: string, values: string[], value: string | number): HTMLElement {
  const label = ctx.words(wordKey);
  const choices: [string, string][] = values.map((v) => [v, ctx.words(`option.${v}`)]);
  // The frames a letter waits, where the save holds none of the three speeds.
  if (!values.includes(String(value))) choices.push([String(value), String(value)]);
  const control = select(`trainer-${key}`, choices, String(value), (chosen) =>
    applyTrainer(ctx, { options: { [key]: /^\d+$/.test(chosen) ? Number(chosen) : chosen } }, label),
  );
  return labelled(label, control);
}

function options(ctx: PageContext, held: SaveExport): HTMLElement {
  const rows = [
    optionChoice(ctx, "text_speed", "trainer.textSpeed", ["fast", "medium", "slow"], held.text_speed),
    optionChoice(ctx, "battle_animation", "trainer.battleAnimation", ["on", "off"], held.battle_animation),
    optionChoice(ctx, "battle_style", "trainer.battleStyle", ["shift", "set"], held.battle_style),
  ];
  if (held.sound !== undefined) rows.push(optionChoice(ctx, "sound", "trainer.sound", ["mono", "earphone1", "earphone2", "earphone3"], held.sound));
  return group(ctx.words("trainer.options"), ...rows);
}

function playTime(ctx: PageContext, time: SaveExport): HTMLElement {
  const parts: [string, string][] = [["hours", "trainer.hours"], ["minutes", "trainer.minutes"], ["seconds", "trainer.seconds"], ["frames", "trainer.frames"]];
  const label = ctx.words("trainer.playTime");
  const rows = parts.map(([key, wordKey]) =>
    labelled(ctx.words(wordKey), textField(`trainer-play-${key}`, time[key], (text) => applyTrainer(ctx, { play_time: { [key]: typedNumber(text) } }, label), true)),
  );
  rows.push(checkbox("trainer-play-maxed", ctx.words("trainer.maxed"), time.maxed, (maxed) => applyTrainer(ctx, { play_time: { maxed } }, label)));
  return group(label, ...rows);
}

export const trainerPage: Page = {
  id: "trainer",
  title: (ctx) => ctx.words("page.trainer"),
  draw(panel, ctx) {
    const save = ctx.save();
    const trainer = save.trainer;
    const game = save.game === null ? ctx.words("game.unknown") : ctx.words(`game.${save.game}`);
    const names = document.createElement("div");
    names.className = "fields";
    names.append(
      field(ctx, "name", "trainer.name", trainer.name, false),
      field(ctx, "rival", "trainer.rival", trainer.rival, false),
      field(ctx, "id", "trainer.id", trainer.id, true),
      field(ctx, "money", "trainer.money", trainer.money, true),
      field(ctx, "coins", "trainer.coins", trainer.coins, true),
    );
    panel.append(heading(2, ctx.words("trainer.heading")), paragraph(ctx.words("trainer.game", game)), names, badgeBoxes(ctx, trainer.badges), options(ctx, trainer.options), playTime(ctx, trainer.play_time));
  },
};
