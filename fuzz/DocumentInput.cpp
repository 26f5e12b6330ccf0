#include "DocumentInput.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "save/Pokedex.h"
#include "save/SaveLayout.h"
#include "support/SoundSave.h"

namespace fuzz {

namespace {

using namespace save;

constexpr size_t kMostPatchBytes = 255;
constexpr size_t kPatchHead = 4;  // place, offset (2), count

// Each region, and the parts of one that the game reads on their own, in
// the order of the save; the checksum; whole blocks; anywhere at all.
constexpr const SaveLayout& kLayout = kInternational;

constexpr Place kPlaces[] = {
    {"trainer.name", kLayout.playerName, kLayout.nameSlot},
    {"pokedex", kLayout.dexOwned, 2 * kDexFlagBytes},  // owned, then seen
    {"bag", kLayout.bag, 1 + 2 * kBagCapacity + 1},
    {"trainer.money", kLayout.money, 3},
    {"trainer.rival", kLayout.rivalName, kLayout.nameSlot},
    {"trainer.options_badges_id", kLayout.options, size_t(kLayout.playerId + 2 - kLayout.options)},
    {"yellow_block", kLayout.yellowBlockFirst, size_t(kLayout.yellowBlockLast + 1 - kLayout.yellowBlockFirst)},
    {"pc_items", kLayout.pcItems, 1 + 2 * kPcItemsCapacity + 1},
    {"boxes.current", kLayout.currentBox, 1},
    {"hall_of_fame.count", kLayout.hallOfFameCount, 1},
    {"trainer.coins", kLayout.coins, 2},
    {"starter", kLayout.playerStarter, 1},
    {"trainer.play_time", kLayout.playTime, 5},
    {"daycare", kLayout.daycareInUse, size_t(kLayout.daycareRecord + record::kBoxRecordSize - kLayout.daycareInUse)},
    {"party", kLayout.party, kLayout.PartySize()},
    {"current_box", kLayout.currentBoxData, kLayout.BoxSize()},
    {"checksum.main", kLayout.checksumByte, 1},
    {"main_data", kLayout.checksumFirst, size_t(kLayout.checksumByte + 1 - kLayout.checksumFirst)},
    {"hall_of_fame", kHallOfFameOffset, kHallOfFameTeams * kHallOfFameTeamSize},
    {"bank2", kLayout.banks[0], kLayout.BankEnd(0) - kLayout.banks[0]},
    {"bank3", kLayout.banks[1], kLayout.BankEnd(1) - kLayout.banks[1]},
    {"anywhere", 0, kMaxSaveSize},
};

constexpr size_t kSaveLengths[] = {
    32768, kMinSaveSize, kLayout.BankEnd(0) - 1, kLayout.BankEnd(0), kLayout.BankEnd(1) - 1, kLayout.BankEnd(1), 32769, kMaxSaveSize,
};

// Built once: every input starts from it, cut to its length (a sound save
// cut after its main data or a bank is a sound save of that length).
const std::vector<uint8_t>& LongestSoundSave() {
    static const std::vector<uint8_t> bytes = fixture::SoundSave(kMaxSaveSize);
    return bytes;
}

template <typename T, size_t N>
uint8_t IndexOf(const T (&table)[N], auto matches, const std::string& what) {
    for (size_t i = 0; i < N; ++i)
        if (matches(table[i])) return uint8_t(i);
    throw std::invalid_argument("no such " + what);
}

}  // namespace

std::span<const Place> Places() { return kPlaces; }

std::span<const size_t> SaveLengths() { return kSaveLengths; }

std::optional<DocumentInput> ReadDocumentInput(std::span<const uint8_t> input) {
    if (input.size() < kHeaderSize) return std::nullopt;
    const size_t edits = input[0] % (kMostEdits + 1);
    if (input.size() < kHeaderSize + edits * kEditSize) return std::nullopt;
    DocumentInput in;
    in.saveLength = kSaveLengths[input[1] % std::size(kSaveLengths)];
    in.setBack = SetBack(input[2] % uint8_t(SetBack::Count));
    in.slotA = input[3];
    in.slotB = input[4];
    in.edits = input.subspan(kHeaderSize, edits * kEditSize);
    in.patches = input.subspan(kHeaderSize + edits * kEditSize);
    return in;
}

void LaySave(const DocumentInput& input, std::vector<uint8_t>& out) {
    // A memcpy: AddressSanitizer's memmove, which a vector's copy calls,
    // moves a byte at a time.
    out.resize(input.saveLength);
    std::memcpy(out.data(), LongestSoundSave().data(), input.saveLength);
    std::span<const uint8_t> rest = input.patches;
    while (rest.size() >= kPatchHead) {
        const Place& place = kPlaces[rest[0] % std::size(kPlaces)];
        const size_t offset = size_t(rest[1] << 8 | rest[2]) % place.length;
        const size_t count = std::min<size_t>(rest[3], rest.size() - kPatchHead);
        const std::span<const uint8_t> bytes = rest.subspan(kPatchHead, count);
        rest = rest.subspan(kPatchHead + count);
        const size_t first = place.first + offset;
        const size_t end = std::min({first + bytes.size(), place.first + place.length, out.size()});
        if (first < end) std::copy(bytes.begin(), bytes.begin() + long(end - first), out.begin() + long(first));
    }
}

std::vector<uint8_t> InputOf(const Seed& seed) {
    if (seed.edits.size() % kEditSize != 0 || seed.edits.size() / kEditSize > kMostEdits)
        throw std::invalid_argument("edits of another size or count than an input holds");
    std::vector<uint8_t> input{
        uint8_t(seed.edits.size() / kEditSize),
        IndexOf(kSaveLengths, [&](size_t length) { return length == seed.saveLength; }, "save length"),
        uint8_t(seed.setBack),
        seed.slotA,
        seed.slotB,
    };
    input.insert(input.end(), seed.edits.begin(), seed.edits.end());
    for (const Patch& patch : seed.patches) {
        const uint8_t place = IndexOf(kPlaces, [&](const Place& p) { return patch.place == p.name; }, "place " + patch.place);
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
