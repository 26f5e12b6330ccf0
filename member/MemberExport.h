#pragma once
#include <cstdint>
#include <span>

#include "member/MemberFile.h"

namespace member {

// The 75 bytes of the member in party slot index, as the image holds it now.
MemberFile ExportOfSlot(std::span<const uint8_t> image, uint8_t index);

}  // namespace member
