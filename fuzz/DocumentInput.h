#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "save/SaveLayout.h"

// What the document's fuzz target reads from one input: a sound save of a
// layout and length the input picks with bytes of the input laid over it
// inside the save's regions, the region to set back as read, and a script
// of edits. An input of a few hundred bytes then reaches any byte of any
// region, where a whole save as input cost libFuzzer 32 KiB of mutating and
// copying each.
//
//   byte 0     the number of edits, mod (kMostEdits + 1)
//   byte 1     the save's layout and length: SaveShapes()[byte mod their number]
//   byte 2     the region set back as read (SetBack, mod its count),
//   bytes 3-4  and two bytes that pick a slot in it
//   then       the edits, kEditSize bytes each: the kind, and the six bytes
//              its values or its member are drawn from
//   then       patches, to the end: a place of the layout (Places(layout)[byte
//              mod their number]), an offset in it (two bytes, high first,
//              mod its length), a count, and that many bytes, cut short at
//              the end of the place, of the save and of the input
// No checksum is made true after the bytes are laid: a save whose checksum
// the game refuses loads all the same, the target stamps those of what its
// edits changed before it looks for findings, and the main checksum byte is
// a place of its own. A save of the Japanese layout is the one exception:
// its main checksum is what tells it from an international one, so it is
// made true after the patches unless one of them lay over it.
namespace fuzz {

constexpr size_t kHeaderSize = 5;
constexpr size_t kEditSize = 7;
// Two edits an input still try every edit after every other, at about a
// third more inputs a second than four.
constexpr size_t kMostEdits = 2;

// A span of the save the input may lay bytes over: a region or a part of
// one, the checksums, or anywhere at all.
struct Place {
    const char* name;
    size_t first, length;
};
std::span<const Place> Places(const save::SaveLayout& layout);

// The layouts and lengths a save may have: for each layout, the games'
// 32 KiB, the shortest, a bank's end and one byte short of it on each side
// of where the file starts or stops holding a bank, and the longest.
struct SaveShape {
    const save::SaveLayout* layout;
    size_t length;
};
std::span<const SaveShape> SaveShapes();

// The regions a set as read may go to; Party and Box pick a member.
enum class SetBack : uint8_t { Trainer, Pokedex, Bag, PcItems, Party, Box, Daycare, Pikachu, Count };

struct DocumentInput {
    SaveShape shape{};
    SetBack setBack = SetBack::Trainer;
    uint8_t slotA = 0, slotB = 0;
    std::span<const uint8_t> edits;  // edits.size() / kEditSize edits
    std::span<const uint8_t> patches;
};

// Nothing when the input is too short for its header and its edits.
std::optional<DocumentInput> ReadDocumentInput(std::span<const uint8_t> input);

// The sound save of an input's layout and length with its patches laid
// over it. One is kept for every input: when the shape is the last input's,
// only the bytes that input laid are set back, where a copy of the whole
// save per input cost the target more than all the patches.
class LaidSave {
public:
    std::span<const uint8_t> Lay(const DocumentInput& input);

private:
    struct Span {
        size_t first, end;
    };
    SaveShape shape_{};
    std::vector<uint8_t> bytes_;
    std::vector<Span> laid_;  // over the sound save, the checksum made true among them
};

// An input as the seed corpus writes one.
struct Patch {
    std::string place;  // a Place's name
    size_t offset = 0;  // in the place
    std::vector<uint8_t> bytes;
};
struct Seed {
    const save::SaveLayout* layout = &save::kInternational;
    size_t saveLength = 32768;  // with layout, one of SaveShapes()
    SetBack setBack = SetBack::Trainer;
    uint8_t slotA = 0, slotB = 0;
    std::vector<uint8_t> edits;
    std::vector<Patch> patches;  // a patch of more than 255 bytes is laid as several
};
std::vector<uint8_t> InputOf(const Seed& seed);

}  // namespace fuzz
