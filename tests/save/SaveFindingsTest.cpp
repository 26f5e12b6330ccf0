#include "save/SaveFindings.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<std::string> WhereOf(const std::vector<save::Finding>& findings) {
    std::vector<std::string> where;
    for (const auto& f : findings) where.push_back(f.where);
    return where;
}

TEST(SaveFindings, ASoundSaveHasNone) {
    for (size_t size : {size_t(13604), size_t(32768)}) {
        const auto findings = save::FindingsOf(fixture::SoundSave(size));
        EXPECT_TRUE(findings.empty()) << size << ": " << (findings.empty() ? "" : findings[0].where + ": " + findings[0].what);
    }
}

// Each fault alone in a sound save, found where it lies and nowhere else.
TEST(SaveFindings, EachFaultIsFoundWhereItLies) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> fault;
        bool sealMain, sealBanks;
        std::string where;
        bool information;
    } cases[] = {
        {"main checksum", [](Bytes& b) { b[0x3523] ^= 1; }, false, true, "checksum.main", false},
        {"bank 2 checksum", [](Bytes& b) { b[0x5A4C] ^= 1; }, true, false, "checksum.bank2", false},
        {"box 8 checksum", [](Bytes& b) { b[0x7A4E] ^= 1; }, true, false, "checksum.box8", false},
        {"player name without end mark", [](Bytes& b) { std::fill(&b[0x2598], &b[0x25A3], 0x80); }, true, true,
         "trainer.name", false},
        {"rival name empty", [](Bytes& b) { b[0x25F6] = 0x50; }, true, true, "trainer.rival", false},
        {"money not BCD", [](Bytes& b) { b[0x25F4] = 0x3A; }, true, true, "trainer.money", false},
        {"coins not BCD", [](Bytes& b) { b[0x2850] = 0xF0; }, true, true, "trainer.coins", false},
        {"play time seconds 60", [](Bytes& b) { b[0x2CF0] = 60; }, true, true, "trainer.play_time", false},
        {"bag count 21", [](Bytes& b) { b[0x25C9] = 21; }, true, true, "bag", false},
        {"bag without end mark", [](Bytes& b) { b[0x25CC] = 0x14; }, true, true, "bag", false},
        {"bag item no item", [](Bytes& b) { b[0x25CA] = 0x60; }, true, true, "bag.1", false},
        {"bag quantity 0", [](Bytes& b) { b[0x25CB] = 0; }, true, true, "bag.1", false},
        {"bag quantity 100", [](Bytes& b) { b[0x25CB] = 100; }, true, true, "bag.1", false},
        {"pc items count 51", [](Bytes& b) { b[0x27E6] = 51; }, true, true, "pc_items", false},
        {"party count 7", [](Bytes& b) { b[0x2F2C] = 7; }, true, true, "party", false},
        {"party list without end mark", [](Bytes& b) { b[0x2F2E] = 0x99; }, true, true, "party", false},
        {"party list disagrees with the record", [](Bytes& b) { b[0x2F2D] = 0x09; }, true, true, "party.1", false},
        {"level the experience does not give", [](Bytes& b) { b[0x2F34 + 33] = 6; }, true, true, "party.1", false},
        {"defense below 4", [](Bytes& b) { b[0x2F34 + 38] = 0, b[0x2F34 + 39] = 3; }, true, true, "party.1", false},
        {"stats not the formula's", [](Bytes& b) { b[0x2F34 + 37] = 10; }, true, true, "party.1", true},
        {"PP above the move's", [](Bytes& b) { b[0x2F34 + 29] = 36; }, true, true, "party.1", false},
        {"PP Ups allow more", [](Bytes& b) { b[0x2F34 + 29] = 0xC0 | 56; }, true, true, "", false},
        {"a gap between moves", [](Bytes& b) { b[0x2F34 + 8] = 0, b[0x2F34 + 29] = 0; }, true, true, "party.1", false},
        {"nickname without end mark", [](Bytes& b) { std::fill(&b[0x307E], &b[0x3089], 0x81); }, true, true,
         "party.1.nickname", false},
        {"box number 12", [](Bytes& b) { b[0x284C] = 0x80 | 12; }, true, true, "boxes.current", false},
        {"box 3 written, boxes never formatted",
         [](Bytes& b) {
             b[0x284C] = 0x00;
             fixture::PutBox(b, 0x48C4, 2);
         },
         true, true, "boxes.3", false},
        {"box 5 with a bad member", [](Bytes& b) { fixture::PutBox(b, 0x5188, 1), b[0x5188 + 0x16 + 14] = 0x30; }, true,
         true, "boxes.5.1", false},
        {"current box's bank slot not empty", [](Bytes& b) { fixture::PutBox(b, 0x4000, 1); }, true, true, "boxes.1",
         false},
        {"Day Care member without a species", [](Bytes& b) { b[0x2CF4] = 1, b[0x2D0B] = 0; }, true, true, "daycare",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes image = fixture::SoundSave();
        c.fault(image);
        if (c.sealBanks) fixture::SealBanks(image);
        if (c.sealMain) fixture::SealMainData(image);
        const auto findings = save::FindingsOf(image);
        if (c.where.empty()) {
            EXPECT_TRUE(findings.empty()) << WhereOf(findings)[0];
            continue;
        }
        // A fault may bring others at the same place: a level raised alone
        // leaves the stats behind it too.
        ASSERT_FALSE(findings.empty());
        for (const std::string& where : WhereOf(findings)) EXPECT_EQ(where, c.where);
        EXPECT_EQ(findings[0].information, c.information);
        EXPECT_EQ(save::GameAcceptsAsIs(findings), c.information);
    }
}

TEST(SaveFindings, ALevelFindingSaysWhatTheGameWillDo) {
    Bytes image = fixture::SoundSave();
    image[0x2F34 + 33] = 50;
    fixture::SealMainData(image);
    const auto findings = save::FindingsOf(image);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings[0].what, "level 50 but experience 135 gives level 5");
    EXPECT_EQ(findings[0].gameDoes, "the game sets level 5 at its next experience gain");
}

TEST(SaveFindings, BoxChecksumsOfBanksTheGameNeverWroteAreNoFault) {
    Bytes image = fixture::SoundSave();
    image[0x284C] = 0x00;  // never changed boxes: banks 2 and 3 are what a cleared cartridge holds
    std::fill(image.begin() + 0x4000, image.end(), 0xFF);
    fixture::SealMainData(image);
    EXPECT_TRUE(save::FindingsOf(image).empty());
}

}  // namespace
