#include "save/LayoutOfSave.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/SpeciesIndex.h"
#include "save/GameText.h"
#include "save/SaveChecksum.h"

namespace save {

namespace {

// A reading of a layout wins only by at least this many marks: one mark alone
// (a checksum right by chance, a byte that happens to end a list) tells
// nothing.
constexpr int kClearly = 2;

bool Within(std::span<const uint8_t> image, size_t at, size_t size) { return at + size <= image.size(); }

bool NameEnds(std::span<const uint8_t> image, size_t at, size_t slot) {
    if (!Within(image, at, slot) || image[at] == kNameTerminator) return false;
    const auto name = image.subspan(at, slot);
    return std::find(name.begin(), name.end(), kNameTerminator) != name.end();
}

// A count of at most capacity entries of entrySize bytes, then 0xFF.
bool ListEnds(std::span<const uint8_t> image, size_t countAt, uint8_t capacity, size_t entrySize) {
    if (!Within(image, countAt, 1)) return false;
    const uint8_t count = image[countAt];
    const size_t end = countAt + 1 + size_t(count) * entrySize;
    return count <= capacity && Within(image, end, 1) && image[end] == kListEnd;
}

// The party as the games keep it: each listed species is one, its record
// starts with it, and both its names end within their slots.
bool PartyReads(std::span<const uint8_t> image, const SaveLayout& layout) {
    if (!ListEnds(image, layout.party, kMostPartyCount, 1)) return false;
    const uint8_t count = image[layout.party];
    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t species = image[layout.PartySpeciesAt(i)];
        if (game::kDexOfInternal[species] == 0 || image[layout.PartyRecordAt(i)] != species) return false;
        if (!NameEnds(image, layout.PartyNicknameAt(i), layout.nameSlot) ||
            !NameEnds(image, layout.PartyOtNameAt(i), layout.nameSlot))
            return false;
    }
    return true;
}

// What a layout reads in an image: the marks of its structure, and its
// main checksum, one mark more, summed only where it may tell (a sum is
// most of the decision's work).
struct Marks {
    static constexpr int kStructureMarks = 6;
    bool readable = false;  // the image holds the layout's main data
    int structure = 0;
    bool partyListSound = false;
    std::optional<bool> checksumRight;

    int Found() const { return structure + (checksumRight.value_or(false) ? 1 : 0); }
    int Every() const { return readable ? kStructureMarks + 1 : 0; }
};

Marks StructureOf(std::span<const uint8_t> image, const SaveLayout& layout) {
    if (image.size() < layout.MinSize()) return {};
    const bool marks[Marks::kStructureMarks] = {
        ListEnds(image, layout.party, kMostPartyCount, 1),
        PartyReads(image, layout),
        NameEnds(image, layout.rivalName, layout.nameSlot),
        ListEnds(image, layout.currentBoxData, layout.boxCapacity, 1),
        ListEnds(image, layout.bag, kBagCapacity, 2),
        ListEnds(image, layout.pcItems, kPcItemsCapacity, 2),
    };
    return {true, int(std::count(std::begin(marks), std::end(marks), true)), marks[0], std::nullopt};
}

void Sum(std::span<const uint8_t> image, const SaveLayout& layout, Marks& marks) {
    if (marks.readable && !marks.checksumRight)
        marks.checksumRight = image[layout.checksumByte] == SaveChecksum(image.data(), layout);
}

bool Blank(std::span<const uint8_t> image) {
    return std::all_of(image.begin(), image.end(), [&](uint8_t b) { return b == image[0]; });
}

}  // namespace

LayoutDecision DecideLayout(std::span<const uint8_t> image) {
    Marks international = StructureOf(image, kInternational);
    Marks japanese = StructureOf(image, kJapanese);
    // A checksum is one mark: where one layout's structure reads better by
    // more than the other's checksum could make up, only its own is summed.
    if (international.structure - japanese.structure > kClearly) {
        Sum(image, kInternational, international);
    } else if (japanese.structure - international.structure > kClearly) {
        Sum(image, kJapanese, japanese);
    } else {
        Sum(image, kInternational, international);
        Sum(image, kJapanese, japanese);
    }
    const auto InternationalAs = [&](LayoutBasis basis) {
        Sum(image, kInternational, international);
        return LayoutDecision{&kInternational, basis, international.checksumRight.value_or(false)};
    };
    if (Blank(image)) return InternationalAs(LayoutBasis::Structure);
    if (std::abs(international.Found() - japanese.Found()) < kClearly) {
        // Only a Japanese reading with a party list is a save of theirs at all.
        return InternationalAs(japanese.partyListSound ? LayoutBasis::Either : LayoutBasis::Structure);
    }
    const bool isJapanese = japanese.Found() > international.Found();
    const Marks& best = isJapanese ? japanese : international;
    return {isJapanese ? &kJapanese : &kInternational,
            best.Found() == best.Every() ? LayoutBasis::Sure : LayoutBasis::Structure, best.checksumRight.value_or(false)};
}

LayoutDecision Chosen(std::span<const uint8_t> image, const LayoutDecision& decided, const SaveLayout& chosen) {
    if (decided.basis == LayoutBasis::Sure || !ListEnds(image, chosen.party, kMostPartyCount, 1)) return decided;
    if (&chosen == decided.layout) return {&chosen, LayoutBasis::Structure, decided.checksumRight};
    return {&chosen, LayoutBasis::Structure, image[chosen.checksumByte] == SaveChecksum(image.data(), chosen)};
}

}  // namespace save
