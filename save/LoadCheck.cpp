#include "save/LoadCheck.h"

#include <algorithm>

#include "save/GameText.h"
#include "save/JapaneseSave.h"
#include "save/Member.h"
#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"

namespace save {

namespace {

GameSees WhatTheGameSees(std::span<const uint8_t> image) {
    const bool blank = (image[0] == 0x00 || image[0] == 0xFF) &&
                       std::all_of(image.begin(), image.end(), [&](uint8_t b) { return b == image[0]; });
    if (blank) return GameSees::NoGameSaved;
    const auto name = image.subspan(kPlayerNameOffset, kNameSlotSize);
    if (std::find(name.begin(), name.end(), kNameTerminator) == name.end()) return GameSees::NoSave;
    return GameSees::ASave;
}

}  // namespace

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
    check.game = WhatTheGameSees(image);
    check.checksumAccepted = image[kChecksumByte] == SaveChecksum(image.data());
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
