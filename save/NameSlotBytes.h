#pragma once
#include <cstddef>
#include <cstdint>

#include "save/Member.h"

// A name slot as a layout stores it: size bytes in the save. Read into the
// model's wider slot, the bytes past size hold the end mark, as the name of
// that layout has nothing there; written, only the size bytes go back.
namespace save {

NameSlot ReadNameSlot(const uint8_t* at, size_t size);
void WriteNameSlot(uint8_t* at, size_t size, const NameSlot& slot);

// Whether a name slot holds 1..size-1 characters ended by 0x50 within its
// first size bytes, as the game reads a name of a layout of that size.
bool IsSoundName(const NameSlot& slot, size_t size);

}  // namespace save
