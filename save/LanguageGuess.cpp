#include "save/LanguageGuess.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <string_view>

#include "game/PresetNames.h"
#include "save/CharacterCodes.h"
#include "save/GameText.h"
#include "save/NameText.h"
#include "save/SpeciesNickname.h"

namespace save {

namespace {

using game::Language;
using game::LanguageSet;

constexpr Language kInternationalLanguages[] = {Language::English, Language::French, Language::German, Language::Spanish,
                                       Language::Italian};
constexpr size_t kCount = std::size(kInternationalLanguages);

// For each byte, the international languages whose character map lacks it,
// and the one whose naming screen alone types it, if one does: every
// member's two names are weighed at each load.
struct ByteWitness {
    LanguageSet lackedBy = 0;
    LanguageSet typedOnlyBy = 0;
};
const std::array<ByteWitness, 256>& Witnesses() {
    static const std::array<ByteWitness, 256> witnesses = [] {
        std::array<ByteWitness, 256> table{};
        for (int code = 0; code < 256; ++code) {
            LanguageSet typedBy = 0;
            for (Language language : kInternationalLanguages) {
                const CodeReading& r = ReadingOf(game::CharacterSetOf(language), uint8_t(code));
                if (!r.inMap) table[code].lackedBy |= game::SetOf(language);
                if (game::Holds(r.typed, language)) typedBy |= game::SetOf(language);
            }
            // One bit alone: one language types it.
            if (typedBy != 0 && (typedBy & (typedBy - 1)) == 0) table[code].typedOnlyBy = typedBy;
        }
        return table;
    }();
    return witnesses;
}

// The languages whose naming screens offer the name as it is, in the
// player's or the rival's list: preset names are A-Z alone, the same codes
// in every international map. Gathered by name once, for every load asks.
LanguageSet OfferedBy(std::span<const uint8_t> codes) {
    static const std::map<std::string_view, LanguageSet> offered = [] {
        std::map<std::string_view, LanguageSet> byName;
        for (const game::PresetName& preset : game::kPresetNames) byName[preset.name] |= game::SetOf(preset.language);
        return byName;
    }();
    const auto found = offered.find(NameText(codes));
    return found == offered.end() ? 0 : found->second;
}

// A name that points to n languages counts a share of one name for each,
// so that a name all of them offer (ASH is English, German and Spanish)
// weighs no more than one only one of them writes (BULBIZARRE, French).
constexpr size_t kWholeName = 60;  // shared by 1 to 5 languages without a remainder

struct Evidence {
    size_t against = 0;  // names that hold a byte the language's map lacks
    size_t for_ = 0;     // shares of names that the language's game would have written, or its players typed

    // Fewer names against it first, then more for it.
    bool operator<(const Evidence& other) const {
        return against != other.against ? against > other.against : for_ < other.for_;
    }
    bool operator==(const Evidence&) const = default;
};

// Whether name says anything of the save's language: the player's and the
// rival's, and the nicknames of the player's own members. An OT name is the
// player's again, or another game's; a traded member's nickname was given
// in its own game, whose letters it keeps.
bool Speaks(const SaveName& name) {
    switch (name.of) {
        case SaveName::Of::Player:
        case SaveName::Of::Rival: return true;
        case SaveName::Of::Nickname: return name.playersOwn;
        case SaveName::Of::OtName: break;
    }
    return false;
}

void Weigh(const SaveName& name, std::array<Evidence, kCount>& evidence) {
    const auto end = std::find(name.bytes.begin(), name.bytes.end(), kNameTerminator);
    if (!Speaks(name) || end == name.bytes.begin() || end == name.bytes.end()) return;  // no name the game shows whole
    const std::span<const uint8_t> codes(name.bytes.begin(), end);
    ByteWitness seen;
    for (uint8_t code : codes) {
        seen.lackedBy |= Witnesses()[code].lackedBy;
        seen.typedOnlyBy |= Witnesses()[code].typedOnlyBy;
    }
    LanguageSet pointsTo = seen.typedOnlyBy | (name.of == SaveName::Of::Nickname ? 0 : OfferedBy(codes));
    for (Language language : kInternationalLanguages)
        if (name.of == SaveName::Of::Nickname && IsSpeciesName(codes, name.species, language))
            pointsTo |= game::SetOf(language);
    const size_t share = pointsTo == 0 ? 0 : kWholeName / size_t(std::popcount(pointsTo));
    for (size_t k = 0; k < kCount; ++k) {
        const Language language = kInternationalLanguages[k];
        if (game::Holds(seen.lackedBy, language)) ++evidence[k].against;
        if (game::Holds(pointsTo, language)) evidence[k].for_ += share;
    }
}

}  // namespace

SaveLanguage GuessLanguage(std::span<const SaveName> names) {
    std::array<Evidence, kCount> evidence{};
    for (const SaveName& name : names) Weigh(name, evidence);
    const size_t best = size_t(std::max_element(evidence.begin(), evidence.end()) - evidence.begin());
    LanguageSet alike = 0;
    for (size_t k = 0; k < kCount; ++k)
        if (evidence[k] == evidence[best]) alike |= game::SetOf(kInternationalLanguages[k]);
    const bool alone = evidence[best].for_ > 0 && (alike & (alike - 1)) == 0;
    return {kInternationalLanguages[best], alone ? LanguageBasis::Names : LanguageBasis::Guess, alike};
}

}  // namespace save
