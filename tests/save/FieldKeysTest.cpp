// The tables of the export's keys: each key once, every key within another
// after the one it lies in, and a move slot's keys read back to the slot and
// field they name, so that a front end that goes by them finds its field.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "save/DocumentKeys.h"
#include "save/MemberFields.h"
#include "save/TrainerFields.h"

namespace {

// Each key once, and each key within another after that one.
template <typename Rows, typename Text>
void ExpectOnceAndAfterItsObject(const Rows& rows, Text text) {
    std::set<std::string> seen;
    for (const auto& row : rows) {
        const std::string key(text(row));
        SCOPED_TRACE(key);
        EXPECT_TRUE(seen.insert(key).second) << "named twice";
        if (const size_t dot = key.rfind('.'); dot != std::string::npos)
            EXPECT_TRUE(seen.count(key.substr(0, dot))) << "comes before the object it lies in";
    }
}

TEST(FieldKeys, EachKeyOnceAndAfterTheObjectItLiesIn) {
    ExpectOnceAndAfterItsObject(save::kMemberFields, [](const save::MemberFieldRow& r) { return r.key; });
    ExpectOnceAndAfterItsObject(save::kDocumentKeys, [](const save::DocumentKeyRow& r) { return r.text; });
    // The trainer's keys lie within its own object, which the document names.
    std::set<std::string> trainer;
    for (const save::TrainerFieldRow& row : save::kTrainerFields) {
        const std::string key(row.key);
        EXPECT_TRUE(trainer.insert(key).second) << key;
        EXPECT_EQ(key.substr(0, key.find('.')), save::KeyOf(save::DocumentKey::Trainer)) << key;
    }
}

TEST(FieldKeys, EachKeyReadsBackAsItsField) {
    for (const save::MemberFieldRow& row : save::kMemberFields) EXPECT_EQ(save::MemberFieldOf(row.key), row.field) << row.key;
    for (const save::DocumentKeyRow& row : save::kDocumentKeys) EXPECT_EQ(save::DocumentKeyOf(row.text), row.key) << row.text;
    EXPECT_EQ(save::MemberFieldOf("stats"), save::MemberField::Stats);
    EXPECT_EQ(save::MemberFieldOf("stats.hp"), save::MemberField::MaxHp);
    EXPECT_EQ(save::MemberFieldOf("hp"), save::MemberField::Hp);
    EXPECT_EQ(save::MemberFieldOf("party.1.hp"), std::nullopt) << "a member's key is relative to its slot";
    EXPECT_EQ(save::MemberFieldOf("dvs.hp"), std::nullopt) << "the game keeps no HP DV: it derives it";
}

TEST(FieldKeys, MoveSlotKeysNameTheirSlotAndField) {
    using F = save::MoveSlotField;
    struct Case {
        const char* key;
        std::optional<save::MoveSlotPart> read;
    } cases[] = {
        {"moves.1", save::MoveSlotPart{0, F::Move}},   {"moves.4.move", save::MoveSlotPart{3, F::Move}},
        {"moves.2.pp", save::MoveSlotPart{1, F::Pp}},  {"moves.3.pp_ups", save::MoveSlotPart{2, F::PpUps}},
        {"moves.5.pp", std::nullopt},                  {"moves.0", std::nullopt},
        {"moves.2.ppx", std::nullopt},                 {"moves.2pp", std::nullopt},
        {"moves", std::nullopt},                       {"movesx.1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto read = save::MoveSlotOf(c.key);
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (!read) continue;
        EXPECT_EQ(read->slot, c.read->slot);
        EXPECT_EQ(read->field, c.read->field);
    }
    // The keys made of a slot read back as it.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(save::MoveSlotOf(save::MoveSlotKey(k))->slot, k);
        for (const save::MoveSlotFieldRow& row : save::kMoveSlotFields) {
            const auto read = save::MoveSlotOf(save::MoveSlotKey(k, row.field));
            ASSERT_TRUE(read) << save::MoveSlotKey(k, row.field);
            EXPECT_EQ(read->slot, k);
            EXPECT_EQ(read->field, row.field);
        }
    }
}

}  // namespace
