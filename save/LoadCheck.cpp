#include "save/LoadCheck.h"

#include "save/JapaneseSave.h"
#include "save/PartyMember.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

// Characters, not bytes, of a path in UTF-8: every byte but those that
// continue a character.
size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
    return count;
}

}  // namespace

LoadCheck CheckLoad(file::FileReadStatus read, std::span<const uint8_t> image, std::string_view path) {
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
    if (CharacterCount(path) > kMaxSavPathLength) {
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
