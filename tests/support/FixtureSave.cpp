/*
 * Builds international-layout fixture saves. MakeSave fills an image with Noise, writes the party
 * count, and lays each member over it with PutMember. PutMember turns names into game bytes
 * through GameName and GameCode. Noise is a linear congruential sequence, so the same size and
 * seed always give the same image. WriteFileOrSay and SealMemberFile serve tests that build files
 * by hand.
 */
#include "support/FixtureSave.h"

#include <cstdio>
#include <fstream>

#include "save/BigEndian.h"
#include "save/RecordLayout.h"

namespace fixture {

namespace {

// The international party block: count, species list, records, OT names, nicknames.
constexpr size_t kPartyCount = 0x2F2C;
constexpr size_t kPartySpecies = 0x2F2D;
constexpr size_t kPartyRecords = 0x2F34;
constexpr size_t kPartyRecordSize = 44;
constexpr size_t kPartyOtNames = 0x303C;
constexpr size_t kPartyNicknames = 0x307E;
constexpr size_t kNameSlot = 11;
constexpr size_t kNameLength = 10;
constexpr size_t kMostMembers = 6;

// Just enough of the game's code for fixture names: capitals, small letters,
// digits and space.
uint8_t GameCode(char c) {
    // Each range maps by offset from its first character: 'C' gives 0x82, 'z' gives 0xB9 and '9'
    // gives 0xFF; every other character, space included, gives 0x7F.
    if (c >= 'A' && c <= 'Z') return uint8_t(0x80 + (c - 'A'));
    if (c >= 'a' && c <= 'z') return uint8_t(0xA0 + (c - 'a'));
    if (c >= '0' && c <= '9') return uint8_t(0xF6 + (c - '0'));
    return 0x7F;
}

}  // namespace

std::vector<uint8_t> GameName(const std::string& text) {
    // The ten bytes start as 0x50, so shorter text keeps 0x50 after it, an empty text gives ten
    // 0x50 bytes, and text past ten characters is cut.
    std::vector<uint8_t> name(kNameLength, 0x50);
    for (size_t i = 0; i < text.size() && i < kNameLength; ++i) name[i] = GameCode(text[i]);
    return name;
}

void PutMember(std::vector<uint8_t>& image, uint8_t index, const Member& member) {
    using namespace save;
    // The species byte goes both into the party's species list and into the record's own species
    // field.
    image[kPartySpecies + index] = member.species;
    uint8_t* r = &image[kPartyRecords + kPartyRecordSize * index];
    r[record::kSpecies] = member.species;
    Write16(r + record::kCurrentHp, member.currentHp);
    for (int k = 0; k < 4; ++k) r[record::kMoves + k] = member.moves[k];
    Write16(r + record::kOtId, member.otId);
    Write24(r + record::kExperience, member.experience);
    r[record::kLevel] = member.level;
    Write16(r + record::kStatHp, member.maxHp);
    Write16(r + record::kAttack, member.attack);
    Write16(r + record::kDefense, member.defense);
    Write16(r + record::kSpeed, member.speed);
    Write16(r + record::kSpecial, member.special);
    std::vector<uint8_t> nick = GameName(member.nickname), ot = GameName(member.otName);
    // Only ten bytes of each eleven-byte name slot are written; the eleventh keeps what the image
    // already held there.
    std::copy(nick.begin(), nick.end(), &image[kPartyNicknames + kNameSlot * index]);
    std::copy(ot.begin(), ot.end(), &image[kPartyOtNames + kNameSlot * index]);
}

Member OfSpecies(uint8_t species) {
    Member m;
    m.species = species;
    return m;
}

Member OutOfRange() {
    Member m;
    m.species = 84;  // PIKACHU
    m.level = 0;
    m.maxHp = 1000;
    m.attack = 65535;
    m.experience = 65536;
    m.otId = 0x1234;
    m.moves[0] = 162;  // SUPER FANG
    m.moves[1] = 165;
    m.moves[2] = 200;
    m.moves[3] = 0;
    m.nickname = "ABCDEFGHIJ";
    m.otName = "";
    return m;
}

std::vector<uint8_t> Noise(size_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    // The seed is mixed once before the sequence starts, and each byte then takes bits 16 to 23 of
    // the next state.
    uint32_t x = seed * 2654435761u + 12345u;
    for (auto& byte : bytes) {
        x = x * 1103515245u + 12345u;
        byte = uint8_t(x >> 16);
    }
    return bytes;
}

int WriteFileOrSay(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    // The stream is tested after close, so a failed open, a failed write and a failed final flush
    // all end here as 1.
    if (out) return 0;
    std::perror(path);
    return 1;
}

void SealMemberFile(uint8_t* file) {
    uint8_t xorCheck = 0, sumCheck = 0;
    for (size_t i = 4; i <= 72; ++i) {
        // Each byte is XORed with its own index, cut to eight bits, before it joins the XOR check;
        // the sum check wraps modulo 256.
        xorCheck ^= uint8_t(file[i] ^ i);
        sumCheck = uint8_t(sumCheck + file[i]);
    }
    file[73] = xorCheck;
    file[74] = sumCheck;
}

std::vector<uint8_t> MakeSave(const std::vector<Member>& party, size_t size, uint32_t seed) {
    std::vector<uint8_t> image = Noise(size, seed);
    // The count byte takes party.size() as it is, while at most six members are written; an empty
    // party gets a count of 0 and the rest stays noise.
    image[kPartyCount] = uint8_t(party.size());
    for (size_t i = 0; i < party.size() && i < kMostMembers; ++i)
        PutMember(image, uint8_t(i), party[i]);
    return image;
}

}  // namespace fixture
