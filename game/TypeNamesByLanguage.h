#pragma once
#include <cstdint>

// The types' names in the other languages' games, by the code a record
// stores, as those games spell them; the codes 0x09..0x13 are no type, and
// the games print them as NORMAL. English names are in game/TypeNames.h. The
// Japanese games pad a short type name with the ideographic space.
namespace game {

struct TypeNamesByLanguage {
    uint8_t code;
    const char* french;
    const char* german;
    const char* spanish;
    const char* italian;
    const char* japanese;
};

inline constexpr TypeNamesByLanguage kTypeNamesByLanguage[] = {
    // code french       german      spanish      italian      japanese
    {0x00, "NORMAL",    "NORMAL",   "NORMAL",    "NORMALE",   "ノーマル"},
    {0x01, "COMBAT",    "KAMPF",    "LUCHA",     "LOTTA",     "かくとう"},
    {0x02, "VOL",       "FLUG",     "VOLADOR",   "VOLANTE",   "ひこう"},
    {0x03, "POISON",    "GIFT",     "VENENO",    "VELENO",    "どく　"},
    {0x04, "SOL",       "BODEN",    "TIERRA",    "TERRA",     "じめん"},
    {0x05, "ROCHE",     "GESTEIN",  "ROCA",      "ROCCIA",    "いわ"},
    {0x06, "OISEAU",    "VOGEL",    "PÁJARO",    "UCCELLO",   "とり"},
    {0x07, "INSECTE",   "KÄFER",    "BICHO",     "COLEOTT.",  "むし"},
    {0x08, "SPECTRE",   "GEIST",    "FANTASMA",  "SPETTRO",   "ゴースト"},
    {0x14, "FEU",       "FEUER",    "FUEGO",     "FUOCO",     "ほのお"},
    {0x15, "EAU",       "WASSER",   "AGUA",      "ACQUA",     "みず　"},
    {0x16, "PLANTE",    "PFLANZE",  "PLANTA",    "ERBA",      "くさ　"},
    {0x17, "ELECTRIK",  "ELEKTRO",  "ELÉCTRIC",  "ELETTRO",   "でんき"},
    {0x18, "PSY",       "PSYCHO",   "PSÍQUICO",  "PSICO",     "エスパー"},
    {0x19, "GLACE",     "EIS",      "HIELO",     "GHIACCIO",  "こおり"},
    {0x1A, "DRAGON",    "DRACHEN",  "DRAGÓN",    "DRAGO",     "ドラゴン"},
};

}  // namespace game
