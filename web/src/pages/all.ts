// The pages in the order of their tabs.
import type { Page } from "../page";
import { backupsPage } from "./backups";
import { hallOfFamePage } from "./hallOfFame";
import { boxesPage } from "./boxes";
import { daycarePage } from "./daycare";
import { findingsPage } from "./findings";
import { bagPage, pcItemsPage } from "./items";
import { partyPage } from "./party";
import { pikachuPage } from "./pikachu";
import { pokedexPage } from "./pokedex";
import { trainerPage } from "./trainer";

export const pages: Page[] = [
  trainerPage,
  partyPage,
  boxesPage,
  daycarePage,
  bagPage,
  pcItemsPage,
  pokedexPage,
  hallOfFamePage,
  pikachuPage,
  findingsPage,
  backupsPage,
];
