#pragma once
#include <array>
#include <cstdint>

// One party member's 44-byte record, field by field in the order the game
// lays it out. The editor shows and edits the named numbers; the bytes marked
// carried it only moves along, unread.
namespace save {

struct PartyRecord {
    uint8_t species = 0;                // byte 0: the species byte, not the dex number
    uint16_t currentHp = 0;             // 1-2
    uint8_t boxLevel = 0;               // 3, carried
    uint8_t status = 0;                 // 4, carried
    uint8_t type1 = 0;                  // 5
    uint8_t type2 = 0;                  // 6
    uint8_t catchRate = 0;              // 7, carried
    std::array<uint8_t, 4> moves{};     // 8-11, move numbers
    uint16_t otId = 0;                  // 12-13
    uint32_t experience = 0;            // 14-16, 24 bits
    std::array<uint8_t, 10> statExp{};  // 17-26, carried
    std::array<uint8_t, 2> dvs{};       // 27-28, carried
    std::array<uint8_t, 4> pp{};        // 29-32, carried
    uint8_t level = 0;                  // 33
    uint16_t maxHp = 0;                 // 34-35
    uint16_t attack = 0;                // 36-37
    uint16_t defense = 0;               // 38-39
    uint16_t speed = 0;                 // 40-41
    uint16_t special = 0;               // 42-43

    bool operator==(const PartyRecord&) const = default;
};

using RecordBytes = std::array<uint8_t, 44>;

// Multi-byte numbers are big-endian; experience keeps its low 24 bits.
PartyRecord DecodeRecord(const uint8_t* bytes);
void EncodeRecord(const PartyRecord& record, uint8_t* bytes);

}  // namespace save
