/*
 * Turns a fuzzer's raw input into a save to test, and a seed back into that input.
 * ReadDocumentInput splits the input into header, edits and patches. LaidSave::Lay builds the save
 * by laying the patches over a prebuilt sound save of the chosen layout and length, and InputOf
 * writes a seed in the same byte form. The places and shapes are constant tables built from the
 * two layouts, and both directions index them the same way, so an index a seed writes reads back
 * as the same place or shape. LaidSave keeps its bytes between calls and restores only what the
 * last input changed.
 */
#include "DocumentInput.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "save/Pokedex.h"
#include "save/SaveChecksum.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace fuzz {

namespace {

using namespace save;

// A patch's count is a single byte, so InputOf splits longer patches into pieces of this size.
constexpr size_t kMostPatchBytes = 255;
constexpr size_t kPatchHead = 4;  // place, offset (2), count

// Each region, and the parts of one that the game reads on their own, in
// the order of the save; the checksum; whole blocks; anywhere at all.
constexpr std::array<Place, 22> PlacesOf(const SaveLayout& l) {
    // Lengths are derived from the layout: the bag and PC items are a count byte, two bytes per
    // slot and an end mark. The options place runs through the two bytes of the player id, and the
    // daycare runs from its in-use flag to the end of its record. "anywhere" spans the longest
    // save and is clipped by Lay to the save's real length.
    return {{
        {"trainer.name", l.playerName, l.nameSlot},
        {"pokedex", l.dexOwned, 2 * kDexFlagBytes},  // owned, then seen
        {"bag", l.bag, 1 + 2 * kBagCapacity + 1},
        {"trainer.money", l.money, 3},
        {"trainer.rival", l.rivalName, l.nameSlot},
        {"trainer.options_badges_id", l.options, size_t(l.playerId + 2 - l.options)},
        {"yellow_block", l.yellowBlockFirst, size_t(l.yellowBlockLast + 1 - l.yellowBlockFirst)},
        {"pc_items", l.pcItems, 1 + 2 * kPcItemsCapacity + 1},
        {"boxes.current", l.currentBox, 1},
        {"hall_of_fame.count", l.hallOfFameCount, 1},
        {"trainer.coins", l.coins, 2},
        {"starter", l.playerStarter, 1},
        {"trainer.play_time", l.playTime, 5},
        {"daycare", l.daycareInUse, size_t(l.daycareRecord + record::kBoxRecordSize - l.daycareInUse)},
        {"party", l.party, l.PartySize()},
        {"current_box", l.currentBoxData, l.BoxSize()},
        {"checksum.main", l.checksumByte, 1},
        {"main_data", l.checksumFirst, size_t(l.checksumByte + 1 - l.checksumFirst)},
        {"hall_of_fame", kHallOfFameOffset, kHallOfFameTeams * kHallOfFameTeamSize},
        {"bank2", l.banks[0], l.BankEnd(0) - l.banks[0]},
        {"bank3", l.banks[1], l.BankEnd(1) - l.banks[1]},
        {"anywhere", 0, kMostSaveSize},
    }};
}
// Built at compile time, so Places hands out spans of static storage.
constexpr std::array<Place, 22> kInternationalPlaces = PlacesOf(kInternational);
constexpr std::array<Place, 22> kJapanesePlaces = PlacesOf(kJapanese);

// Byte 1 of an input and InputOf's search both index this table, so reordering it changes which
// shape every existing seed picks. Each layout has eight lengths.
constexpr SaveShape kShapes[] = {
    {&kInternational, 32768},
    {&kInternational, kInternational.MinSize()},
    {&kInternational, kInternational.BankEnd(0) - 1},
    {&kInternational, kInternational.BankEnd(0)},
    {&kInternational, kInternational.BankEnd(1) - 1},
    {&kInternational, kInternational.BankEnd(1)},
    {&kInternational, 32769},
    {&kInternational, kMostSaveSize},
    {&kJapanese, 32768},
    {&kJapanese, kJapanese.MinSize()},
    {&kJapanese, kJapanese.BankEnd(0) - 1},
    {&kJapanese, kJapanese.BankEnd(0)},
    {&kJapanese, kJapanese.BankEnd(1) - 1},
    {&kJapanese, kJapanese.BankEnd(1)},
    {&kJapanese, 32769},
    {&kJapanese, kMostSaveSize},
};

// Built once for each layout: every input starts from one, cut to its
// length (a sound save cut after its main data or a bank is a sound save of
// that length).
const std::vector<uint8_t>& LongestSoundSave(const SaveLayout& layout) {
    // Both are built on the first call, whichever layout it asks for, and are shared by every
    // later input.
    static const std::vector<uint8_t> international = fixture::SoundSave(kMostSaveSize);
    static const std::vector<uint8_t> japanese = fixture::japanese::SoundSave(kMostSaveSize);
    return layout.kind == LayoutKind::Japanese ? japanese : international;
}

// A linear search whose index is narrowed to uint8_t; the tables searched hold at most 22 entries.
// When nothing matches it throws, so a seed that names an unknown place or shape fails instead of
// writing a wrong index.
template <typename T>
uint8_t IndexOf(std::span<const T> table, auto matches, const std::string& what) {
    for (size_t i = 0; i < table.size(); ++i)
        if (matches(table[i])) return uint8_t(i);
    throw std::invalid_argument("no such " + what);
}

}  // namespace

