// Every write first keeps the file as it was; which backups stay is the
// model's rule (the newest and the first), the same as the other front ends.
import type { QuorvaneModule } from "../model";
import { backups, dropBackup, keepBackup, type Backup } from "./Store";

export async function keepAsItWas(model: QuorvaneModule, name: string, bytes: Uint8Array): Promise<void> {
  await keepBackup({ name, time: Date.now(), bytes });
  const ofThisFile = (await backups()).filter((backup) => backup.name === name);
  const drop: number[] = JSON.parse(model.backupsToDrop(JSON.stringify(ofThisFile.map((backup) => backup.time))));
  for (const index of drop) await dropBackup(ofThisFile[index].id!);
}

export type { Backup };
