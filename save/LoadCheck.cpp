#include "save/LoadCheck.h"

#include "save/JapaneseSave.h"
#include "save/Member.h"
#include "save/SaveLayout.h"

namespace save {

LoadCheck CheckLoad(file::FileReadStatus read, std::span<const uint8_t> image) {
    LoadCheck check;
    if (read == file::FileReadStatus::CannotRead) return check;
    if (read == file::FileReadStatus::WrongSize || image.size() < kMinSaveSize || image.size() > kMaxSaveSize) {
        check.verdict = LoadVerdict::WrongLength;
        return check;
    }
    if (LooksJapanese(image)) {
        check.verdict = LoadVerdict::JapaneseSave;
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
        uint8_t dex = ListedDex(image, i);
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
