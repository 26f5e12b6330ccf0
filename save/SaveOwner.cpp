/*
 * Reads whose game a save holds, the player name and ID, only from an image the load check takes
 * as a save; AnotherGame compares two such owners.
 */
#include "save/SaveOwner.h"

#include <algorithm>

#include "save/GameText.h"
#include "save/LoadCheck.h"
#include "save/Trainer.h"

namespace save {

std::optional<SaveOwner> OwnerOf(std::span<const uint8_t> image) {
    const LoadCheck check = CheckLoad(file::FileReadStatus::Ok, image);
    if (!TakesImage(check.verdict) || check.game != GameSees::ASave) return std::nullopt;
    const Trainer trainer = ReadTrainer(image, *check.layout);
    SaveOwner owner;
    // What follows the end mark the game never reads.
    owner.name.fill(kNameTerminator);
    // Only codes before the first end mark are copied over the filled slot, so differing bytes
    // after it never make two owners unequal.
    std::copy(trainer.name.begin(), std::find(trainer.name.begin(), trainer.name.end(), kNameTerminator),
              owner.name.begin());
    owner.id = trainer.id;
    return owner;
}

std::optional<OtherGame> AnotherGame(std::span<const uint8_t> bytes, std::span<const uint8_t> file) {
    const std::optional<SaveOwner> ofBytes = OwnerOf(bytes), ofFile = OwnerOf(file);
    if (!ofBytes || !ofFile || *ofBytes == *ofFile) return std::nullopt;
    return OtherGame{*ofBytes, *ofFile};
}

}  // namespace save
