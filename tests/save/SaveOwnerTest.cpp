/*
 * Checks that the owner of a save is the player's name up to its end mark plus the player ID, and
 * that two images count as another game only when both hold an owner and the owners differ.
 * `WithPlayer` makes each variant by overwriting name and ID in the sound save and resealing it.
 */
#include "save/SaveOwner.h"

#include <gtest/gtest.h>

#include "save/SaveLayout.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The sound save with a player of another name or ID, sealed.
Bytes WithPlayer(std::vector<uint8_t> name, uint16_t id) {
    Bytes image = fixture::SoundSave();
    // Pads to the 11-byte slot with 0x50, so a short name ends on the end mark.
    name.resize(11, 0x50);
    std::copy(name.begin(), name.end(), image.begin() + save::kInternational.playerName);
    // High byte first: 4660 (0x1234) is stored as 0x12, 0x34.
    image[save::kInternational.playerId] = uint8_t(id >> 8);
    image[save::kInternational.playerId + 1] = uint8_t(id);
    // Reseals the main data so its checksum matches the edited name and ID bytes.
    fixture::SealMainData(image);
    return image;
}

const std::vector<uint8_t> kAsh = {0x80, 0x92, 0x87, 0x50};  // "ASH", as the sound save has it
const std::vector<uint8_t> kGary = {0x86, 0x80, 0x91, 0x98, 0x50};

TEST(SaveOwner, IsThePlayersNameUpToItsEndMarkAndTheirId) {
    const std::optional<save::SaveOwner> owner = save::OwnerOf(fixture::SoundSave());
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(owner->id, 4660);
    EXPECT_EQ(std::vector<uint8_t>(owner->name.begin(), owner->name.begin() + 4), kAsh);
    // What lies after the end mark the game never reads.
    std::vector<uint8_t> leftovers = kAsh;
    leftovers.insert(leftovers.end(), {0x81, 0x82, 0x83});
    // Bytes after the end mark differ, yet the owner compares equal.
    EXPECT_EQ(save::OwnerOf(WithPlayer(leftovers, 4660)), owner);
    // No end mark: the game sees no save, and no player.
    EXPECT_FALSE(save::OwnerOf(WithPlayer(std::vector<uint8_t>(11, 0x80), 4660)).has_value());
    // A short all-zero image yields no owner either.
    EXPECT_FALSE(save::OwnerOf(Bytes(100, 0)).has_value());
}

TEST(SaveOwner, AnotherGameIsAnotherNameOrAnotherId) {
    const struct {
        const char* what;
        Bytes bytes;
        Bytes file;
        bool another;
    } cases[] = {
        {"the same player", fixture::SoundSave(), WithPlayer(kAsh, 4660), false},
        {"another ID, the same name", WithPlayer(kAsh, 4242), fixture::SoundSave(), true},
        {"another name, the same ID", WithPlayer(kGary, 4660), fixture::SoundSave(), true},
        {"another name and ID", WithPlayer(kGary, 4242), fixture::SoundSave(), true},
        {"the file holds no save", WithPlayer(kGary, 4242), Bytes(32768, 0xFF), false},
        {"nothing to compare with", WithPlayer(kGary, 4242), Bytes(), false},
    };
    for (const auto& c : cases) {
        const std::optional<save::OtherGame> other = save::AnotherGame(c.bytes, c.file);
        // No value when the images share an owner, or when either side has no owner, as with the
        // all-0xFF file or the empty one.
        EXPECT_EQ(other.has_value(), c.another) << c.what;
        if (other) {
            // The report carries both owners as read from each image.
            EXPECT_EQ(other->bytes, save::OwnerOf(c.bytes)) << c.what;
            EXPECT_EQ(other->file, save::OwnerOf(c.file)) << c.what;
        }
    }
}

}  // namespace
