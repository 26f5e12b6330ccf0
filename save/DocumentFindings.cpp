#include "save/DocumentFindings.h"

#include <algorithm>
#include <tuple>

#include "save/NamingScreenLetters.h"
#include "save/SaveNames.h"

namespace save {

namespace {

// A finding keeps four numbers: the language and how many codes in the
// first, the codes four to a number in the others, enough for every code
// of the widest name slot.
constexpr size_t kCodesPerValue = 4, kCodesAt = 1;
constexpr size_t kMostCodes = kCodesPerValue * (std::tuple_size_v<decltype(Finding::values)> - kCodesAt);
static_assert(kMostCodes >= kWidestNameSlot, "every code of a name fits its finding");

Finding LettersFinding(const NameWithLettersNotTyped& name, game::Language language) {
    Finding f{name.key, FindingKind::LettersNotTyped};
    f.values[0] = uint32_t(language) | uint32_t(name.codes.size()) << 8;
    for (size_t k = 0; k < name.codes.size(); ++k)
        f.values[kCodesAt + k / kCodesPerValue] |= uint32_t(name.codes[k]) << (8 * (k % kCodesPerValue));
    return f;
}

}  // namespace

std::vector<Finding> FindingsOf(const SaveDocument& document) { return FindingsOf(document, document.Bytes()); }

std::vector<Finding> FindingsOf(const SaveDocument& document, std::span<const uint8_t> bytes) {
    std::vector<Finding> findings = FindingsOf(bytes, document.Layout(), document.GameEdition());
    const game::Language language = document.GameLanguage().language;
    for (const NameWithLettersNotTyped& name : NamesWithLettersNotTyped(document.Names(), language))
        findings.push_back(LettersFinding(name, language));
    return findings;
}

LettersNotTypedIn LettersOf(const Finding& f) {
    LettersNotTypedIn letters{game::Language(f.values[0] & 0xFF), {}};
    const size_t count = std::min<size_t>(f.values[0] >> 8, kMostCodes);
    for (size_t k = 0; k < count; ++k)
        letters.codes.push_back(uint8_t(f.values[kCodesAt + k / kCodesPerValue] >> (8 * (k % kCodesPerValue))));
    return letters;
}

}  // namespace save
