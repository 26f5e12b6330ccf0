// The save's model, compiled to WebAssembly (web/binding/): the same C++
// document that quorvane-save and Quorvane PC call, its verbs one for one.
// Every answer that is more than a flag is JSON text, parsed by the page;
// every game rule stays in C++.

// A place a member can be: "party.1".."party.6", "boxes.B.S" (B from 1,
// S from 1), "daycare" -- the model's own place keys.
export type PlaceKey = string;

// A language of the games: "en" "fr" "de" "es" "it" "ja".
export type GameLanguage = string;

// What an edit answers (JSON of Document verbs that change the save).
// Taken: the save changed (one undo step), or nothing needed changing.
// notTaken: values given that the game's rules put otherwise (the export's
// key, what was given, what was taken instead).
// refused: nothing changed; reason is save::Reason's name
// ("OutOfRange", "PartyFull", ...), with its field, value, least, most,
// letter as the model gives them; or, for a value the JSON layer cannot
// read, reason "BadValue" with key, value and allowed (English).
export interface Verdict {
  taken: boolean;
  changed?: boolean;
  notTaken?: { key: string; given: string; took: string }[];
  refused?: {
    reason: string;
    field: string;
    value: string;
    least?: number;
    most?: number;
    letter?: string;
    allowed?: string;
  };
  // The place a member landed in (move, new member, import).
  landed?: PlaceKey;
}

// What a load found: taken, or why not ("TooShort", "TooLong", "NotASave",
// ... the model's reason names); the layout ("international", "japanese",
// "either": the bytes cannot tell, and nothing is written until the user
// says the language); what the game will see ("save", "noSave",
// "notSaved"); whether the game takes its checksum.
export interface LoadVerdict {
  taken: boolean;
  why?: string;
  layout: "international" | "japanese" | "either";
  gameSees: string;
  checksumTaken: boolean;
}

export interface Document {
  load(bytes: Uint8Array): string; // LoadVerdict
  // {language, said: the user said it (or a Japanese layout), possible: [...]}
  language(): string;
  chooseLanguage(language: GameLanguage): boolean;
  // The whole save as `quorvane-save export` writes it (quorvane-save/1).
  exportJson(): string;
  // An edit document as `quorvane-save apply` takes it.
  apply(json: string): string; // Verdict
  move(from: PlaceKey, to: PlaceKey): string; // Verdict
  release(place: PlaceKey): string; // Verdict
  newMember(place: PlaceKey, species: number, level: number): string; // Verdict
  memberFile(place: PlaceKey): Uint8Array; // 75 bytes, or empty
  memberFileName(place: PlaceKey): string;
  // {nickname: bool, otName: bool, speciesName: string}: the names a member
  // file crossing the Japanese border must be given.
  namesToGive(bytes: Uint8Array): string;
  importMemberFile(place: PlaceKey, bytes: Uint8Array, nickname: string, otName: string): string; // Verdict
  findings(): string; // JSON list, each {key, kind, has, should, fixable}
  fix(index: number): string; // Verdict
  heal(what: PlaceKey | "party"): string; // Verdict
  find(query: string): string; // JSON list of {place, species, nickname, otName}
  sortBox(box: number, order: "dex" | "name" | "level"): string; // Verdict
  undo(): boolean;
  redo(): boolean;
  canUndo(): boolean;
  canRedo(): boolean;
  hasChanges(): boolean;
  // The save to write: stamped as the game needs it (checksums).
  bytes(): Uint8Array;
  // A backup's bytes judged: {taken: the game takes it, holds: {player,
  // money, coins, badges, party}, differs: [...]} against the save now.
  judgeBackup(bytes: Uint8Array): string;
  // The backup's bytes put back as one undoable step.
  restore(bytes: Uint8Array): string; // Verdict
  delete(): void;
}

export interface QuorvaneModule {
  Document: { new (): Document };
  // Lists for the page's pickers, in the games' words of language:
  // JSON [[byte, name], ...] in the games' order.
  speciesNames(language: GameLanguage): string;
  moveNames(language: GameLanguage): string;
  itemNames(language: GameLanguage): string;
  // The backups the page keeps in the browser's storage, kept as the other
  // front ends keep theirs on disk (the newest, the first, the torn):
  // given their times oldest first (JSON [ms, ...]), the JSON list of the
  // indexes to drop.
  backupsToDrop(timesJson: string): string;
}

declare const createQuorvane: (options?: object) => Promise<QuorvaneModule>;
export default createQuorvane;