std::span<const Place> Places(const SaveLayout& layout) {
    return layout.kind == LayoutKind::Japanese ? std::span<const Place>(kJapanesePlaces)
                                               : std::span<const Place>(kInternationalPlaces);
}

std::span<const SaveShape> SaveShapes() { return kShapes; }

// Example: input[0] = 7 gives 7 % 3 = 1 edit, so the input needs 5 + 7 = 12 bytes. input[1] = 20
// gives 20 % 16 = 4, the international layout one byte short of its second bank's end. Whatever
// follows the edits, possibly nothing, is patches.
std::optional<DocumentInput> ReadDocumentInput(std::span<const uint8_t> input) {
    if (input.size() < kHeaderSize) return std::nullopt;
    const size_t edits = input[0] % (kMostEdits + 1);
    if (input.size() < kHeaderSize + edits * kEditSize) return std::nullopt;
    DocumentInput in;
    in.shape = kShapes[input[1] % std::size(kShapes)];
    // Taken modulo Count, so the value is never Count itself.
    in.setBack = SetBack(input[2] % uint8_t(SetBack::Count));
    in.slotA = input[3];
    in.slotB = input[4];
    in.edits = input.subspan(kHeaderSize, edits * kEditSize);
    in.patches = input.subspan(kHeaderSize + edits * kEditSize);
    return in;
}

std::span<const uint8_t> LaidSave::Lay(const DocumentInput& input) {
    const SaveLayout& layout = *input.shape.layout;
    const std::vector<uint8_t>& sound = LongestSoundSave(layout);
    // memcpy: AddressSanitizer's memmove, which a vector's copy calls, moves
    // a byte at a time.
    if (shape_.layout != input.shape.layout || shape_.length != input.shape.length) {
        // For a new shape, the first length bytes of the longest sound save are copied, which is
        // the sound save of that length. For the same shape, only the spans laid last time, the
        // checksum byte among them, are restored.
        shape_ = input.shape;
        bytes_.resize(shape_.length);
        std::memcpy(bytes_.data(), sound.data(), shape_.length);
    } else {
        for (const Span& s : laid_) std::memcpy(bytes_.data() + s.first, sound.data() + s.first, s.end - s.first);
    }
    laid_.clear();
    const std::span<const Place> places = Places(layout);
    bool checksumLaid = false;
    std::span<const uint8_t> rest = input.patches;
    // Example: head {3, 0x01, 0x02, 10} with 5 bytes left picks place 3 (trainer.money, length 3),
    // offset 258 % 3 = 0, count min(10, 5) = 5. The clip to the place's end lays 3 of those bytes;
    // all 5 are consumed. A tail shorter than a head is ignored.
    while (rest.size() >= kPatchHead) {
        const Place& place = places[rest[0] % places.size()];
        const size_t offset = size_t(rest[1] << 8 | rest[2]) % place.length;
        const size_t count = std::min<size_t>(rest[3], rest.size() - kPatchHead);
        const std::span<const uint8_t> bytes = rest.subspan(kPatchHead, count);
        rest = rest.subspan(kPatchHead + count);
        const size_t first = place.first + offset;
        const size_t end = std::min({first + bytes.size(), place.first + place.length, bytes_.size()});
        // A place lying past the end of a short save lays nothing and records no span.
        if (first >= end) continue;
        std::memcpy(bytes_.data() + first, bytes.data(), end - first);
        laid_.push_back({first, end});
        checksumLaid = checksumLaid || (first <= layout.checksumByte && layout.checksumByte < end);
    }
    // The checksum is computed over the bytes as laid, and its byte is recorded in laid_ so the
    // next input of this shape restores it.
    if (layout.kind == LayoutKind::Japanese && !checksumLaid) {
        bytes_[layout.checksumByte] = SaveChecksum(bytes_.data(), layout);
        laid_.push_back({layout.checksumByte, layout.checksumByte + 1u});
    }
    return bytes_;
}

// The inverse of ReadDocumentInput. The counts and indices are written below their moduli, so they
// read back unchanged.
std::vector<uint8_t> InputOf(const Seed& seed) {
    if (seed.edits.size() % kEditSize != 0 || seed.edits.size() / kEditSize > kMostEdits)
        throw std::invalid_argument("edits of another size or count than an input holds");
    std::vector<uint8_t> input{
        uint8_t(seed.edits.size() / kEditSize),
        IndexOf(SaveShapes(), [&](const SaveShape& s) { return s.layout == seed.layout && s.length == seed.saveLength; },
                "save shape"),
        uint8_t(seed.setBack),
        seed.slotA,
        seed.slotB,
    };
    input.insert(input.end(), seed.edits.begin(), seed.edits.end());
    const std::span<const Place> places = Places(*seed.layout);
    for (const Patch& patch : seed.patches) {
        const uint8_t place = IndexOf(places, [&](const Place& p) { return patch.place == p.name; }, "place " + patch.place);
        // Example: a 600-byte patch at offset 10 becomes three patches at offsets 10, 265 and 520,
        // with counts 255, 255 and 90.
        for (size_t done = 0; done < patch.bytes.size(); done += kMostPatchBytes) {
            const size_t offset = patch.offset + done;
            const size_t count = std::min(kMostPatchBytes, patch.bytes.size() - done);
            input.insert(input.end(), {place, uint8_t(offset >> 8), uint8_t(offset), uint8_t(count)});
            input.insert(input.end(), patch.bytes.begin() + long(done), patch.bytes.begin() + long(done + count));
        }
    }
    return input;
}

}  // namespace fuzz
