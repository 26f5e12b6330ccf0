#include "save/LoadCheck.h"

#include "core/ReferenceTables.h"
#include "save/SaveLayout.h"

namespace save {

LoadCheck CheckLoad(const FileReadResult& file, std::string_view path) {
    LoadCheck check;
    const std::vector<uint8_t>& image = file.bytes;
    if (file.status == FileReadStatus::CannotRead) return check;
    if (file.status == FileReadStatus::WrongSize || image.size() < kMinSaveSize || image.size() > kMaxSaveSize) {
        check.verdict = LoadVerdict::WrongLength;
        return check;
    }
    if (path.size() > kMaxSavPathLength) {
        check.verdict = LoadVerdict::PathTooLong;
        return check;
    }
    uint8_t count = image[kPartyCountOffset];
    if (count == 0) {
        check.verdict = LoadVerdict::NoMembers;
        return check;
    }
    if (count > kMaxPartyCount) {
        check.verdict = LoadVerdict::TooManyMembers;
        return check;
    }
    for (uint8_t i = 0; i < count; ++i) {
        uint8_t dex = core::kDexOfInternal[image[PartySpeciesAt(kPartyCountOffset, i)]];
        if (dex == 0) {
            check.verdict = LoadVerdict::BadSpecies;
            return check;
        }
        check.listedDex.push_back(dex);
    }
    check.verdict = LoadVerdict::Loaded;
    return check;
}

}  // namespace save
