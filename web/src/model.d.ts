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
// letter as the model gives them; or, for a value the binding or the JSON
// layer cannot read (a place key of no slot, a new member in a slot that
// holds one), reason "BadValue" with field, value and allowed (English);
// for a member file the model cannot read, field "file" and reason the
// file's check ("WrongLength", "WrongMagic", "BadCheckBytes",
// "NoSuchSpecies", "NoSuchMove").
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
  // importMemberFile: the names a member crossing the Japanese border must
  // be given, and were not; nothing changed.
  namesNeeded?: { nickname: boolean; otName: boolean };
  // heal: the slots whose members it healed.
  healed?: PlaceKey[];
}

// What a load found: taken (the model reads it and the game sees a save in
// it, as Quorvane PC takes a file), and the model's verdict where it is not
// plain "Loaded" ("Unreadable", "WrongLength", "JapaneseSave", "NoMembers",
// "TooManyMembers", "BadSpecies"); the layout ("international",
// "japanese", "either": the bytes cannot tell, and nothing is written
// until the user says the language); what the game will see ("ASave",
// "NoGameSaved": a blank file, "NoSave": no CONTINUE); whether the game
// takes its checksum. A load not taken leaves the document as it was.
export interface LoadVerdict {
  taken: boolean;
  why?: string;
  layout: "international" | "japanese" | "either";
  gameSees: "ASave" | "NoGameSaved" | "NoSave";
  checksumTaken: boolean;
}

// A finding of the model's (save::Finding): the export's key it is about,
// its kind (save::FindingKind's name: "MainChecksum", "HpAboveMost", ...),
// the four values that kind names, whether it is information only, and
// whether fix() mends it with the game's value.
export interface Finding {
  key: string;
  kind: string;
  values: [number, number, number, number];
  information: boolean;
  fixable: boolean;
}

// A backup's bytes judged (save::JudgeBackupBytes): its verdict
// (save::BackupVerdict's name: "GameTakes", "ChecksumRefused",
// "GameSeesNoSave", "NoGameSaved", "NoSave", ...), whether the game takes
// it, whether it is another player's game, how many findings; what it holds
// where it holds a save (money and coins null where not decimal digits;
// play time [h, m, s]); what of that differs from the save now (levels:
// the party slots from 0 whose level differs, the species alike).
export interface BackupJudgement {
  verdict: string;
  taken: boolean;
  otherGame: boolean;
  findings: number;
  holds?: {
    player: string;
    money: number | null;
    coins: number | null;
    badges: number;
    playTime: [number, number, number];
    party: { species: number; level: number }[];
  };
  differs?: { name: boolean; money: boolean; coins: boolean; badges: boolean; party: boolean; levels: number[] };
}

export interface Document {
  load(bytes: Uint8Array): string; // LoadVerdict
  // {language, basis: "Names" | "Guess" | "Given" | "Layout", said: the
  // user said it (or the layout is Japanese), possible: the languages
  // chooseLanguage takes}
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
  // {nickname: bool, otName: bool, file: the file's check ("Ok", ...),
  // species: its species byte where Ok}: the names a member file crossing
  // the Japanese border must be given (empty strings to importMemberFile
  // give none).
  namesToGive(bytes: Uint8Array): string;
  importMemberFile(place: PlaceKey, bytes: Uint8Array, nickname: string, otName: string): string; // Verdict
  findings(): string; // JSON Finding[]
  fix(index: number): string; // Verdict
  heal(what: PlaceKey | "party"): string; // Verdict
  // JSON list of {place, matched: ("species" | "nickname" | "ot")[]}.
  find(query: string): string;
  sortBox(box: number, order: "dex" | "name" | "level"): string; // Verdict
  undo(): boolean;
  redo(): boolean;
  canUndo(): boolean;
  canRedo(): boolean;
  // Whether the save holds bytes the file was not last given (written()).
  hasChanges(): boolean;
  // The save to write: stamped as the game needs it (checksums).
  bytes(): Uint8Array;
  // The page put bytes() into the file: no changes to write now.
  written(): void;
  judgeBackup(bytes: Uint8Array): string; // BackupJudgement
  // The backup's bytes put back as one undoable step.
  restore(bytes: Uint8Array): string; // Verdict
  delete(): void;
}

export interface QuorvaneModule {
  Document: { new (): Document };
  // Lists for the page's pickers, in the games' words of language:
  // JSON [[byte, name], ...]: species in Pokedex order by their species
  // byte, moves by number, items by their byte.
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
