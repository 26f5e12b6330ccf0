/*
 * Tests the text keys that name a member slot or a whole list. ReadPlaceKey parses "party.N",
 * "boxes.B.S", "daycare" and the list forms "party" and "boxes.B" into a slot plus a list flag,
 * within the layout's bounds, and refuses any other text together with those bounds. Keys count
 * from 1, while slots count from 0. NameOf and ListNameOf print keys that read back as the same
 * slot. SlotAtStartOf splits a longer key into its slot and the field text after it.
 */
#include "save/PlaceKeys.h"

#include <gtest/gtest.h>

namespace {

using save::MemberSlot;
using save::PlaceKey;

struct KeyCase {
    const char* text;
    const save::SaveLayout* layout;
    // When this is empty, the case expects a refusal rather than a key.
    std::optional<PlaceKey> named;  // none: refused
};

// Every key the grammar takes names the slot or list it says, bounded by the
// layout; every other text is refused with what the layout allows.
TEST(ReadPlaceKey, TakesTheKeysOfTheLayoutAndRefusesEveryOtherText) {
    // The international layout allows 6 party slots and 12 boxes of 20. The Japanese layout allows
    // 6 party slots and 8 boxes of 30, as the checks at the end pin down.
    const save::SaveLayout* en = &save::kInternational;
    const save::SaveLayout* ja = &save::kJapanese;
    // "boxes.8.20" is taken in the international layout because 8 ≤ 12 and 20 ≤ 20. "boxes.1.25"
    // is refused there but taken in the Japanese one, where 25 ≤ 30. "party.01" is accepted with
    // its leading zero. "party.4294967297" is 2^32 + 1 and must be refused rather than wrap to 1
    // in 32 bits.
    const KeyCase cases[] = {
        {"party.1", en, PlaceKey{MemberSlot::Party(0), false}},
        {"party.6", ja, PlaceKey{MemberSlot::Party(5), false}},
        {"boxes.12.20", en, PlaceKey{MemberSlot::Box(11, 19), false}},
        {"boxes.8.30", ja, PlaceKey{MemberSlot::Box(7, 29), false}},
        {"boxes.1.1", ja, PlaceKey{MemberSlot::Box(0, 0), false}},
        {"daycare", en, PlaceKey{MemberSlot::Daycare(), false}},
        {"party", ja, PlaceKey{MemberSlot::Party(0), true}},
        {"boxes.12", en, PlaceKey{MemberSlot::Box(11, 0), true}},
        {"boxes.8", ja, PlaceKey{MemberSlot::Box(7, 0), true}},
        {"party.01", en, PlaceKey{MemberSlot::Party(0), false}},
        // Past the layout's bounds.
        {"party.7", en, std::nullopt},
        {"party.0", ja, std::nullopt},
        {"boxes.13.1", en, std::nullopt},
        {"boxes.9.1", ja, std::nullopt},
        {"boxes.9", ja, std::nullopt},
        {"boxes.1.21", en, std::nullopt},
        {"boxes.1.31", ja, std::nullopt},
        {"boxes.12.21", en, std::nullopt},
        {"boxes.8.20", en, PlaceKey{MemberSlot::Box(7, 19), false}},
        {"boxes.1.25", en, std::nullopt},
        {"boxes.1.25", ja, PlaceKey{MemberSlot::Box(0, 24), false}},
        // No key of the grammar.
        {"", en, std::nullopt},
        {"boxes", en, std::nullopt},
        {"boxes.", en, std::nullopt},
        {"party.", en, std::nullopt},
        {"party.1.", en, std::nullopt},
        {"party.1.2", en, std::nullopt},
        {"boxes.1.1.1", ja, std::nullopt},
        {"daycare.1", en, std::nullopt},
        {"Party.1", en, std::nullopt},
        {"party.+1", en, std::nullopt},
        {"party.-1", en, std::nullopt},
        {"party. 1", en, std::nullopt},
        {"party.1x", en, std::nullopt},
        {"party.4294967297", en, std::nullopt},
        {"boxes..1", en, std::nullopt},
        {"trainer.name", en, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        const save::PlaceKeyReading read = save::ReadPlaceKey(c.text, *c.layout);
        if (c.named) {
            // The reading is compared as an optional, so a refusal where a key was expected fails
            // as a mismatch instead of a bad variant access.
            EXPECT_EQ(std::get_if<PlaceKey>(&read) ? std::optional(std::get<PlaceKey>(read)) : std::nullopt, c.named)
                << c.text;
            continue;
        }
        const auto* refused = std::get_if<save::PlaceKeyRefusal>(&read);
        // ASSERT_TRUE leaves the test on failure, so refused is never dereferenced when null.
        ASSERT_TRUE(refused) << c.text;
        EXPECT_EQ(refused->text, c.text);
        // The refusal carries the layout's bounds, so a caller can report which keys it would have
        // taken.
        EXPECT_EQ(refused->allowed, save::PlaceKeyBoundsOf(*c.layout)) << c.text;
    }
    EXPECT_EQ(save::PlaceKeyBoundsOf(*en), (save::PlaceKeyBounds{6, 12, 20}));
    EXPECT_EQ(save::PlaceKeyBoundsOf(*ja), (save::PlaceKeyBounds{6, 8, 30}));
}

// What the model prints, it reads back: every slot and list of each layout.
TEST(PlaceKeys, EverySlotAndListPrintedIsReadBackAsItself) {
    for (const save::SaveLayout* layout : {&save::kInternational, &save::kJapanese}) {
        // This builds every slot of the layout: the Day Care, 6 party slots, and boxCount ×
        // boxCapacity box slots.
        std::vector<MemberSlot> slots{MemberSlot::Daycare()};
        for (uint8_t i = 0; i < save::kMostPartyCount; ++i) slots.push_back(MemberSlot::Party(i));
        for (uint8_t b = 0; b < layout->boxCount; ++b)
            for (uint8_t i = 0; i < layout->boxCapacity; ++i) slots.push_back(MemberSlot::Box(b, i));
        for (const MemberSlot& slot : slots) {
            EXPECT_EQ(save::ReadPlaceKey(save::NameOf(slot), *layout), save::PlaceKeyReading(PlaceKey{slot, false}))
                << save::NameOf(slot);
            // The Day Care's list name is just "daycare", which reads back as the single slot and
            // not as a list, so it has no list check.
            if (slot.place == save::MemberPlace::Daycare) continue;
            // A list key reads back as the list's first slot, index 0, with the list flag set.
            MemberSlot first = slot;
            first.index = 0;
            EXPECT_EQ(save::ReadPlaceKey(save::ListNameOf(slot), *layout), save::PlaceKeyReading(PlaceKey{first, true}))
                << save::ListNameOf(slot);
        }
    }
    // Printing adds 1 to each index: Box(7, 29) becomes "boxes.8.30".
    EXPECT_EQ(save::NameOf(MemberSlot::Box(7, 29)), "boxes.8.30");
    EXPECT_EQ(save::ListNameOf(MemberSlot::Box(7, 29)), "boxes.8");
    EXPECT_EQ(save::NameOf(MemberSlot::Party(1)), "party.2");
    EXPECT_EQ(save::ListNameOf(MemberSlot::Daycare()), "daycare");
}

TEST(SlotAtStartOf, NamesTheSlotAKeyStartsWithAndTheFieldAfterIt) {
    using save::SlotAndField;
    // A key naming only a list, a slot past the layout ("boxes.8.30" in the international layout,
    // where boxes hold 20) or no member place gives no slot. A bare slot key gives an empty field.
    struct Case {
        const char* key;
        const save::SaveLayout* layout;
        std::optional<SlotAndField> start;
    } cases[] = {
        {"boxes.3.7.level", &save::kInternational, SlotAndField{MemberSlot::Box(2, 6), "level"}},
        {"boxes.8.30.dvs.attack", &save::kJapanese, SlotAndField{MemberSlot::Box(7, 29), "dvs.attack"}},
        {"party.2", &save::kInternational, SlotAndField{MemberSlot::Party(1), ""}},
        {"daycare.moves.1.pp", &save::kInternational, SlotAndField{MemberSlot::Daycare(), "moves.1.pp"}},
        {"daycare", &save::kJapanese, SlotAndField{MemberSlot::Daycare(), ""}},
        {"boxes.8.30.level", &save::kInternational, std::nullopt},
        {"boxes.3", &save::kInternational, std::nullopt},
        {"party", &save::kInternational, std::nullopt},
        {"boxes.current", &save::kInternational, std::nullopt},
        {"party_items.1", &save::kInternational, std::nullopt},
        {"checksum.main", &save::kJapanese, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(save::SlotAtStartOf(c.key, *c.layout), c.start) << c.key;
}

}  // namespace
