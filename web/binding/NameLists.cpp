/*
 * Builds the pickers' lists by asking the save's name lookups about every byte in a fixed range.
 * Only bytes that have a name are kept, each as a [byte, name] pair.
 */
#include "NameLists.h"

#include "Verdicts.h"
#include "game/GameCounts.h"
#include "game/Language.h"
#include "game/SpeciesIndex.h"
#include "save/NameLookup.h"

namespace web {

namespace {

// A code that names no language falls back to English rather than being refused.
game::Language LanguageOf(const std::string& code) { return game::LanguageOfCode(code).value_or(game::Language::English); }

template <class Name>
void AddNamed(Json& list, uint8_t byte, const Name& name) {
    // A byte the lookup has no name for is left out, so a list can be shorter than its range.
    if (const std::optional<std::string> n = name(byte)) list.push_back(Json::array({byte, *n}));
}

}  // namespace

std::string SpeciesNames(const std::string& language) {
    const game::Language l = LanguageOf(language);
    Json list = Json::array();
    // Walks dex numbers from 1 to kSpeciesCount, mapping each to its internal byte, so the list is
    // in dex order but keyed by that byte.
    for (unsigned dex = 1; dex <= game::kSpeciesCount; ++dex)
        AddNamed(list, game::kInternalOfDex[dex], [l](uint8_t b) { return save::SpeciesName(b, l); });
    return list.dump();
}

std::string MoveNames(const std::string& language) {
    const game::Language l = LanguageOf(language);
    Json list = Json::array();
    for (unsigned move = 1; move <= game::kMoveCount; ++move)
        AddNamed(list, uint8_t(move), [l](uint8_t b) { return save::MoveName(b, l); });
    return list.dump();
}

std::string ItemNames(const std::string& language) {
    const game::Language l = LanguageOf(language);
    Json list = Json::array();
    // Bytes 1 to 255 are tried, and byte 0 is never asked.
    for (unsigned item = 1; item <= 255; ++item) AddNamed(list, uint8_t(item), [l](uint8_t b) { return save::ItemName(b, l); });
    return list.dump();
}

}  // namespace web
