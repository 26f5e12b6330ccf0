#pragma once
#include <cstdint>

#include "game/Language.h"

// The HMs and TMs have no names in the games' item tables: the games build
// each one's name from a prefix and the machine's number in two digits (the
// bytes 0xF6 + tens, 0xF6 + units, which every character map reads as the
// digits). HM01 is item 0xC4, TM01 item 0xC9, TM50 item 0xFA.
namespace game {

inline constexpr uint8_t kFirstHm = 0xC4;
inline constexpr uint8_t kFirstTm = 0xC9;
inline constexpr uint8_t kLastTm = 0xFA;
inline constexpr uint8_t kDigitZeroCode = 0xF6;

struct MachinePrefixes {
    Language language;
    const char* technical;  // TM
    const char* hidden;     // HM
};

inline constexpr MachinePrefixes kMachinePrefixes[] = {
    {Language::English,  "TM",         "HM"},
    {Language::French,   "CT",         "CS"},
    {Language::German,   "TM",         "VM"},
    {Language::Spanish,  "MT",         "MO"},
    {Language::Italian,  "MT",         "MN"},
    {Language::Japanese, "わざマシン", "ひでんマシン"},
};

}  // namespace game
