/*
 * Checks CommitEntries, which writes a member's entries from the member view back into its party
 * record, its listed species and its name slots. A Member comes from ReadPartyMember over a
 * fixture save, and the entries shown for it come from ViewOfMember. The commit compares what was
 * entered with what was shown. Entries are checked in a fixed order and each is written once it
 * passes, so a refusal leaves the earlier ones written and the later ones as they were. The last
 * test commits through a SaveDocument and checks that no byte outside that member changes.
 */
#include "save/MemberCommit.h"
#include "save/MemberList.h"
#include "save/SaveDocument.h"

#include <gtest/gtest.h>


#include "save/GameText.h"
#include "save/MemberView.h"
#include "save/SaveLayout.h"
#include "support/FixtureSave.h"

namespace {

using save::CommitVerdict;
using save::MemberEntries;
using save::Member;

// BULBASAUR at level 5 with TACKLE and GROWL, in a save of noise.
Member Stored() {
    // Reads party slot 0 of a fixture save that holds the default member.
    return save::ReadPartyMember(fixture::MakeSave({fixture::Member()}), save::kInternational, 0);
}

// The entries the member view shows for m: nothing typed yet.
MemberEntries Shown(const Member& m) { return save::ViewOfMember(m); }

// Shown is taken from m before the commit, so every entry that Valid sets differs from it and
// counts as typed.
CommitVerdict Commit(const MemberEntries& entered, Member& m) { return save::CommitEntries(entered, Shown(m), m); }

// Valid entries for every control.
MemberEntries Valid() {
    // Every value lies within the bounds the commit accepts. The move entry 0 is an empty slot,
    // which packing sends to the end.
    MemberEntries e;
    e.level = "50";
    e.maxHp = "300";
    e.attack = "301";
    e.defense = "302";
    e.speed = "303";
    e.special = "304";
    e.otId = "65535";
    e.experience = "100000";
    e.nickname = "Ivy";
    e.otName = "RED";
    // The commit stores dex 6 as the species byte 180, as the test below expects.
    e.dex = 6;  // CHARIZARD
    e.moves = {53, 0, 45, 99};
    return e;
}

TEST(CommitEntries, TakesEveryAcceptedEntry) {
    Member m = Stored();
    const Member before = m;
    ASSERT_EQ(Commit(Valid(), m), CommitVerdict::Accepted);
    const save::PartyRecord& r = m.record;
    EXPECT_EQ(r.level, 50);
    EXPECT_EQ(r.maxHp, 300);
    // currentHp follows the new maxHp.
    EXPECT_EQ(r.currentHp, 300);  // the member leaves fully healed
    EXPECT_EQ(r.attack, 301);
    EXPECT_EQ(r.defense, 302);
    EXPECT_EQ(r.speed, 303);
    EXPECT_EQ(r.special, 304);
    EXPECT_EQ(r.otId, 65535);
    EXPECT_EQ(r.experience, 100000u);
    EXPECT_EQ(r.species, 180);
    EXPECT_EQ(m.listedSpecies, 180);
    // Packed, each move new to its slot with its full PP.
    EXPECT_EQ(r.moves, (std::array<uint8_t, 4>{53, 45, 99, 0}));
    EXPECT_EQ(r.pp, (std::array<uint8_t, 4>{15, 40, 20, 0}));
    EXPECT_EQ(save::DecodeName(m.nickname.data()), "Ivy");
    EXPECT_EQ(save::DecodeName(m.otName.data()), "RED");
    // What no entry names stays as it was.
    EXPECT_EQ(r.boxLevel, before.record.boxLevel);
    EXPECT_EQ(r.status, before.record.status);
    EXPECT_EQ(r.type1, before.record.type1);
    EXPECT_EQ(r.type2, before.record.type2);
    EXPECT_EQ(r.catchRate, before.record.catchRate);
    EXPECT_EQ(r.statExp, before.record.statExp);
    EXPECT_EQ(r.dvs, before.record.dvs);
}

TEST(CommitEntries, RefusesTheFirstBadEntryAndKeepsWhatPassedBefore) {
    // step: the place of the refused entry in the order the commit checks them.
    struct Case { std::string MemberEntries::*entry; const char* bad; CommitVerdict verdict; int step; } cases[] = {
        {&MemberEntries::level, "0", CommitVerdict::LevelOutOfRange, 1},
        {&MemberEntries::level, "101", CommitVerdict::LevelOutOfRange, 1},
        {&MemberEntries::level, "", CommitVerdict::LevelOutOfRange, 1},
        {&MemberEntries::maxHp, "1000", CommitVerdict::MaxHpOutOfRange, 2},
        {&MemberEntries::attack, "0", CommitVerdict::AttackOutOfRange, 3},
        {&MemberEntries::defense, "-5", CommitVerdict::DefenseOutOfRange, 4},
        {&MemberEntries::defense, "3", CommitVerdict::DefenseOutOfRange, 4},
        {&MemberEntries::speed, "abc", CommitVerdict::SpeedOutOfRange, 5},
        {&MemberEntries::special, "1000", CommitVerdict::SpecialOutOfRange, 6},
        {&MemberEntries::special, "3", CommitVerdict::SpecialOutOfRange, 6},
        {&MemberEntries::otId, "-1", CommitVerdict::OtIdOutOfRange, 7},
        {&MemberEntries::otId, "65536", CommitVerdict::OtIdOutOfRange, 7},
        {&MemberEntries::experience, "0", CommitVerdict::ExperienceOutOfRange, 8},
        {&MemberEntries::experience, "16777216", CommitVerdict::ExperienceOutOfRange, 8},
        {&MemberEntries::nickname, "", CommitVerdict::NicknameLength, 11},
        {&MemberEntries::nickname, "ABCDEFGHIJK", CommitVerdict::NicknameLength, 11},
        {&MemberEntries::otName, "", CommitVerdict::OtNameLength, 12},
        {&MemberEntries::otName, "ABCDEFGHIJK", CommitVerdict::OtNameLength, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.bad + "' at step " + std::to_string(c.step));
        MemberEntries entries = Valid();
        entries.*c.entry = c.bad;
        Member m = Stored();
        const Member before = m;
        EXPECT_EQ(Commit(entries, m), c.verdict);
        // A field holds its Valid value only if its step came before the refused one. The level is
        // written at step 1, currentHp with maxHp at step 2, special at 6, otId at 7, experience
        // at 8, the species at 9, moves at 10 and the nickname at 11.
        EXPECT_EQ(m.record.level == 50, c.step > 1);
        EXPECT_EQ(m.record.currentHp == 300, c.step > 2);
        EXPECT_EQ(m.record.special == 304, c.step > 6);
        EXPECT_EQ(m.record.otId == 65535, c.step > 7);
        EXPECT_EQ(m.record.experience == 100000, c.step > 8);
        EXPECT_EQ(m.listedSpecies == 180, c.step > 9);
        EXPECT_EQ(m.record.moves[2] == 99, c.step > 10);
        EXPECT_EQ(m.nickname != before.nickname, c.step > 11);
        // The OT name is the last entry checked, so no refusal here gets as far as writing it.
        EXPECT_EQ(m.otName, before.otName);
    }
}

TEST(CommitEntries, BoundsThatPass) {
    // read pulls back the field an entry writes, so each bound is checked on the stored record.
    struct Bound { std::string MemberEntries::*entry; const char* text; uint32_t stored; uint32_t (*read)(const save::PartyRecord&); };
    auto level = [](const save::PartyRecord& r) -> uint32_t { return r.level; };
    auto maxHp = [](const save::PartyRecord& r) -> uint32_t { return r.maxHp; };
    auto defense = [](const save::PartyRecord& r) -> uint32_t { return r.defense; };
    auto special = [](const save::PartyRecord& r) -> uint32_t { return r.special; };
    auto otId = [](const save::PartyRecord& r) -> uint32_t { return r.otId; };
    auto experience = [](const save::PartyRecord& r) -> uint32_t { return r.experience; };
    // Accepted bounds: level 1 to 100, max HP 1 to 999, defense and special from 4, an empty OT ID
    // as 0, a leading plus sign, and experience up to 16777215, the three-byte maximum. Leading
    // blanks are skipped and trailing letters dropped, so a tab, a space and 12ab store 12.
    const Bound bounds[] = {
        {&MemberEntries::level, "100", 100, level},
        {&MemberEntries::level, "1", 1, level},
        {&MemberEntries::maxHp, "999", 999, maxHp},
        {&MemberEntries::maxHp, "1", 1, maxHp},
        {&MemberEntries::defense, "4", 4, defense},
        {&MemberEntries::special, "4", 4, special},
        {&MemberEntries::otId, "", 0, otId},
        {&MemberEntries::otId, "+7", 7, otId},
        {&MemberEntries::experience, "16777215", 0xFFFFFF, experience},
        {&MemberEntries::experience, "\t 12ab", 12, experience},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.text);
        MemberEntries entries = Valid();
        entries.*b.entry = b.text;
        Member m = Stored();
        EXPECT_EQ(Commit(entries, m), CommitVerdict::Accepted);
        EXPECT_EQ(b.read(m.record), b.stored);
    }
}

