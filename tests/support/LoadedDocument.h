#pragma once
// The document over a save's bytes, and names in the game's encoding, for
// the tests of the document's verbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "save/GameText.h"
#include "save/Member.h"
#include "save/SaveDocument.h"

namespace fixture {

// A document that took bytes as a save; the test fails if it did not.
inline save::SaveDocument Loaded(const std::vector<uint8_t>& bytes) {
    save::SaveDocument document;
    EXPECT_TRUE(save::TakesImage(document.LoadBytes(bytes).verdict));
    return document;
}

// text in the game's encoding, the rest of its slot terminators.
inline save::NameSlot NameSlotOf(const char* text) {
    save::NameSlot slot{};
    slot.fill(save::kNameTerminator);
    save::EncodeName(text, slot.data());
    return slot;
}

}  // namespace fixture
