// Arbitrary bytes as a member file, through the model as the import uses
// it: decoded, put into member 1 of a fixture party, encoded again and the
// party stamped. A refused file is refused for the first check it fails; an
// accepted one changes only the slot it went into, where it carries its
// species' types, and encoding that slot again gives back every byte of the
// file that the import used.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "SaveRegions.h"
#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/Member.h"
#include "save/MemberFile.h"
#include "save/MemberList.h"
#include "save/SaveDocument.h"
#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"
#include "save/SaveStamp.h"
#include "support/FixtureSave.h"

namespace {

constexpr uint8_t kSlot = 1;

// Three members, every value in range.
const std::vector<uint8_t>& PartySave() {
    static const std::vector<uint8_t> bytes = [] {
        fixture::Member second;
        second.species = 84;  // PIKACHU
        second.level = 30;
        second.nickname = "SPARKY";
        fixture::Member third;
        third.species = 21;  // MEW
        third.otName = "RED";
        return fixture::MakeSave({fixture::Member(), second, third}, 32768, 7);
    }();
    return bytes;
}

// The file positions the import takes nothing from: the marker, the zero
// bytes, the second copy of special, and the two check bytes, which follow
// from those.
bool ImportIgnores(size_t offset) {
    for (size_t ignored : {31, 32, 33, 34, 37, 50, 51, 73, 74})
        if (offset == ignored) return true;
    return false;
}

uint8_t Plain(const uint8_t* file, size_t offset) {
    return offset >= 4 && offset <= 72 ? uint8_t(file[offset] ^ offset) : file[offset];
}

void CheckImported(const std::vector<uint8_t>& image, const uint8_t* data) {
    const std::vector<uint8_t>& before = PartySave();
    for (size_t offset = 0; offset < image.size(); ++offset)
        FUZZ_CHECK(image[offset] == before[offset] || fuzz::ImportMayChange(offset, kSlot),
                   "the import changed a byte outside the slot it went into");
    const save::Member slot = save::ReadPartyMember(image, save::kInternational, kSlot);
    FUZZ_CHECK(slot.record.species == slot.listedSpecies,
               "the record and the party list name different species after the import");
    const uint8_t dex = game::kDexOfInternal[slot.record.species];
    const save::Member was = save::ReadPartyMember(before, save::kInternational, kSlot);
    const auto types = std::pair(slot.record.type1, slot.record.type2);
    FUZZ_CHECK(types == (dex ? std::pair(game::kSpecies[dex - 1].type1, game::kSpecies[dex - 1].type2)
                             : std::pair(was.record.type1, was.record.type2)),
               "the imported member does not carry its species' types, or the slot's for no species");

    const save::MemberFile again = save::EncodeMemberFile(save::ReadPartyMember(image, save::kInternational, kSlot));
    for (size_t offset = 0; offset < save::kMemberFileSize; ++offset)
        if (!ImportIgnores(offset))
            FUZZ_CHECK(Plain(again.data(), offset) == Plain(data, offset),
                       "the imported member encodes to another file than the one imported");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using save::MemberFileCheck;
    const save::DecodeResult decoded = save::DecodeMemberFile(std::span<const uint8_t>(data, size));
    if (size != save::kMemberFileSize) {
        FUZZ_CHECK(decoded.check == MemberFileCheck::WrongLength, "a member file of a wrong length was not refused for it");
        return 0;
    }
    if (!std::equal(data, data + 4, "PKMN")) {
        FUZZ_CHECK(decoded.check == MemberFileCheck::WrongMagic, "a member file without its magic was not refused for it");
        return 0;
    }
    FUZZ_CHECK(decoded.check == MemberFileCheck::Ok || decoded.check == MemberFileCheck::BadCheckBytes ||
                   decoded.check == MemberFileCheck::NoSuchSpecies || decoded.check == MemberFileCheck::NoSuchMove,
               "a member file was refused for no reason of its content");
    if (decoded.check != MemberFileCheck::Ok) return 0;

    // The editor window's import, through the document it works on.
    static save::SaveDocument document;
    document.LoadBytes(PartySave());
    document.ImportAsIs(kSlot, decoded.member);
    std::vector<uint8_t> image(document.Bytes().begin(), document.Bytes().end());
    CheckImported(image, data);

    const bool hasSpecies = game::kDexOfInternal[decoded.member.record.species] != 0;
    FUZZ_CHECK(save::StampParty(image, save::kInternational) == hasSpecies, "the stamp judged the imported species wrongly");
    if (!hasSpecies) return 0;
    image[save::kInternational.checksumByte] = save::SaveChecksum(image.data(), save::kInternational);
    const std::string fault = fuzz::FaultOfWrittenSave(PartySave(), image, kSlot);
    if (!fault.empty()) std::fprintf(stderr, "written save: %s\n", fault.c_str());
    FUZZ_CHECK(fault.empty(), "the stamped save differs from the loaded one where the editor may not change it");
    return 0;
}