TEST(CommitEntries, ChangedNamesArePaddedWithEndMarksAndTenCharactersEndInByteTen) {
    Member m = Stored();
    // Marks byte 10 of each slot to show whether the commit writes it.
    m.nickname[10] = 0x3C;
    m.otName[10] = 0x3D;
    MemberEntries entries = Valid();
    entries.nickname = "a_b";
    entries.otName = "ABCDEFGHIJ";
    ASSERT_EQ(Commit(entries, m), CommitVerdict::Accepted);
    // After three letters, bytes 3 to 9 are 0x50 and byte 10 keeps its 0x3C. The ten-letter OT
    // name fills bytes 0 to 9, and byte 10 becomes 0x50 in place of 0x3D.
    EXPECT_EQ(m.nickname, (save::NameSlot{0xA0, 0xE3, 0xA1, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x3C}));
    EXPECT_EQ(m.otName, (save::NameSlot{0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x50}));
}

// The game's own names hold codes no edit shows ("NIDORAN" and its sign)
// and letters after their end mark; left as shown, all eleven bytes stay.
TEST(CommitEntries, NamesLeftAsShownKeepEveryByteOfTheirSlots) {
    Member m = Stored();
    m.nickname = {0x8D, 0x88, 0x83, 0x8E, 0x91, 0x80, 0x8D, 0xEF, 0x50, 0x81, 0x82};  // NIDORAN, the male sign
    // The bytes after the 0x50 are leftovers that the view does not show.
    m.otName = {0x80, 0x92, 0x87, 0x50, 0x91, 0x84, 0x83, 0x80, 0x81, 0x82, 0x83};
    const Member before = m;
    // Entries taken from m itself leave the names untyped; only the level differs.
    MemberEntries entries = Shown(m);
    entries.level = "50";
    ASSERT_EQ(save::CommitEntries(entries, Shown(m), m), CommitVerdict::Accepted);
    EXPECT_EQ(m.nickname, before.nickname);
    EXPECT_EQ(m.otName, before.otName);
    EXPECT_EQ(m.record.level, 50);

    // A name left as shown is still held to its length.
    m.nickname[0] = save::kNameTerminator;
    EXPECT_EQ(save::CommitEntries(Shown(m), Shown(m), m), CommitVerdict::NicknameLength);
}

