#pragma once
#include <cstdint>
#include <string>
#include <vector>


// Builds small save images for tests: noise everywhere, so a stray write
// shows, then a party laid over it.
namespace fixture {

struct Member {
    uint8_t species = 153;  // BULBASAUR's species byte
    uint8_t level = 5;
    uint16_t maxHp = 20, attack = 11, defense = 12, speed = 13, special = 14;
    uint16_t currentHp = 17;
    uint16_t otId = 4660;
    uint32_t experience = 135;
    uint8_t moves[4] = {33, 45, 0, 0};  // TACKLE, GROWL
    std::string nickname = "BULBA";
    std::string otName = "ASH";
};

// The default member but for its species byte.
Member OfSpecies(uint8_t species);

// A PIKACHU whose stored values a commit refuses several times over (level
// 0, max HP 1000), with a move of no game (200), a nickname of ten letters
// and an empty OT name.
Member OutOfRange();

// size bytes of repeatable noise: the same seed gives the same bytes.
std::vector<uint8_t> Noise(size_t size, uint32_t seed);

// Noise with party count and members written.
std::vector<uint8_t> MakeSave(const std::vector<Member>& party, size_t size = 32768,
                              uint32_t seed = 1);

// Writes one member (record, party species entry, both names) into image,
// at the international party's places (0x2F2C on).
void PutMember(std::vector<uint8_t>& image, uint8_t index, const Member& member);

// A name in game text, padded with the terminator to ten bytes.
std::vector<uint8_t> GameName(const std::string& text);

// Writes bytes as the file at path, for the programs that make the tests'
// saves: 0, or 1 after saying on standard error why it could not.
int WriteFileOrSay(const char* path, const std::vector<uint8_t>& bytes);

// Recomputes both check bytes of a 75-byte member file whose bytes 4..72
// a test has changed, so that only the checks after them can refuse it.
void SealMemberFile(uint8_t* file);

}  // namespace fixture
