// The learnsets as typed in, one species a line in dex order, the moves by
// the names the games print; turned into move numbers when compiled, so a
// misspelt move or a row out of place does not build.
#include "game/Learnsets.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "game/GameCounts.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"

namespace game {

namespace {

// One species' learnset as typed in: plain text that Parsed turns into a Learnset at compile time.
// The two row tables are read only through ParsedRows below, so the strings here are the input of
// that parse and nothing else.
struct LearnsetRow {
    // The 1-based dex number. Parsed requires it to lie within the species table and to name the
    // entry at index dex - 1, so dex 1 must sit beside "BULBASAUR".
    uint8_t dex;
    const char* species;   // as the species table spells it, to keep each row with its species
    // ForEachPart splits this on ", ". An empty string fails the compile, because every species
    // needs at least one level-1 move, and so does a fifth name, because there are only as many
    // slots as levelOne has.
    const char* levelOne;  // up to four moves, "MOVE, MOVE"
    // Each entry is a decimal level, one space, then a move name, e.g. "13 VINE WHIP". An empty
    // string is allowed and gives no level-up moves, as for CATERPIE. Parsed keeps entries in the
    // typed order and checks neither that levels rise nor that they differ.
    const char* byLevel;   // "LEVEL MOVE, LEVEL MOVE", in the game's order
};

// Red and Blue have the same learnsets.
constexpr LearnsetRow kRedBlueRows[] = {
    // dex species      level-1 moves                                      level-up moves, in the game's order
    {  1, "BULBASAUR",  "TACKLE, GROWL",                                   "7 LEECH SEED, 13 VINE WHIP, 20 POISONPOWDER, 27 RAZOR LEAF, 34 GROWTH, 41 SLEEP POWDER, 48 SOLARBEAM"},
    {  2, "IVYSAUR",    "TACKLE, GROWL, LEECH SEED",                       "7 LEECH SEED, 13 VINE WHIP, 22 POISONPOWDER, 30 RAZOR LEAF, 38 GROWTH, 46 SLEEP POWDER, 54 SOLARBEAM"},
    {  3, "VENUSAUR",   "TACKLE, GROWL, LEECH SEED, VINE WHIP",            "7 LEECH SEED, 13 VINE WHIP, 22 POISONPOWDER, 30 RAZOR LEAF, 43 GROWTH, 55 SLEEP POWDER, 65 SOLARBEAM"},
    {  4, "CHARMANDER", "SCRATCH, GROWL",                                  "9 EMBER, 15 LEER, 22 RAGE, 30 SLASH, 38 FLAMETHROWER, 46 FIRE SPIN"},
    {  5, "CHARMELEON", "SCRATCH, GROWL, EMBER",                           "9 EMBER, 15 LEER, 24 RAGE, 33 SLASH, 42 FLAMETHROWER, 56 FIRE SPIN"},
    {  6, "CHARIZARD",  "SCRATCH, GROWL, EMBER, LEER",                     "9 EMBER, 15 LEER, 24 RAGE, 36 SLASH, 46 FLAMETHROWER, 55 FIRE SPIN"},
    {  7, "SQUIRTLE",   "TACKLE, TAIL WHIP",                               "8 BUBBLE, 15 WATER GUN, 22 BITE, 28 WITHDRAW, 35 SKULL BASH, 42 HYDRO PUMP"},
    {  8, "WARTORTLE",  "TACKLE, TAIL WHIP, BUBBLE",                       "8 BUBBLE, 15 WATER GUN, 24 BITE, 31 WITHDRAW, 39 SKULL BASH, 47 HYDRO PUMP"},
    {  9, "BLASTOISE",  "TACKLE, TAIL WHIP, BUBBLE, WATER GUN",            "8 BUBBLE, 15 WATER GUN, 24 BITE, 31 WITHDRAW, 42 SKULL BASH, 52 HYDRO PUMP"},
    { 10, "CATERPIE",   "TACKLE, STRING SHOT",                             ""},
    { 11, "METAPOD",    "HARDEN",                                          ""},
    { 12, "BUTTERFREE", "CONFUSION",                                       "12 CONFUSION, 15 POISONPOWDER, 16 STUN SPORE, 17 SLEEP POWDER, 21 SUPERSONIC, 26 WHIRLWIND, 32 PSYBEAM"},
    { 13, "WEEDLE",     "POISON STING, STRING SHOT",                       ""},
    { 14, "KAKUNA",     "HARDEN",                                          ""},
    { 15, "BEEDRILL",   "FURY ATTACK",                                     "12 FURY ATTACK, 16 FOCUS ENERGY, 20 TWINEEDLE, 25 RAGE, 30 PIN MISSILE, 35 AGILITY"},
    { 16, "PIDGEY",     "GUST",                                            "5 SAND-ATTACK, 12 QUICK ATTACK, 19 WHIRLWIND, 28 WING ATTACK, 36 AGILITY, 44 MIRROR MOVE"},
    { 17, "PIDGEOTTO",  "GUST, SAND-ATTACK",                               "5 SAND-ATTACK, 12 QUICK ATTACK, 21 WHIRLWIND, 31 WING ATTACK, 40 AGILITY, 49 MIRROR MOVE"},
    { 18, "PIDGEOT",    "GUST, SAND-ATTACK, QUICK ATTACK",                 "5 SAND-ATTACK, 12 QUICK ATTACK, 21 WHIRLWIND, 31 WING ATTACK, 44 AGILITY, 54 MIRROR MOVE"},
    { 19, "RATTATA",    "TACKLE, TAIL WHIP",                               "7 QUICK ATTACK, 14 HYPER FANG, 23 FOCUS ENERGY, 34 SUPER FANG"},
    { 20, "RATICATE",   "TACKLE, TAIL WHIP, QUICK ATTACK",                 "7 QUICK ATTACK, 14 HYPER FANG, 27 FOCUS ENERGY, 41 SUPER FANG"},
    { 21, "SPEAROW",    "PECK, GROWL",                                     "9 LEER, 15 FURY ATTACK, 22 MIRROR MOVE, 29 DRILL PECK, 36 AGILITY"},
    { 22, "FEAROW",     "PECK, GROWL, LEER",                               "9 LEER, 15 FURY ATTACK, 25 MIRROR MOVE, 34 DRILL PECK, 43 AGILITY"},
    { 23, "EKANS",      "WRAP, LEER",                                      "10 POISON STING, 17 BITE, 24 GLARE, 31 SCREECH, 38 ACID"},
    { 24, "ARBOK",      "WRAP, LEER, POISON STING",                        "10 POISON STING, 17 BITE, 27 GLARE, 36 SCREECH, 47 ACID"},
    { 25, "PIKACHU",    "THUNDERSHOCK, GROWL",                             "9 THUNDER WAVE, 16 QUICK ATTACK, 26 SWIFT, 33 AGILITY, 43 THUNDER"},
    { 26, "RAICHU",     "THUNDERSHOCK, GROWL, THUNDER WAVE",               ""},
    { 27, "SANDSHREW",  "SCRATCH",                                         "10 SAND-ATTACK, 17 SLASH, 24 POISON STING, 31 SWIFT, 38 FURY SWIPES"},
    { 28, "SANDSLASH",  "SCRATCH, SAND-ATTACK",                            "10 SAND-ATTACK, 17 SLASH, 27 POISON STING, 36 SWIFT, 47 FURY SWIPES"},
    { 29, "NIDORAN F",  "GROWL, TACKLE",                                   "8 SCRATCH, 14 POISON STING, 21 TAIL WHIP, 29 BITE, 36 FURY SWIPES, 43 DOUBLE KICK"},
    { 30, "NIDORINA",   "GROWL, TACKLE, SCRATCH",                          "8 SCRATCH, 14 POISON STING, 23 TAIL WHIP, 32 BITE, 41 FURY SWIPES, 50 DOUBLE KICK"},
    { 31, "NIDOQUEEN",  "TACKLE, SCRATCH, TAIL WHIP, BODY SLAM",           "8 SCRATCH, 14 POISON STING, 23 BODY SLAM"},
    { 32, "NIDORAN M",  "LEER, TACKLE",                                    "8 HORN ATTACK, 14 POISON STING, 21 FOCUS ENERGY, 29 FURY ATTACK, 36 HORN DRILL, 43 DOUBLE KICK"},
    { 33, "NIDORINO",   "LEER, TACKLE, HORN ATTACK",                       "8 HORN ATTACK, 14 POISON STING, 23 FOCUS ENERGY, 32 FURY ATTACK, 41 HORN DRILL, 50 DOUBLE KICK"},
    { 34, "NIDOKING",   "TACKLE, HORN ATTACK, POISON STING, THRASH",       "8 HORN ATTACK, 14 POISON STING, 23 THRASH"},
    { 35, "CLEFAIRY",   "POUND, GROWL",                                    "13 SING, 18 DOUBLESLAP, 24 MINIMIZE, 31 METRONOME, 39 DEFENSE CURL, 48 LIGHT SCREEN"},
    { 36, "CLEFABLE",   "SING, DOUBLESLAP, MINIMIZE, METRONOME",           ""},
    { 37, "VULPIX",     "EMBER, TAIL WHIP",                                "16 QUICK ATTACK, 21 ROAR, 28 CONFUSE RAY, 35 FLAMETHROWER, 42 FIRE SPIN"},
    { 38, "NINETALES",  "EMBER, TAIL WHIP, QUICK ATTACK, ROAR",            ""},
    { 39, "JIGGLYPUFF", "SING",                                            "9 POUND, 14 DISABLE, 19 DEFENSE CURL, 24 DOUBLESLAP, 29 REST, 34 BODY SLAM, 39 DOUBLE-EDGE"},
    { 40, "WIGGLYTUFF", "SING, DISABLE, DEFENSE CURL, DOUBLESLAP",         ""},
    { 41, "ZUBAT",      "LEECH LIFE",                                      "10 SUPERSONIC, 15 BITE, 21 CONFUSE RAY, 28 WING ATTACK, 36 HAZE"},
    { 42, "GOLBAT",     "LEECH LIFE, SCREECH, BITE",                       "10 SUPERSONIC, 15 BITE, 21 CONFUSE RAY, 32 WING ATTACK, 43 HAZE"},
    { 43, "ODDISH",     "ABSORB",                                          "15 POISONPOWDER, 17 STUN SPORE, 19 SLEEP POWDER, 24 ACID, 33 PETAL DANCE, 46 SOLARBEAM"},
    { 44, "GLOOM",      "ABSORB, POISONPOWDER, STUN SPORE",                "15 POISONPOWDER, 17 STUN SPORE, 19 SLEEP POWDER, 28 ACID, 38 PETAL DANCE, 52 SOLARBEAM"},
    { 45, "VILEPLUME",  "STUN SPORE, SLEEP POWDER, ACID, PETAL DANCE",     "15 POISONPOWDER, 17 STUN SPORE, 19 SLEEP POWDER"},
    { 46, "PARAS",      "SCRATCH",                                         "13 STUN SPORE, 20 LEECH LIFE, 27 SPORE, 34 SLASH, 41 GROWTH"},
    { 47, "PARASECT",   "SCRATCH, STUN SPORE, LEECH LIFE",                 "13 STUN SPORE, 20 LEECH LIFE, 30 SPORE, 39 SLASH, 48 GROWTH"},
    { 48, "VENONAT",    "TACKLE, DISABLE",                                 "24 POISONPOWDER, 27 LEECH LIFE, 30 STUN SPORE, 35 PSYBEAM, 38 SLEEP POWDER, 43 PSYCHIC"},
    { 49, "VENOMOTH",   "TACKLE, DISABLE, POISONPOWDER, LEECH LIFE",       "24 POISONPOWDER, 27 LEECH LIFE, 30 STUN SPORE, 38 PSYBEAM, 43 SLEEP POWDER, 50 PSYCHIC"},
    { 50, "DIGLETT",    "SCRATCH",                                         "15 GROWL, 19 DIG, 24 SAND-ATTACK, 31 SLASH, 40 EARTHQUAKE"},
    { 51, "DUGTRIO",    "SCRATCH, GROWL, DIG",                             "15 GROWL, 19 DIG, 24 SAND-ATTACK, 35 SLASH, 47 EARTHQUAKE"},
    { 52, "MEOWTH",     "SCRATCH, GROWL",                                  "12 BITE, 17 PAY DAY, 24 SCREECH, 33 FURY SWIPES, 44 SLASH"},
    { 53, "PERSIAN",    "SCRATCH, GROWL, BITE, SCREECH",                   "12 BITE, 17 PAY DAY, 24 SCREECH, 37 FURY SWIPES, 51 SLASH"},
    { 54, "PSYDUCK",    "SCRATCH",                                         "28 TAIL WHIP, 31 DISABLE, 36 CONFUSION, 43 FURY SWIPES, 52 HYDRO PUMP"},
    { 55, "GOLDUCK",    "SCRATCH, TAIL WHIP, DISABLE",                     "28 TAIL WHIP, 31 DISABLE, 39 CONFUSION, 48 FURY SWIPES, 59 HYDRO PUMP"},
    { 56, "MANKEY",     "SCRATCH, LEER",                                   "15 KARATE CHOP, 21 FURY SWIPES, 27 FOCUS ENERGY, 33 SEISMIC TOSS, 39 THRASH"},
    { 57, "PRIMEAPE",   "SCRATCH, LEER, KARATE CHOP, FURY SWIPES",         "15 KARATE CHOP, 21 FURY SWIPES, 27 FOCUS ENERGY, 37 SEISMIC TOSS, 46 THRASH"},
    { 58, "GROWLITHE",  "BITE, ROAR",                                      "18 EMBER, 23 LEER, 30 TAKE DOWN, 39 AGILITY, 50 FLAMETHROWER"},
    { 59, "ARCANINE",   "ROAR, EMBER, LEER, TAKE DOWN",                    ""},
    { 60, "POLIWAG",    "BUBBLE",                                          "16 HYPNOSIS, 19 WATER GUN, 25 DOUBLESLAP, 31 BODY SLAM, 38 AMNESIA, 45 HYDRO PUMP"},
    { 61, "POLIWHIRL",  "BUBBLE, HYPNOSIS, WATER GUN",                     "16 HYPNOSIS, 19 WATER GUN, 26 DOUBLESLAP, 33 BODY SLAM, 41 AMNESIA, 49 HYDRO PUMP"},
    { 62, "POLIWRATH",  "HYPNOSIS, WATER GUN, DOUBLESLAP, BODY SLAM",      "16 HYPNOSIS, 19 WATER GUN"},
    { 63, "ABRA",       "TELEPORT",                                        ""},
    { 64, "KADABRA",    "TELEPORT, CONFUSION, DISABLE",                    "16 CONFUSION, 20 DISABLE, 27 PSYBEAM, 31 RECOVER, 38 PSYCHIC, 42 REFLECT"},
    { 65, "ALAKAZAM",   "TELEPORT, CONFUSION, DISABLE",                    "16 CONFUSION, 20 DISABLE, 27 PSYBEAM, 31 RECOVER, 38 PSYCHIC, 42 REFLECT"},
    { 66, "MACHOP",     "KARATE CHOP",                                     "20 LOW KICK, 25 LEER, 32 FOCUS ENERGY, 39 SEISMIC TOSS, 46 SUBMISSION"},
    { 67, "MACHOKE",    "KARATE CHOP, LOW KICK, LEER",                     "20 LOW KICK, 25 LEER, 36 FOCUS ENERGY, 44 SEISMIC TOSS, 52 SUBMISSION"},
    { 68, "MACHAMP",    "KARATE CHOP, LOW KICK, LEER",                     "20 LOW KICK, 25 LEER, 36 FOCUS ENERGY, 44 SEISMIC TOSS, 52 SUBMISSION"},
    { 69, "BELLSPROUT", "VINE WHIP, GROWTH",                               "13 WRAP, 15 POISONPOWDER, 18 SLEEP POWDER, 21 STUN SPORE, 26 ACID, 33 RAZOR LEAF, 42 SLAM"},
    { 70, "WEEPINBELL", "VINE WHIP, GROWTH, WRAP",                         "13 WRAP, 15 POISONPOWDER, 18 SLEEP POWDER, 23 STUN SPORE, 29 ACID, 38 RAZOR LEAF, 49 SLAM"},
    { 71, "VICTREEBEL", "SLEEP POWDER, STUN SPORE, ACID, RAZOR LEAF",      "13 WRAP, 15 POISONPOWDER, 18 SLEEP POWDER"},
    { 72, "TENTACOOL",  "ACID",                                            "7 SUPERSONIC, 13 WRAP, 18 POISON STING, 22 WATER GUN, 27 CONSTRICT, 33 BARRIER, 40 SCREECH, 48 HYDRO PUMP"},
    { 73, "TENTACRUEL", "ACID, SUPERSONIC, WRAP",                          "7 SUPERSONIC, 13 WRAP, 18 POISON STING, 22 WATER GUN, 27 CONSTRICT, 35 BARRIER, 43 SCREECH, 50 HYDRO PUMP"},
    { 74, "GEODUDE",    "TACKLE",                                          "11 DEFENSE CURL, 16 ROCK THROW, 21 SELFDESTRUCT, 26 HARDEN, 31 EARTHQUAKE, 36 EXPLOSION"},
    { 75, "GRAVELER",   "TACKLE, DEFENSE CURL",                            "11 DEFENSE CURL, 16 ROCK THROW, 21 SELFDESTRUCT, 29 HARDEN, 36 EARTHQUAKE, 43 EXPLOSION"},
    { 76, "GOLEM",      "TACKLE, DEFENSE CURL",                            "11 DEFENSE CURL, 16 ROCK THROW, 21 SELFDESTRUCT, 29 HARDEN, 36 EARTHQUAKE, 43 EXPLOSION"},
    { 77, "PONYTA",     "EMBER",                                           "30 TAIL WHIP, 32 STOMP, 35 GROWL, 39 FIRE SPIN, 43 TAKE DOWN, 48 AGILITY"},
    { 78, "RAPIDASH",   "EMBER, TAIL WHIP, STOMP, GROWL",                  "30 TAIL WHIP, 32 STOMP, 35 GROWL, 39 FIRE SPIN, 47 TAKE DOWN, 55 AGILITY"},
    { 79, "SLOWPOKE",   "CONFUSION",                                       "18 DISABLE, 22 HEADBUTT, 27 GROWL, 33 WATER GUN, 40 AMNESIA, 48 PSYCHIC"},
    { 80, "SLOWBRO",    "CONFUSION, DISABLE, HEADBUTT",                    "18 DISABLE, 22 HEADBUTT, 27 GROWL, 33 WATER GUN, 37 WITHDRAW, 44 AMNESIA, 55 PSYCHIC"},
    { 81, "MAGNEMITE",  "TACKLE",                                          "21 SONICBOOM, 25 THUNDERSHOCK, 29 SUPERSONIC, 35 THUNDER WAVE, 41 SWIFT, 47 SCREECH"},
    { 82, "MAGNETON",   "TACKLE, SONICBOOM, THUNDERSHOCK",                 "21 SONICBOOM, 25 THUNDERSHOCK, 29 SUPERSONIC, 38 THUNDER WAVE, 46 SWIFT, 54 SCREECH"},
    { 83, "FARFETCH'D", "PECK, SAND-ATTACK",                               "7 LEER, 15 FURY ATTACK, 23 SWORDS DANCE, 31 AGILITY, 39 SLASH"},
    { 84, "DODUO",      "PECK",                                            "20 GROWL, 24 FURY ATTACK, 30 DRILL PECK, 36 RAGE, 40 TRI ATTACK, 44 AGILITY"},
    { 85, "DODRIO",     "PECK, GROWL, FURY ATTACK",                        "20 GROWL, 24 FURY ATTACK, 30 DRILL PECK, 39 RAGE, 45 TRI ATTACK, 51 AGILITY"},
    { 86, "SEEL",       "HEADBUTT",                                        "30 GROWL, 35 AURORA BEAM, 40 REST, 45 TAKE DOWN, 50 ICE BEAM"},
    { 87, "DEWGONG",    "HEADBUTT, GROWL, AURORA BEAM",                    "30 GROWL, 35 AURORA BEAM, 44 REST, 50 TAKE DOWN, 56 ICE BEAM"},
    { 88, "GRIMER",     "POUND, DISABLE",                                  "30 POISON GAS, 33 MINIMIZE, 37 SLUDGE, 42 HARDEN, 48 SCREECH, 55 ACID ARMOR"},
    { 89, "MUK",        "POUND, DISABLE, POISON GAS",                      "30 POISON GAS, 33 MINIMIZE, 37 SLUDGE, 45 HARDEN, 53 SCREECH, 60 ACID ARMOR"},
    { 90, "SHELLDER",   "TACKLE, WITHDRAW",                                "18 SUPERSONIC, 23 CLAMP, 30 AURORA BEAM, 39 LEER, 50 ICE BEAM"},
    { 91, "CLOYSTER",   "WITHDRAW, SUPERSONIC, CLAMP, AURORA BEAM",        "50 SPIKE CANNON"},
    { 92, "GASTLY",     "LICK, CONFUSE RAY, NIGHT SHADE",                  "27 HYPNOSIS, 35 DREAM EATER"},
    { 93, "HAUNTER",    "LICK, CONFUSE RAY, NIGHT SHADE",                  "29 HYPNOSIS, 38 DREAM EATER"},
    { 94, "GENGAR",     "LICK, CONFUSE RAY, NIGHT SHADE",                  "29 HYPNOSIS, 38 DREAM EATER"},
    { 95, "ONIX",       "TACKLE, SCREECH",                                 "15 BIND, 19 ROCK THROW, 25 RAGE, 33 SLAM, 43 HARDEN"},
    { 96, "DROWZEE",    "POUND, HYPNOSIS",                                 "12 DISABLE, 17 CONFUSION, 24 HEADBUTT, 29 POISON GAS, 32 PSYCHIC, 37 MEDITATE"},
    { 97, "HYPNO",      "POUND, HYPNOSIS, DISABLE, CONFUSION",             "12 DISABLE, 17 CONFUSION, 24 HEADBUTT, 33 POISON GAS, 37 PSYCHIC, 43 MEDITATE"},
    { 98, "KRABBY",     "BUBBLE, LEER",                                    "20 VICEGRIP, 25 GUILLOTINE, 30 STOMP, 35 CRABHAMMER, 40 HARDEN"},
    { 99, "KINGLER",    "BUBBLE, LEER, VICEGRIP",                          "20 VICEGRIP, 25 GUILLOTINE, 34 STOMP, 42 CRABHAMMER, 49 HARDEN"},
    {100, "VOLTORB",    "TACKLE, SCREECH",                                 "17 SONICBOOM, 22 SELFDESTRUCT, 29 LIGHT SCREEN, 36 SWIFT, 43 EXPLOSION"},
    {101, "ELECTRODE",  "TACKLE, SCREECH, SONICBOOM",                      "17 SONICBOOM, 22 SELFDESTRUCT, 29 LIGHT SCREEN, 40 SWIFT, 50 EXPLOSION"},
    {102, "EXEGGCUTE",  "BARRAGE, HYPNOSIS",                               "25 REFLECT, 28 LEECH SEED, 32 STUN SPORE, 37 POISONPOWDER, 42 SOLARBEAM, 48 SLEEP POWDER"},
    {103, "EXEGGUTOR",  "BARRAGE, HYPNOSIS",                               "28 STOMP"},
    {104, "CUBONE",     "BONE CLUB, GROWL",                                "25 LEER, 31 FOCUS ENERGY, 38 THRASH, 43 BONEMERANG, 46 RAGE"},
    {105, "MAROWAK",    "BONE CLUB, GROWL, LEER, FOCUS ENERGY",            "25 LEER, 33 FOCUS ENERGY, 41 THRASH, 48 BONEMERANG, 55 RAGE"},
    {106, "HITMONLEE",  "DOUBLE KICK, MEDITATE",                           "33 ROLLING KICK, 38 JUMP KICK, 43 FOCUS ENERGY, 48 HI JUMP KICK, 53 MEGA KICK"},
    {107, "HITMONCHAN", "COMET PUNCH, AGILITY",                            "33 FIRE PUNCH, 38 ICE PUNCH, 43 THUNDERPUNCH, 48 MEGA PUNCH, 53 COUNTER"},
    {108, "LICKITUNG",  "WRAP, SUPERSONIC",                                "7 STOMP, 15 DISABLE, 23 DEFENSE CURL, 31 SLAM, 39 SCREECH"},
    {109, "KOFFING",    "TACKLE, SMOG",                                    "32 SLUDGE, 37 SMOKESCREEN, 40 SELFDESTRUCT, 45 HAZE, 48 EXPLOSION"},
    {110, "WEEZING",    "TACKLE, SMOG, SLUDGE",                            "32 SLUDGE, 39 SMOKESCREEN, 43 SELFDESTRUCT, 49 HAZE, 53 EXPLOSION"},
    {111, "RHYHORN",    "HORN ATTACK",                                     "30 STOMP, 35 TAIL WHIP, 40 FURY ATTACK, 45 HORN DRILL, 50 LEER, 55 TAKE DOWN"},
    {112, "RHYDON",     "HORN ATTACK, STOMP, TAIL WHIP, FURY ATTACK",      "30 STOMP, 35 TAIL WHIP, 40 FURY ATTACK, 48 HORN DRILL, 55 LEER, 64 TAKE DOWN"},
    {113, "CHANSEY",    "POUND, DOUBLESLAP",                               "24 SING, 30 GROWL, 38 MINIMIZE, 44 DEFENSE CURL, 48 LIGHT SCREEN, 54 DOUBLE-EDGE"},
    {114, "TANGELA",    "CONSTRICT, BIND",                                 "29 ABSORB, 32 POISONPOWDER, 36 STUN SPORE, 39 SLEEP POWDER, 45 SLAM, 49 GROWTH"},
    {115, "KANGASKHAN", "COMET PUNCH, RAGE",                               "26 BITE, 31 TAIL WHIP, 36 MEGA PUNCH, 41 LEER, 46 DIZZY PUNCH"},
    {116, "HORSEA",     "BUBBLE",                                          "19 SMOKESCREEN, 24 LEER, 30 WATER GUN, 37 AGILITY, 45 HYDRO PUMP"},
    {117, "SEADRA",     "BUBBLE, SMOKESCREEN",                             "19 SMOKESCREEN, 24 LEER, 30 WATER GUN, 41 AGILITY, 52 HYDRO PUMP"},
    {118, "GOLDEEN",    "PECK, TAIL WHIP",                                 "19 SUPERSONIC, 24 HORN ATTACK, 30 FURY ATTACK, 37 WATERFALL, 45 HORN DRILL, 54 AGILITY"},
    {119, "SEAKING",    "PECK, TAIL WHIP, SUPERSONIC",                     "19 SUPERSONIC, 24 HORN ATTACK, 30 FURY ATTACK, 39 WATERFALL, 48 HORN DRILL, 54 AGILITY"},
    {120, "STARYU",     "TACKLE",                                          "17 WATER GUN, 22 HARDEN, 27 RECOVER, 32 SWIFT, 37 MINIMIZE, 42 LIGHT SCREEN, 47 HYDRO PUMP"},
    {121, "STARMIE",    "TACKLE, WATER GUN, HARDEN",                       ""},
    {122, "MR.MIME",    "CONFUSION, BARRIER",                              "15 CONFUSION, 23 LIGHT SCREEN, 31 DOUBLESLAP, 39 MEDITATE, 47 SUBSTITUTE"},
    {123, "SCYTHER",    "QUICK ATTACK",                                    "17 LEER, 20 FOCUS ENERGY, 24 DOUBLE TEAM, 29 SLASH, 35 SWORDS DANCE, 42 AGILITY"},
    {124, "JYNX",       "POUND, LOVELY KISS",                              "18 LICK, 23 DOUBLESLAP, 31 ICE PUNCH, 39 BODY SLAM, 47 THRASH, 58 BLIZZARD"},
    {125, "ELECTABUZZ", "QUICK ATTACK, LEER",                              "34 THUNDERSHOCK, 37 SCREECH, 42 THUNDERPUNCH, 49 LIGHT SCREEN, 54 THUNDER"},
    {126, "MAGMAR",     "EMBER",                                           "36 LEER, 39 CONFUSE RAY, 43 FIRE PUNCH, 48 SMOKESCREEN, 52 SMOG, 55 FLAMETHROWER"},
    {127, "PINSIR",     "VICEGRIP",                                        "25 SEISMIC TOSS, 30 GUILLOTINE, 36 FOCUS ENERGY, 43 HARDEN, 49 SLASH, 54 SWORDS DANCE"},
    {128, "TAUROS",     "TACKLE",                                          "21 STOMP, 28 TAIL WHIP, 35 LEER, 44 RAGE, 51 TAKE DOWN"},
    {129, "MAGIKARP",   "SPLASH",                                          "15 TACKLE"},
    {130, "GYARADOS",   "BITE, DRAGON RAGE, LEER, HYDRO PUMP",             "20 BITE, 25 DRAGON RAGE, 32 LEER, 41 HYDRO PUMP, 52 HYPER BEAM"},
    {131, "LAPRAS",     "WATER GUN, GROWL",                                "16 SING, 20 MIST, 25 BODY SLAM, 31 CONFUSE RAY, 38 ICE BEAM, 46 HYDRO PUMP"},
    {132, "DITTO",      "TRANSFORM",                                       ""},
    {133, "EEVEE",      "TACKLE, SAND-ATTACK",                             "27 QUICK ATTACK, 31 TAIL WHIP, 37 BITE, 45 TAKE DOWN"},
    {134, "VAPOREON",   "TACKLE, SAND-ATTACK, QUICK ATTACK, WATER GUN",    "27 QUICK ATTACK, 31 WATER GUN, 37 TAIL WHIP, 40 BITE, 42 ACID ARMOR, 44 HAZE, 48 MIST, 54 HYDRO PUMP"},
    {135, "JOLTEON",    "TACKLE, SAND-ATTACK, QUICK ATTACK, THUNDERSHOCK", "27 QUICK ATTACK, 31 THUNDERSHOCK, 37 TAIL WHIP, 40 THUNDER WAVE, 42 DOUBLE KICK, 44 AGILITY, 48 PIN MISSILE, 54 THUNDER"},
    {136, "FLAREON",    "TACKLE, SAND-ATTACK, QUICK ATTACK, EMBER",        "27 QUICK ATTACK, 31 EMBER, 37 TAIL WHIP, 40 BITE, 42 LEER, 44 FIRE SPIN, 48 RAGE, 54 FLAMETHROWER"},
    {137, "PORYGON",    "TACKLE, SHARPEN, CONVERSION",                     "23 PSYBEAM, 28 RECOVER, 35 AGILITY, 42 TRI ATTACK"},
    {138, "OMANYTE",    "WATER GUN, WITHDRAW",                             "34 HORN ATTACK, 39 LEER, 46 SPIKE CANNON, 53 HYDRO PUMP"},
    {139, "OMASTAR",    "WATER GUN, WITHDRAW, HORN ATTACK",                "34 HORN ATTACK, 39 LEER, 44 SPIKE CANNON, 49 HYDRO PUMP"},
    {140, "KABUTO",     "SCRATCH, HARDEN",                                 "34 ABSORB, 39 SLASH, 44 LEER, 49 HYDRO PUMP"},
    {141, "KABUTOPS",   "SCRATCH, HARDEN, ABSORB",                         "34 ABSORB, 39 SLASH, 46 LEER, 53 HYDRO PUMP"},
    {142, "AERODACTYL", "WING ATTACK, AGILITY",                            "33 SUPERSONIC, 38 BITE, 45 TAKE DOWN, 54 HYPER BEAM"},
    {143, "SNORLAX",    "HEADBUTT, AMNESIA, REST",                         "35 BODY SLAM, 41 HARDEN, 48 DOUBLE-EDGE, 56 HYPER BEAM"},
    {144, "ARTICUNO",   "PECK, ICE BEAM",                                  "51 BLIZZARD, 55 AGILITY, 60 MIST"},
    {145, "ZAPDOS",     "THUNDERSHOCK, DRILL PECK",                        "51 THUNDER, 55 AGILITY, 60 LIGHT SCREEN"},
    {146, "MOLTRES",    "PECK, FIRE SPIN",                                 "51 LEER, 55 AGILITY, 60 SKY ATTACK"},
    {147, "DRATINI",    "WRAP, LEER",                                      "10 THUNDER WAVE, 20 AGILITY, 30 SLAM, 40 DRAGON RAGE, 50 HYPER BEAM"},
    {148, "DRAGONAIR",  "WRAP, LEER, THUNDER WAVE",                        "10 THUNDER WAVE, 20 AGILITY, 35 SLAM, 45 DRAGON RAGE, 55 HYPER BEAM"},
    {149, "DRAGONITE",  "WRAP, LEER, THUNDER WAVE, AGILITY",               "10 THUNDER WAVE, 20 AGILITY, 35 SLAM, 45 DRAGON RAGE, 60 HYPER BEAM"},
    {150, "MEWTWO",     "CONFUSION, DISABLE, SWIFT, PSYCHIC",              "63 BARRIER, 66 PSYCHIC, 70 RECOVER, 75 MIST, 81 AMNESIA"},
    {151, "MEW",        "POUND",                                           "10 TRANSFORM, 20 MEGA PUNCH, 30 METRONOME, 40 PSYCHIC"},
};

// Yellow's learnset of each species whose learnset differs from Red's and
// Blue's, whole; every other species has the same in all three games.
constexpr LearnsetRow kYellowRows[] = {
    // dex species      level-1 moves                                    level-up moves, in the game's order
    { 11, "METAPOD",    "HARDEN",                                        "7 HARDEN"},
    { 12, "BUTTERFREE", "CONFUSION",                                     "10 CONFUSION, 13 POISONPOWDER, 14 STUN SPORE, 15 SLEEP POWDER, 18 SUPERSONIC, 23 WHIRLWIND, 28 GUST, 34 PSYBEAM"},
    { 25, "PIKACHU",    "THUNDERSHOCK, GROWL",                           "6 TAIL WHIP, 8 THUNDER WAVE, 11 QUICK ATTACK, 15 DOUBLE TEAM, 20 SLAM, 26 THUNDERBOLT, 33 AGILITY, 41 THUNDER, 50 LIGHT SCREEN"},
    { 29, "NIDORAN F",  "GROWL, TACKLE",                                 "8 SCRATCH, 12 DOUBLE KICK, 17 POISON STING, 23 TAIL WHIP, 30 BITE, 38 FURY SWIPES"},
    { 30, "NIDORINA",   "GROWL, TACKLE, SCRATCH",                        "8 SCRATCH, 12 DOUBLE KICK, 19 POISON STING, 27 TAIL WHIP, 36 BITE, 46 FURY SWIPES"},
    { 31, "NIDOQUEEN",  "TACKLE, SCRATCH, TAIL WHIP, BODY SLAM",         "8 SCRATCH, 12 DOUBLE KICK, 23 BODY SLAM"},
    { 32, "NIDORAN M",  "LEER, TACKLE",                                  "8 HORN ATTACK, 12 DOUBLE KICK, 17 POISON STING, 23 FOCUS ENERGY, 30 FURY ATTACK, 38 HORN DRILL"},
    { 33, "NIDORINO",   "LEER, TACKLE, HORN ATTACK",                     "8 HORN ATTACK, 12 DOUBLE KICK, 19 POISON STING, 27 FOCUS ENERGY, 36 FURY ATTACK, 46 HORN DRILL"},
    { 34, "NIDOKING",   "TACKLE, HORN ATTACK, POISON STING, THRASH",     "8 HORN ATTACK, 12 DOUBLE KICK, 23 THRASH"},
    { 48, "VENONAT",    "TACKLE, DISABLE",                               "11 SUPERSONIC, 19 CONFUSION, 22 POISONPOWDER, 27 LEECH LIFE, 30 STUN SPORE, 35 PSYBEAM, 38 SLEEP POWDER, 43 PSYCHIC"},
    { 49, "VENOMOTH",   "TACKLE, DISABLE, SUPERSONIC, CONFUSION",        "22 POISONPOWDER, 27 LEECH LIFE, 30 STUN SPORE, 38 PSYBEAM, 43 SLEEP POWDER, 50 PSYCHIC"},
    { 56, "MANKEY",     "SCRATCH, LEER",                                 "9 LOW KICK, 15 KARATE CHOP, 21 FURY SWIPES, 27 FOCUS ENERGY, 33 SEISMIC TOSS, 39 THRASH, 45 SCREECH"},
    { 57, "PRIMEAPE",   "SCRATCH, LEER, LOW KICK, KARATE CHOP",          "9 LOW KICK, 15 KARATE CHOP, 21 FURY SWIPES, 27 FOCUS ENERGY, 28 RAGE, 37 SEISMIC TOSS, 46 THRASH, 45 SCREECH"},
    { 64, "KADABRA",    "TELEPORT, KINESIS",                             "16 CONFUSION, 20 DISABLE, 27 PSYBEAM, 31 RECOVER, 38 PSYCHIC, 42 REFLECT"},
    { 65, "ALAKAZAM",   "TELEPORT, KINESIS",                             "16 CONFUSION, 20 DISABLE, 27 PSYBEAM, 31 RECOVER, 38 PSYCHIC, 42 REFLECT"},
    {104, "CUBONE",     "GROWL",                                         "10 BONE CLUB, 13 TAIL WHIP, 18 HEADBUTT, 25 LEER, 31 FOCUS ENERGY, 38 THRASH, 43 BONEMERANG, 46 RAGE"},
    {105, "MAROWAK",    "BONE CLUB, TAIL WHIP",                          "10 BONE CLUB, 13 TAIL WHIP, 18 HEADBUTT, 25 LEER, 33 FOCUS ENERGY, 41 THRASH, 48 BONEMERANG, 55 RAGE"},
    {113, "CHANSEY",    "POUND, TAIL WHIP",                              "12 DOUBLESLAP, 24 SING, 30 GROWL, 38 MINIMIZE, 44 DEFENSE CURL, 48 LIGHT SCREEN, 54 DOUBLE-EDGE"},
    {114, "TANGELA",    "CONSTRICT",                                     "24 BIND, 27 ABSORB, 29 VINE WHIP, 32 POISONPOWDER, 36 STUN SPORE, 39 SLEEP POWDER, 45 SLAM, 48 GROWTH"},
    {123, "SCYTHER",    "QUICK ATTACK",                                  "17 LEER, 20 FOCUS ENERGY, 24 DOUBLE TEAM, 29 SLASH, 35 SWORDS DANCE, 42 AGILITY, 50 WING ATTACK"},
    {127, "PINSIR",     "VICEGRIP",                                      "21 BIND, 25 SEISMIC TOSS, 30 GUILLOTINE, 36 FOCUS ENERGY, 43 HARDEN, 49 SLASH, 54 SWORDS DANCE"},
    {130, "GYARADOS",   "TACKLE",                                        "20 BITE, 25 DRAGON RAGE, 32 LEER, 41 HYDRO PUMP, 52 HYPER BEAM"},
    {133, "EEVEE",      "TACKLE, TAIL WHIP",                             "8 SAND-ATTACK, 16 GROWL, 23 QUICK ATTACK, 30 BITE, 36 FOCUS ENERGY, 42 TAKE DOWN"},
    {134, "VAPOREON",   "TACKLE, TAIL WHIP, QUICK ATTACK, WATER GUN",    "8 SAND-ATTACK, 16 WATER GUN, 23 QUICK ATTACK, 30 BITE, 36 AURORA BEAM, 42 HAZE, 42 MIST, 47 ACID ARMOR, 52 HYDRO PUMP"},
    {135, "JOLTEON",    "TACKLE, TAIL WHIP, QUICK ATTACK, THUNDERSHOCK", "8 SAND-ATTACK, 16 THUNDERSHOCK, 23 QUICK ATTACK, 30 DOUBLE KICK, 36 PIN MISSILE, 42 THUNDER WAVE, 47 AGILITY, 52 THUNDER"},
    {136, "FLAREON",    "TACKLE, TAIL WHIP, QUICK ATTACK, EMBER",        "8 SAND-ATTACK, 16 EMBER, 23 QUICK ATTACK, 30 BITE, 36 FIRE SPIN, 42 SMOG, 47 LEER, 52 FLAMETHROWER"},
};


// A row that does not parse ends the compile here, with why.
constexpr void Require(bool sound, const char* why) {
    // Throwing during a constant evaluation makes that evaluation not a constant expression. A
    // failed check inside kParsedRow therefore stops the build, and the compiler points at this
    // throw with the why text nearby. The functions that call Require are reached only through
    // those constants.
    if (!sound) throw why;
}

// A move name paired with its number, so the moves can be sorted by name while each name keeps its
// number.
struct NamedMove {
    std::string_view name;
    uint8_t number;
};

// The moves in the order of their names, so that each name of the rows is
// found in a few steps.
constexpr auto kMovesByName = [] {
    // One slot per kMoves entry, sized by std::size(kMoves), so a move added to the move table is
    // picked up here without any other edit.
    std::array<NamedMove, std::size(kMoves)> byName{};
    // Copies name and number side by side; the order is still that of kMoves until the sort below.
    for (size_t i = 0; i < byName.size(); ++i) byName[i] = {kMoves[i].name, kMoves[i].number};
    // Sorts with string_view's < operator, the same order the lower_bound in MoveNumber searches
    // with. The two comparisons must agree or the search misses names. For example, "BITE" sorts
    // before "BODY SLAM" because 'I' < 'O' at the second letter. The lambda is invoked on the
    // spot, so the sorted array is built once, as a compile-time constant.
    std::sort(byName.begin(), byName.end(), [](const NamedMove& a, const NamedMove& b) { return a.name < b.name; });
    return byName;
}();

// Finds a move's number by binary search over kMovesByName instead of walking every move, which
// keeps each row's parse within the compiler's step limit. lower_bound returns the first entry
// whose name is not less than the searched one. So a name missing from the table lands either on a
// different name or on end(), and the Require below rejects both cases.
constexpr uint8_t MoveNumber(std::string_view name) {
    const auto found = std::lower_bound(kMovesByName.begin(), kMovesByName.end(), name,
                                        [](const NamedMove& m, std::string_view n) { return m.name < n; });
    // The end() test must come first: && stops before found->name is read, so a name sorting after
    // every move never dereferences end().
    Require(found != kMovesByName.end() && found->name == name, "a move the move table does not have");
    // Reached only when the names matched exactly. "VINE WHIP" gives the number of the kMoves
    // entry spelled "VINE WHIP", while "VINEWHIP" fails above.
    return found->number;
}

// The parts of text between ", ".
template <typename Each>
constexpr void ForEachPart(std::string_view text, Each each) {
    // Runs until the text is used up. An empty text calls each zero times, which is how an empty
    // byLevel string yields no level-up moves.
    while (!text.empty()) {
        // npos when the current part is the last one.
        const size_t comma = text.find(", ");
        // substr(0, npos) takes everything that is left, so the last part is passed whole. Trace
        // for "TACKLE, GROWL": comma is 6, so "TACKLE" is passed and text becomes "GROWL". Then
        // comma is npos, "GROWL" is passed, and text becomes empty.
        each(text.substr(0, comma));
        // Skipping 2 drops both the comma and the space. Parts separated by "," with no space stay
        // joined, reach MoveNumber as one name and fail there. A trailing ", " leaves an empty
        // text and ends the loop without an extra call.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 2);
    }
}

// Builds one Learnset from one row, checking each field while filling it. It runs only inside
// kParsedRow, so every failed Require here or in MoveNumber becomes a compile error that names the
// fault. Only dex, the first k level-1 slots and the first k level-up slots are written. Every
// other slot keeps the value Learnset starts with.
constexpr Learnset Parsed(const LearnsetRow& row) {
    Learnset set;
    set.dex = row.dex;
    // The range test precedes the indexing through short-circuiting, so a dex of 0 or one past the
    // table never reads outside kSpecies. The name comparison then ties the row to its species:
    // dex 25 must say "PIKACHU", so a row shifted by one line fails here.
    Require(row.dex >= 1 && row.dex <= std::size(kSpecies) && std::string_view(row.species) == kSpecies[row.dex - 1].name,
            "a row whose dex number and species do not match the species table");
    // k counts the moves written so far and doubles as the next free slot.
    size_t k = 0;
    ForEachPart(row.levelOne, [&](std::string_view move) {
        // Checked before the write, so a fifth level-1 name stops the compile instead of writing
        // past levelOne.
        Require(k < set.levelOne.size(), "more than four level-1 moves");
        // With "HARDEN" only slot 0 is written; slots 1 to 3 keep the initial value of Learnset.
        set.levelOne[k++] = MoveNumber(move);
    });
    // k is still 0 only when ForEachPart never called back, that is for an empty level-1 string.
    Require(k > 0, "a species without a level-1 move");
    // Reset so the level-up moves fill byLevel from slot 0.
    k = 0;
    ForEachPart(row.byLevel, [&](std::string_view entry) {
        // Tested before the write, so one entry too many fails instead of overrunning byLevel.
        Require(k < kMostLevelMoves, "more level-up moves than kMostLevelMoves");
        // Only the first space splits the entry. The rest, spaces included, is the move name, so
        // "13 VINE WHIP" yields the name "VINE WHIP".
        const size_t space = entry.find(' ');
        // Accumulates the decimal level digit by digit. For "13 VINE WHIP", space is 2 and the
        // digits "1" then "3" give 0*10+1 = 1, then 1*10+3 = 13.
        unsigned level = 0;
        // With no space at all, substr(0, npos) is the whole entry. A move typed without its level
        // therefore fails the digit check, while a lone number passes it and fails on the space
        // test below.
        for (char digit : entry.substr(0, space)) {
            // A letter before the first space, as in "VINE WHIP" written with no level, stops the
            // compile here.
            Require(digit >= '0' && digit <= '9', "a level-up move without its level");
            level = level * 10 + unsigned(digit - '0');
        }
        // Also rejects level 0. An entry that starts with a space has no digits, leaves level at 0
        // and fails too. The cast to uint8_t below happens only after this range check against
        // kMaxLevel.
        Require(space != std::string_view::npos && level >= 1 && level <= kMaxLevel, "a level outside 1 to 100");
        // The move is looked up from the text after the first space. Entries are stored in the
        // order typed, since nothing here sorts them.
        set.byLevel[k++] = {uint8_t(level), MoveNumber(entry.substr(space + 1))};
    });
    // Returned by value; the row's text is not referred to afterwards.
    return set;
}

// Each row a constant of its own, as compilers allow each constant only so
// many steps.
template <const auto& Rows, size_t I>
constexpr Learnset kParsedRow = Parsed(Rows[I]);

// Expands the index pack into one kParsedRow per index. Element i of the result is the parse of
// Rows[i], and with make_index_sequence<N> the pack runs 0 to N-1.
template <const auto& Rows, size_t... I>
constexpr std::array<Learnset, sizeof...(I)> ParsedRows(std::index_sequence<I...>) {
    // Each element comes from a separate constant, so each row's parse counts its evaluation steps
    // alone, as the comment on kParsedRow requires.
    return {kParsedRow<Rows, I>...};
}

// kRedBlue[i] is the parse of row i. RedBlueRowsAreSound requires that element to have dex i + 1,
// which is what lets RedBlueLearnset index by dex - 1.
constexpr auto kRedBlue = ParsedRows<kRedBlueRows>(std::make_index_sequence<std::size(kRedBlueRows)>());
// Kept in typed order and searched linearly by YellowLearnset; YellowRowsAreSound requires the dex
// numbers to rise.
constexpr auto kYellowDiffers = ParsedRows<kYellowRows>(std::make_index_sequence<std::size(kYellowRows)>());

// Every byLevel slot is compared, used or not. Slots past the last typed move hold the initial
// value of Learnset in both sets, so two sets with the same typed entries compare equal. dex is
// not compared, so sets of different species can be Same.
constexpr bool Same(const Learnset& a, const Learnset& b) {
    // levelOne as a whole; any slot differing in move makes the sets differ.
    if (a.levelOne != b.levelOne) return false;
    for (size_t k = 0; k < a.byLevel.size(); ++k)
        if (a.byLevel[k].level != b.byLevel[k].level || a.byLevel[k].move != b.byLevel[k].move) return false;
    return true;
}

// Makes kRedBlue a dense table indexed by dex. The count must equal the species table's, and each
// index i must hold dex i + 1, which together rule out gaps, repeats and misplaced rows.
constexpr bool RedBlueRowsAreSound() {
    // A missing or extra row changes the size, which fails here before any dex is looked at.
    if (kRedBlue.size() != std::size(kSpecies)) return false;
    for (size_t i = 0; i < kRedBlue.size(); ++i)
        if (kRedBlue[i].dex != i + 1) return false;
    return true;
}
// Evaluated at compile time, so a Red/Blue table that breaks the dex order stops the build rather
// than making RedBlueLearnset return the wrong species.
static_assert(RedBlueRowsAreSound(), "Red's and Blue's learnsets must list dex numbers 1..151 once each, in order");

// Requires the Yellow rows to rise strictly in dex, which also rules out a species listed twice,
// and each to differ from the Red/Blue set of the same dex. A row that matched would be redundant,
// since YellowLearnset already falls back to Red and Blue.
constexpr bool YellowRowsAreSound() {
    // 0 lies below every dex that Parsed accepts, so the first row always passes the order test.
    uint8_t previous = 0;
    for (const Learnset& set : kYellowDiffers) {
        // Indexing kRedBlue by set.dex - 1 stays in range because Parsed has already checked dex
        // against the species table, whose size kRedBlue matches. A Yellow row made identical to
        // its Red/Blue set fails here and must be deleted.
        if (set.dex <= previous || Same(set, kRedBlue[set.dex - 1])) return false;
        previous = set.dex;
    }
    // The count of differing species is fixed at 26 here. Adding or deleting a Yellow row means
    // changing this number and the message below together.
    return kYellowDiffers.size() == 26;
}
static_assert(YellowRowsAreSound(), "Yellow's learnsets must list the 26 species that differ once each, in dex order");

}  // namespace

// dex is 1-based. dex - 1 is computed as an int, so dex 0 gives -1. That converts to a huge size_t
// and, like a dex past the table, makes at() throw std::out_of_range. The reference is to a
// namespace-scope constant, so it stays valid for the whole run.
const Learnset& RedBlueLearnset(uint8_t dex) { return kRedBlue.at(dex - 1); }

// Scans the 26 Yellow rows in order and returns the first with this dex. Any other dex, including
// one of no species, goes to RedBlueLearnset.
const Learnset& YellowLearnset(uint8_t dex) {
    for (const Learnset& set : kYellowDiffers)
        if (set.dex == dex) return set;
    // Reached for every species whose learnset is the same in all three games. An invalid dex ends
    // up in at() there and throws.
    return RedBlueLearnset(dex);
}

}  // namespace game
