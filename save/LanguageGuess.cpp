#include "save/LanguageGuess.h"

#include <algorithm>
#include <array>

#include "save/CharacterCodes.h"
#include "save/GameText.h"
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

struct Evidence {
    size_t against = 0;  // names that hold a byte the language's map lacks
    size_t for_ = 0;     // names that the language's game would have written, or its players typed

    // Fewer names against it first, then more for it.
    bool operator<(const Evidence& other) const {
        return against != other.against ? against > other.against : for_ < other.for_;
    }
    bool operator==(const Evidence&) const = default;
};

void Weigh(const SaveName& name, std::array<Evidence, kCount>& evidence) {
    const auto end = std::find(name.bytes.begin(), name.bytes.end(), kNameTerminator);
    if (end == name.bytes.begin() || end == name.bytes.end()) return;  // no name the game shows whole
    const std::span<const uint8_t> codes(name.bytes.begin(), end);
    ByteWitness seen;
    for (uint8_t code : codes) {
        seen.lackedBy |= Witnesses()[code].lackedBy;
        seen.typedOnlyBy |= Witnesses()[code].typedOnlyBy;
    }
    for (size_t k = 0; k < kCount; ++k) {
        if (game::Holds(seen.lackedBy, kInternationalLanguages[k])) ++evidence[k].against;
        if (game::Holds(seen.typedOnlyBy, kInternationalLanguages[k]) ||
            (name.of == SaveName::Of::Nickname && IsSpeciesName(codes, name.species, kInternationalLanguages[k])))
            ++evidence[k].for_;
    }
}

}  // namespace

SaveLanguage GuessLanguage(std::span<const SaveName> names) {
    std::array<Evidence, kCount> evidence{};
    for (const SaveName& name : names) Weigh(name, evidence);
    const size_t best = size_t(std::max_element(evidence.begin(), evidence.end()) - evidence.begin());
    const bool alone = evidence[best].for_ > 0 && std::count(evidence.begin(), evidence.end(), evidence[best]) == 1;
    return {kInternationalLanguages[best], alone ? LanguageBasis::Names : LanguageBasis::Guess};
}

}  // namespace save