TEST(CommitEntries, ASpeciesOrMoveLeftUnsetKeepsItsByte) {
    Member m = Stored();
    m.record.species = 0;  // no species: the chooser shows none
    // A listed species that differs from the record's byte, to show that neither one is rewritten.
    m.listedSpecies = 153;
    MemberEntries entries = Valid();
    entries.dex.reset();
    // nullopt keeps slot 1's stored move, 45, and its PP; the 0 entries clear slots 2 and 3.
    entries.moves = {53, std::nullopt, 0, 0};
    const uint8_t pp2 = m.record.pp[1];
    ASSERT_EQ(Commit(entries, m), CommitVerdict::Accepted);
    EXPECT_EQ(m.record.species, 0);
    EXPECT_EQ(m.listedSpecies, 153);
    EXPECT_EQ(m.record.moves, (std::array<uint8_t, 4>{53, 45, 0, 0}));
    EXPECT_EQ(m.record.pp[1], pp2);
}

TEST(CommitEntries, OnTheDocumentChangesOnlyThatMembersBytes) {
    // Two members, so a change to member 1 that spilled over would reach member 0 or the bytes
    // after it.
    const std::vector<uint8_t> before = fixture::MakeSave({fixture::Member(), fixture::Member()});
    save::SaveDocument document;
    document.LoadBytes(before);
    // The shown entries come from the same bytes the document loaded, so every Valid entry counts
    // as typed.
    ASSERT_EQ(document.CommitEntries(1, Valid(), Shown(save::ReadPartyMember(before, save::kInternational, 1))), CommitVerdict::Accepted);
    const std::vector<uint8_t> image(document.Bytes().begin(), document.Bytes().end());
    EXPECT_EQ(save::ReadPartyMember(image, save::kInternational, 1).record.level, 50);
    for (size_t i = 0; i < image.size(); ++i) {
        // Member 1 may change its record, its species-list entry, and the first ten bytes of its
        // nickname and OT name slots. Every other byte, the checksum byte among them, must equal
        // the loaded one.
        const bool ofMember1 = (i >= save::kInternational.PartyRecordAt(1) && i < save::kInternational.PartyRecordAt(2)) ||
                               i == save::kInternational.PartySpeciesAt(1) ||
                               (i >= save::kInternational.PartyNicknameAt(1) && i < save::kInternational.PartyNicknameAt(1) + 10) ||
                               (i >= save::kInternational.PartyOtNameAt(1) && i < save::kInternational.PartyOtNameAt(1) + 10);
        if (!ofMember1) {
            ASSERT_EQ(image[i], before[i]) << "byte " << i;
        }
    }
}

}  // namespace
