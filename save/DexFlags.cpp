/*
 * Sets, tests and clears one Pokedex number's bit in a flag array, using the byte and mask from
 * DexFlags.h.
 */
#include "save/DexFlags.h"

namespace save {

// Dex numbers start at 1. For example, dex 9 is byte 1 with mask 0x02.
void SetDexFlag(uint8_t* flags, uint8_t dex) { flags[DexFlagByte(dex)] |= DexFlagMask(dex); }
bool HasDexFlag(const uint8_t* flags, uint8_t dex) { return (flags[DexFlagByte(dex)] & DexFlagMask(dex)) != 0; }
// The inverted mask is cast back to a byte, so only dex's own bit is cleared.
void ClearDexFlag(uint8_t* flags, uint8_t dex) { flags[DexFlagByte(dex)] &= uint8_t(~DexFlagMask(dex)); }

}  // namespace save
