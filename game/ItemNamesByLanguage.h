/*
 * For each item id a list stores, from 0x01 to 0x53, holds its names in the French, German,
 * Spanish, Italian and Japanese games, one row per id and one column per language. The table is
 * data only, with no lookup of its own. Ids past 0x53 have no row, so a caller must deal with them
 * before indexing. A name alone does not always lead back to one id, because some rows share their
 * names.
 */
#pragma once
#include <cstdint>

// The items' names in the other languages' games, one line each in the order
// of the id a bag or PC list stores, as those games spell them. English names
// are in game/ItemTable.h. The HMs and TMs have no names here: the games
// build them from a prefix and two digits (game/MachinePrefixes.h).
namespace game {

// Names for a single item, without an English name. In every row shown, each of the five columns
// is a string literal, so none is null.
struct ItemNames {
    // This is the id as a bag or PC list stores it. It also orders the rows, which rise by one
    // from 0x01 to 0x53 with no gap, so the row of id n is kItemNames[n - 1]; for example, 0x14 is
    // at index 19.
    uint8_t id;
    // Latin-alphabet names keep the games' capitals, abbreviations and spacing. POKé keeps its
    // lowercase é among capitals, and names may end in a period, as in CARTE MAGN.
    const char* french;
    // A name that merely starts with '?' is not the unknown-item placeholder. The German name of
    // 0x2B is ?-ÖFFNER, while the placeholder is exactly five question marks.
    const char* german;
    // Spacing is part of the name. The Spanish names of 0x32 and 0x4F hold two spaces between MÁS
    // and PP, so trimming or collapsing spaces no longer matches the row.
    const char* spanish;
    // As in the other columns, Italian names are kept as spelled, abbreviations included, such as
    // CARAM. RARA and REVITAL.MAX.
    const char* italian;
    // Japanese names mix hiragana and katakana, and each kana takes more than one byte, so a
    // name's byte length is not its character count. The unknown items show full-width question
    // marks here rather than the ASCII ones of the other columns.
    const char* japanese;
};

// Rows 0x07 and 0x2C hold question marks in every column, and rows 0x32 and 0x4F carry identical
// names in every language. A search by name therefore finds the first of such rows, not a unique
// id.
inline constexpr ItemNames kItemNames[] = {
    //  id  french           german           spanish          italian          japanese
    {0x01, "MASTER BALL",   "MEISTERBALL",   "MASTER BALL",   "MASTER BALL",   "マスターボール"},
    {0x02, "HYPER BALL",    "HYPERBALL",     "ULTRA BALL",    "ULTRA BALL",    "ハイパーボール"},
    {0x03, "SUPER BALL",    "SUPERBALL",     "SÚPER BALL",    "MEGA BALL",     "スーパーボール"},
    {0x04, "POKé BALL",     "POKéBALL",      "POKé BALL",     "POKé BALL",     "モンスターボール"},
    {0x05, "CARTE",         "KARTE",         "MAPA PUEBLO",   "MAPPA CITTÀ",   "タウンマップ"},
    {0x06, "BICYCLETTE",    "FAHRRAD",       "BICICLETA",     "BICICLETTA",    "じてんしゃ"},
    {0x07, "?????",         "?????",         "?????",         "?????",         "？？？？？"},
    {0x08, "SAFARI BALL",   "SAFARIBALL",    "SAFARI BALL",   "SAFARI BALL",   "サファリボール"},
    {0x09, "POKéDEX",       "POKéDEX",       "POKéDEX",       "POKéDEX",       "ポケモンずかん"},
    {0x0A, "PIERRE LUNE",   "MONDSTEIN",     "PIEDRA LUNAR",  "PIETRALUNARE",  "つきのいし"},
    {0x0B, "ANTIDOTE",      "GEGENGIFT",     "ANTÍDOTO",      "ANTIDOTO",      "どくけし"},
    {0x0C, "ANTI-BRULE",    "FEUERHEILER",   "ANTIQUEMAR",    "ANTISCOTTAT.",  "やけどなおし"},
    {0x0D, "ANTIGEL",       "EISHEILER",     "ANTIHIELO",     "ANTIGELO",      "こおりなおし"},
    {0x0E, "REVEIL",        "AUFWECKER",     "DESPERTAR",     "SVEGLIA",       "ねむけざまし"},
    {0x0F, "ANTI-PARA",     "PARA-HEILER",   "ANTIPARALIZ.",  "ANTIPARALISI",  "まひなおし"},
    {0x10, "GUERISON",      "TOP-GENESUNG",  "RESTAU. TODO",  "RICARICA TOT",  "かいふくのくすり"},
    {0x11, "POTION MAX",    "TOP-TRANK",     "MÁX. POCIÓN",   "POZIONE MAX",   "まんたんのくすり"},
    {0x12, "HYPER POTION",  "HYPERTRANK",    "HÍPER POCIÓN",  "IPERPOZIONE",   "すごいキズぐすり"},
    {0x13, "SUPER POTION",  "SUPERTRANK",    "SÚPER POCIÓN",  "SUPERPOZIONE",  "いいキズぐすり"},
    {0x14, "POTION",        "TRANK",         "POCIÓN",        "POZIONE",       "キズぐすり"},
    {0x15, "BADGE ROCHE",   "FELSORDEN",     "MED.ROCA",      "MED. SASSO",    "グレーバッジ"},
    {0x16, "BADGECASCADE",  "QUELLORDEN",    "MED.CASCADA",   "MED. CASCATA",  "ブルーバッジ"},
    {0x17, "BADGE FOUDRE",  "DONNERORDEN",   "MED.TRUENO",    "MED. TUONO",    "オレンジバッジ"},
    {0x18, "BADGE PRISME",  "FARBORDEN",     "MED.ARCOIRIS",  "MED. ARCOB.",   "レインボーバッジ"},
    {0x19, "BADGE AME",     "SEELENORDEN",   "MED.ALMA",      "MED. ANIMA",    "ピンクバッジ"},
    {0x1A, "BADGE MARAIS",  "SUMPFORDEN",    "MED.PANTANO",   "MED. PALUDE",   "ゴールドバッジ"},
    {0x1B, "BADGE VOLCAN",  "VULKANORDEN",   "MED.VOLCÁN",    "MED. VULCANO",  "クリムゾンバッジ"},
    {0x1C, "BADGE TERRE",   "ERDORDEN",      "MED.TIERRA",    "MED. TERRA",    "グリーンバッジ"},
    {0x1D, "CORDE SORTIE",  "FLUCHTSEIL",    "CUERDA HUIDA",  "FUNE DI FUGA",  "あなぬけのヒモ"},
    {0x1E, "REPOUSSE",      "SCHUTZ",        "REPELENTE",     "REPELLENTE",    "むしよけスプレー"},
    {0x1F, "VIEIL AMBRE",   "ALTBERNSTEIN",  "ÁMBAR VIEJO",   "AMBRA ANTICA",  "ひみつのコハク"},
    {0x20, "PIERRE FEU",    "FEUERSTEIN",    "PIEDRA FUEGO",  "PIETRAFOCAIA",  "ほのおのいし"},
    {0x21, "PIERREFOUDRE",  "DONNERSTEIN",   "PIEDRATRUENO",  "PIETRATUONO",   "かみなりのいし"},
    {0x22, "PIERRE EAU",    "WASSERSTEIN",   "PIEDRA AGUA",   "PIETRAIDRICA",  "みずのいし"},
    {0x23, "PV PLUS",       "KP-PLUS",       "MÁS PS",        "PS-SU",         "マックスアップ"},
    {0x24, "PROTEINE",      "PROTEIN",       "PROTEÍNAS",     "PROTEINA",      "タウリン"},
    {0x25, "FER",           "EISEN",         "HIERRO",        "FERRO",         "ブロムヘキシン"},
    {0x26, "CARBONE",       "CARBON",        "CARBURANTE",    "CARBURANTE",    "インドメタシン"},
    {0x27, "CALCIUM",       "KALZIUM",       "CALCIO",        "CALCIO",        "リゾチウム"},
    {0x28, "SUPER BONBON",  "SONDERBONBON",  "CARAMELORARO",  "CARAM. RARA",   "ふしぎなアメ"},
    {0x29, "FOSSILE DOME",  "DOMFOSSIL",     "FÓSIL DOMO",    "DOMOFOSSILE",   "こうらのカセキ"},
    {0x2A, "NAUTILE",       "HELIXFOSSIL",   "FÓSIL HELIX",   "HELIXFOSSILE",  "かいのカセキ"},
    {0x2B, "CLE SECRETE",   "?-ÖFFNER",      "LL. SECRETA",   "CHIAVE SEGR.",  "ひみつのカギ"},
    {0x2C, "?????",         "?????",         "?????",         "?????",         "？？？？？"},
    {0x2D, "BON COMMANDE",  "RAD-COUPON",    "BONO BICI",     "BUONO BICI",    "ひきかえけん"},
    {0x2E, "PRECISION +",   "X-TREFFER",     "PRECISIÓN X",   "PRECISIONE X",  "ヨクアタール"},
    {0x2F, "PIERREPLANTE",  "BLATTSTEIN",    "PIEDRA HOJA",   "PIETRAFOGLIA",  "リーフのいし"},
    {0x30, "CARTE MAGN.",   "TÜRÖFFNER",     "LL.MAGNÉTICA",  "APRIPORTA",     "カードキー"},
    {0x31, "PEPITE",        "NUGGET",        "PEPITA",        "PEPITA",        "きんのたま"},
    {0x32, "PP PLUS",       "AP-PLUS",       "MÁS  PP",       "PP-SU",         "ポイントアップ"},
    {0x33, "POKéPOUPEE",    "POKéPUPPE",     "POKé MUÑECA",   "POKé BAMBOLA",  "ピッピにんぎょう"},
    {0x34, "TOTAL SOIN",    "HYPERHEILER",   "CURA TOTAL",    "CURA TOTALE",   "なんでもなおし"},
    {0x35, "RAPPEL",        "BELEBER",       "REVIVIR",       "REVITALIZ.",    "げんきのかけら"},
    {0x36, "RAPPEL MAX",    "TOP-BELEBER",   "MÁX. REVIVIR",  "REVITAL.MAX",   "げんきのかたまり"},
    {0x37, "DEFENSE SPEC",  "MEGABLOCK",     "PROTEC. ESP.",  "SUPERGUARDIA",  "エフェクトガード"},
    {0x38, "SUPEREPOUSSE",  "SUPERSCHUTZ",   "SÚPER REPEL",   "SUPERREPELL.",  "シルバースプレー"},
    {0x39, "MAX REPOUSSE",  "TOP-SCHUTZ",    "MÁX. REPEL",    "REPELL.MAX",    "ゴールドスプレー"},
    {0x3A, "MUSCLE +",      "ANGRIFFPLUS",   "DIRECTO",       "SUPERCOLPO",    "クリティカッター"},
    {0x3B, "JETONS",        "MÜNZEN",        "MONEDA",        "GETTONI",       "コイン"},
    {0x3C, "EAU FRAICHE",   "TAFELWASSER",   "AGUA FRESCA",   "ACQUA FRESCA",  "おいしいみず"},
    {0x3D, "SODA COOL",     "SPRUDEL",       "REFRESCO",      "GASSOSA",       "サイコソーダ"},
    {0x3E, "LIMONADE",      "LIMONADE",      "LIMONADA",      "LEMONSUCCO",    "ミックスオレ"},
    {0x3F, "PASSE BATEAU",  "BOOTSTICKET",   "TICKET BARCO",  "BIGL. NAVE",    "ふねのチケット"},
    {0x40, "DENT D'OR",     "GOLDZÄHNE",     "DIENTE ORO",    "DENTI D'ORO",   "きんのいれば"},
    {0x41, "ATTAQUE +",     "X-ANGRIFF",     "ATAQUE X",      "ATTACCO X",     "プラスパワー"},
    {0x42, "DEFENSE +",     "X-ABWEHR",      "DEFENSA X",     "DIFESA X",      "ディフェンダー"},
    {0x43, "VITESSE +",     "X-TEMPO",       "VELOCIDAD X",   "VELOCITÀ X",    "スピーダー"},
    {0x44, "SPECIAL +",     "X-SPEZIAL",     "ESPECIAL X",    "SPECIAL X",     "スペシャルアップ"},
    {0x45, "BOITE JETON",   "MÜNZKORB",      "MONEDERO",      "SALVADANAIO",   "コインケース"},
    {0x46, "COLIS CHEN",    "EICHS PAKET",   "CORREO-OAK",    "PACCO DI OAK",  "おとどけもの"},
    {0x47, "CHERCH'OBJET",  "DETEKTOR",      "BUSCAOBJETOS",  "DETECTOR",      "ダウジングマシン"},
    {0x48, "SCOPE SYLPHE",  "SILPH SCOPE",   "SCOPE SILPH",   "SPETTROSONDA",  "シルフスコープ"},
    {0x49, "POKéFLUTE",     "POKéFLÖTE",     "POKé FLAUTA",   "POKé FLAUTO",   "ポケモンのふえ"},
    {0x4A, "CLE ASC.",      "LIFTÖFFNER",    "LL. ASCENSOR",  "CHIAVE ASC.",   "エレベータのカギ"},
    {0x4B, "MULTI EXP",     "EP-TEILER",     "REPARTIR EXP",  "DISTRIB ESP.",  "がくしゅうそうち"},
    {0x4C, "CANNE",         "ANGEL",         "CAñA VIEJA",    "AMO VECCHIO",   "ボロのつりざお"},
    {0x4D, "SUPER CANNE",   "PROFIANGEL",    "CAñA BUENA",    "AMO BUONO",     "いいつりざお"},
    {0x4E, "MEGA CANNE",    "SUPERANGEL",    "SÚPER CAÑA",    "SUPER AMO",     "すごいつりざお"},
    {0x4F, "PP PLUS",       "AP-PLUS",       "MÁS  PP",       "PP-SU",         "ポイントアップ"},
    {0x50, "HUILE",         "ÄTHER",         "ÉTER",          "ETERE",         "ピーピーエイド"},
    {0x51, "HUILE MAX",     "TOP-ÄTHER",     "ÉTER MÁX.",     "ETERE MAX",     "ピーピーリカバー"},
    {0x52, "ELIXIR",        "ELIXIER",       "ELIXIR",        "ELISIR",        "ピーピーエイダー"},
    {0x53, "MAX ELIXIR",    "TOP-ELIXIER",   "ELIXIR MÁX.",   "ELISIR MAX",    "ピーピーマックス"},
};

}  // namespace game
