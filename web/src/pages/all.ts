// The pages in the order of their tabs.
import type { Page } from "../page";
import { backupsPage } from "./backups";
import { hallOfFamePage } from "./hallOfFame";
import { bagPage, pcItemsPage } from "./items";
import { pikachuPage } from "./pikachu";
import { pokedexPage } from "./pokedex";
import { trainerPage } from "./trainer";

export const pages: Page[] = [trainerPage, bagPage, pcItemsPage, pokedexPage, hallOfFamePage, pikachuPage, backupsPage];
