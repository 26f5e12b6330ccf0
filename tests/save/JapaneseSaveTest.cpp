// A save of the Japanese games through the document: read where those games
// keep each thing, edited and stamped as they write it, judged by their own
// layout. The save is laid out by the tests' own fixture (support/
// JapaneseSoundSave.h), never by the layout under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "save/HallOfFame.h"
#include "save/ItemList.h"
#include "save/NameText.h"
#include "save/Pokedex.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"
#include "support/JapaneseSoundSave.h"
#include "support/LoadedDocument.h"
#include "support/SoundSave.h"

namespace {

namespace jp = fixture::japanese;
using Bytes = std::vector<uint8_t>;
using save::MemberSlot;

Bytes ImageOf(const save::SaveDocument& d) { return {d.Bytes().begin(), d.Bytes().end()}; }

// A name slot of the model holding a Japanese name: its 6 bytes, then 0x50.
save::NameSlot JapaneseSlot(const Bytes& name) {
    save::NameSlot slot;
    slot.fill(0x50);
    std::copy(name.begin(), name.end(), slot.begin());
    return slot;
}

// The offsets at which written differs from loaded.
std::vector<size_t> OffsetsChanged(const Bytes& loaded, const Bytes& written) {
    std::vector<size_t> at;
    for (size_t i = 0; i < loaded.size(); ++i)
        if (loaded[i] != written[i]) at.push_back(i);
    return at;
}

std::vector<std::string> FoundAt(const std::vector<save::Finding>& findings) {
    std::vector<std::string> where;
    for (const save::Finding& f : findings) where.push_back(f.where);
    return where;
}

TEST(JapaneseSave, LoadsInItsLayoutAndTheGameTakesItAsItIs) {
    const Bytes bytes = jp::SoundSave();
    save::SaveDocument d;
    const save::LoadCheck check = d.LoadBytes(bytes);
    EXPECT_EQ(check.verdict, save::LoadVerdict::Loaded);
    EXPECT_EQ(check.listedDex, (std::vector<uint8_t>{1, 25}));
    EXPECT_TRUE(check.checksumAccepted);
    EXPECT_EQ(check.game, save::GameSees::ASave);
    EXPECT_EQ(d.Layout().kind, save::LayoutKind::Japanese);
    EXPECT_EQ(d.GameEdition(), save::Edition::RedBlue);
    EXPECT_EQ(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()), std::vector<save::Finding>{});
}

TEST(JapaneseSave, EveryRegionIsReadWhereTheJapaneseGamesKeepIt) {
    const save::SaveDocument d = fixture::Loaded(jp::SoundSave());
    const save::Trainer t = d.GetTrainer();
    EXPECT_EQ(t.name, JapaneseSlot(jp::kSatoshi));
    EXPECT_EQ(t.rival, JapaneseSlot(jp::kShigeru));
    EXPECT_EQ(t.id, 0x1234);
    EXPECT_EQ(t.money, (std::array<uint8_t, 3>{0x00, 0x30, 0x00}));
    EXPECT_EQ(t.coins, (std::array<uint8_t, 2>{0x00, 0x50}));
    EXPECT_EQ(t.badges, 0x01);
    EXPECT_EQ(t.options, 0x03);
    EXPECT_EQ(t.playTime, (save::PlayTime{3, 0, 25, 40, 9}));
    EXPECT_EQ(save::DexNumbersIn(d.GetPokedex().owned), (std::vector<uint8_t>{1, 25}));
    EXPECT_EQ(d.GetItems(save::ItemStore::Bag), (std::vector<save::ItemStack>{{0x14, 5}}));
    EXPECT_TRUE(d.GetItems(save::ItemStore::PcItems).empty());

    const std::vector<save::Member> party = d.GetParty();
    ASSERT_EQ(party.size(), 2u);
    EXPECT_EQ(party[1].record.species, 0x54);
    EXPECT_EQ(party[1].record.level, 5);
    EXPECT_EQ(party[1].record.maxHp, 18);
    EXPECT_EQ(party[1].nickname, JapaneseSlot(jp::kPikachu));
    EXPECT_EQ(party[1].otName, JapaneseSlot(jp::kSatoshi));

    EXPECT_EQ(d.Layout().boxCount, 8);
    for (uint8_t box = 0; box < 7; ++box) EXPECT_EQ(d.GetBox(box)->size(), 0u) << int(box);
    const std::vector<save::Member> box8 = *d.GetBox(7);
    ASSERT_EQ(box8.size(), 29u);
    EXPECT_EQ(box8[28].nickname, JapaneseSlot(jp::kFushigidane));
    EXPECT_EQ(box8[28].record.boxLevel, 5);
    EXPECT_FALSE(d.GetBox(8));

    const save::Member daycare = *d.GetDaycare();
    EXPECT_EQ(daycare.record.species, 0x54);
    EXPECT_EQ(daycare.nickname, JapaneseSlot(jp::kPikachu));

    const save::HallOfFame hall = d.GetHallOfFame();
    EXPECT_EQ(hall.count, 1);
    const auto shown = hall.Shown();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(shown[0][0].species, 0x99);
    EXPECT_EQ(shown[0][0].nickname, JapaneseSlot(jp::kFushigidane));
    EXPECT_EQ(shown[0][1].nickname, JapaneseSlot(jp::kPikachu));
    EXPECT_EQ(shown[0][1].unused, (std::array<uint8_t, save::kMostHallOfFameUnused>{}));
}

// The main checksum covers 0x2598..0x3593 and lies at 0x3594; an edit of the
// main data leaves the banks and their bytes as they were.
TEST(JapaneseSave, AnEditOfTheMainDataStampsTheJapaneseChecksumAndNothingElse) {
    const Bytes loaded = jp::SoundSave();
    save::SaveDocument d = fixture::Loaded(loaded);
    save::Trainer t = d.GetTrainer();
    t.money = {0x99, 0x99, 0x99};
    ASSERT_FALSE(d.SetTrainer(t));
    const Bytes written = d.AsWritten();
    EXPECT_EQ(OffsetsChanged(loaded, written), (std::vector<size_t>{jp::kMoney, jp::kMoney + 1, jp::kMoney + 2, jp::kChecksumByte}));
    EXPECT_EQ(written[jp::kChecksumByte], jp::Complement(written, jp::kChecksumFirst, jp::kChecksumLast));
    EXPECT_TRUE(save::CheckLoad(file::FileReadStatus::Ok, written).checksumAccepted);
}

// Each setter writes where the Japanese games keep what it sets, and the
// main checksum with it; not a byte elsewhere.
TEST(JapaneseSave, EachSetterWritesWhereTheJapaneseGamesKeepItsFields) {
    using Edit = void (*)(save::SaveDocument&);
    struct Case {
        const char* name;
        Edit edit;
        std::vector<std::pair<size_t, size_t>> spans;  // first offset, count
    } cases[] = {
        {"trainer", [](save::SaveDocument& d) {
             save::Trainer t = d.GetTrainer();
             t.name = JapaneseSlot(jp::kPikachu);
             t.rival = JapaneseSlot(jp::kFushigidane);
             t.id = 0x4321;
             t.coins = {0x99, 0x99};
             t.badges = 0xFF;
             t.options = 0xC1;
             t.playTime = {100, 0, 1, 2, 3};
             ASSERT_FALSE(d.SetTrainer(t, save::Carry::Nothing));
         },
         {{jp::kPlayerName, 5}, {jp::kRivalName, 5}, {jp::kOptions, 2}, {jp::kPlayerId, 2}, {jp::kCoins, 2}, {jp::kPlayTime, 5}}},
        {"Pokedex", [](save::SaveDocument& d) {
             save::Pokedex p = d.GetPokedex();
             p.owned = save::WithDexNumbers(p.owned, {1, 25, 151});
             ASSERT_FALSE(d.SetPokedex(p));
         },
         {{jp::kDexOwned + 18, 1}, {jp::kDexSeen + 18, 1}}},
        {"bag", [](save::SaveDocument& d) { ASSERT_FALSE(d.SetItems(save::ItemStore::Bag, {{0x14, 5}, {0x04, 3}})); },
         {{jp::kBag, 1}, {jp::kBag + 3, 3}}},
        {"PC items", [](save::SaveDocument& d) { ASSERT_FALSE(d.SetItems(save::ItemStore::PcItems, {{0x01, 1}})); },
         {{jp::kPcItems, 4}}},
        {"Day Care", [](save::SaveDocument& d) { ASSERT_FALSE(d.MoveMember(MemberSlot::Daycare(), MemberSlot::Box(0, 0))); },
         {{jp::kDaycareInUse, 1}, {jp::kCurrentBoxData, 2}, {jp::kCurrentBoxData + jp::kBoxSpecies + 1, 1},
          {jp::kCurrentBoxData + jp::kBoxRecords, jp::kBoxRecordSize},
          {jp::kCurrentBoxData + jp::kBoxOtNames, jp::kNameSlot},
          {jp::kCurrentBoxData + jp::kBoxNicknames, jp::kNameSlot}}},
    };
    for (const Case& c : cases) {
        const Bytes loaded = jp::SoundSave();
        save::SaveDocument d = fixture::Loaded(loaded);
        c.edit(d);
        const Bytes written = d.AsWritten();
        const std::vector<size_t> changed = OffsetsChanged(loaded, written);
        // Captured by name, not as a structured binding, which clang 14 (emscripten's) cannot capture.
        for (const auto& span : c.spans)
            EXPECT_TRUE(std::any_of(changed.begin(), changed.end(),
                                    [&](size_t at) { return at >= span.first && at < span.first + span.second; }))
                << c.name << ": nothing written at 0x" << std::hex << span.first;
        for (size_t at : changed) {
            const bool within = at == jp::kChecksumByte ||
                                std::any_of(c.spans.begin(), c.spans.end(),
                                            [&](const auto& span) { return at >= span.first && at < span.first + span.second; });
            EXPECT_TRUE(within) << c.name << ": byte 0x" << std::hex << at;
        }
        EXPECT_EQ(written[jp::kChecksumByte], jp::Complement(written, jp::kChecksumFirst, jp::kChecksumLast)) << c.name;
        EXPECT_EQ(save::FindingsOf(written, save::kJapanese, d.GameEdition()), std::vector<save::Finding>{}) << c.name;
    }
}

// The player's members, told by their 6-byte OT name and ID, take a new
// name along, each in its own slot and not a byte past it.
TEST(JapaneseSave, ARenamedPlayerTakesTheirMembersAlongSlotBySlot) {
    const Bytes loaded = jp::SoundSave();
    save::SaveDocument d = fixture::Loaded(loaded);
    save::Trainer t = d.GetTrainer();
    t.name = JapaneseSlot(jp::kPikachu);
    ASSERT_FALSE(d.SetTrainer(t));
    const Bytes written = ImageOf(d);
    const size_t box8 = jp::BoxSlot(7);
    std::vector<size_t> otNames = {jp::kPartyOtNames, jp::kPartyOtNames + jp::kNameSlot, jp::kDaycareOtName};
    for (size_t i = 0; i < 29; ++i) otNames.push_back(box8 + jp::kBoxOtNames + jp::kNameSlot * i);
    for (size_t at : otNames)
        EXPECT_TRUE(std::equal(jp::kPikachu.begin(), jp::kPikachu.end(), written.begin() + long(at))) << std::hex << at;
    const size_t stale = box8 + jp::kBoxOtNames + jp::kNameSlot * 29;
    EXPECT_TRUE(std::equal(written.begin() + long(stale), written.begin() + long(stale + jp::kNameSlot), loaded.begin() + long(stale)))
        << "the slot after the box's last member stays as it was";
}

// The game writes a bank's byte once each time it writes a box there, over
// the byte as it stood: the document's write is one such write, after the
// byte the file holds however often the bytes are stamped.
TEST(JapaneseSave, ABoxWrittenStampsItsBankByteOnceOverTheByteTheFileHolds) {
    const Bytes loaded = jp::SoundSave();
    save::SaveDocument d = fixture::Loaded(loaded);
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(5, 0), *d.GetDaycare()));
    const Bytes written = d.AsWritten();
    EXPECT_EQ(written[jp::kBankBytes[1]], jp::BankByteAfterAWrite(written, 1, loaded[jp::kBankBytes[1]]));
    EXPECT_EQ(written[jp::kBankBytes[0]], loaded[jp::kBankBytes[0]]);
    EXPECT_EQ(d.AsWritten(), written);
    ASSERT_TRUE(d.Stamp());
    EXPECT_EQ(d.AsWritten(), written) << "stamped twice, the bank is still written once";

    const size_t box6 = jp::BoxSlot(5);
    EXPECT_EQ(written[box6], 1);
    EXPECT_EQ(written[box6 + jp::kBoxSpecies], 0x54);
    EXPECT_EQ(written[box6 + jp::kBoxSpecies + 1], 0xFF);
    const Bytes record(written.begin() + long(box6 + jp::kBoxRecords),
                       written.begin() + long(box6 + jp::kBoxRecords + jp::kBoxRecordSize));
    EXPECT_EQ(record, jp::BoxRecord(0x54));
    EXPECT_TRUE(std::equal(jp::kPikachu.begin(), jp::kPikachu.end(), written.begin() + long(box6 + jp::kBoxNicknames)));
    EXPECT_TRUE(std::equal(jp::kSatoshi.begin(), jp::kSatoshi.end(), written.begin() + long(box6 + jp::kBoxOtNames)));
    EXPECT_EQ(written[jp::kChecksumByte], jp::Complement(written, jp::kChecksumFirst, jp::kChecksumLast));
}

// Before the player ever changed boxes, a write to another box than the
// current one does what the game's first box change does: all 8 bank slots
// emptied, the bit set, the current box left in the main data.
TEST(JapaneseSave, TheFirstBoxChangeFormatsAllEightSlotsAndWritesEachBankOnce) {
    const Bytes loaded = jp::SaveWithBoxesNeverChanged();
    save::SaveDocument d = fixture::Loaded(loaded);
    EXPECT_FALSE(d.BoxesFormatted());
    EXPECT_TRUE(d.GetBox(4)->empty()) << "the game shows none of what it will wipe";
    ASSERT_FALSE(d.EditMember(MemberSlot::Box(4, 0), *d.GetDaycare()));
    const Bytes written = d.AsWritten();
    EXPECT_EQ(written[jp::kCurrentBox], 0x80);
    for (size_t box = 0; box < 8; ++box) {
        EXPECT_EQ(written[jp::BoxSlot(box)], box == 4 ? 1 : 0) << box;
        EXPECT_EQ(written[jp::BoxSlot(box) + 1], box == 4 ? 0x54 : 0xFF) << box;
    }
    EXPECT_TRUE(std::equal(written.begin() + jp::kCurrentBoxData, written.begin() + jp::kCurrentBoxData + jp::kBoxSize,
                           loaded.begin() + jp::kCurrentBoxData));
    for (size_t bank = 0; bank < 2; ++bank)
        EXPECT_EQ(written[jp::kBankBytes[bank]], jp::BankByteAfterAWrite(written, bank, loaded[jp::kBankBytes[bank]]))
            << bank;
    EXPECT_EQ(written[jp::kChecksumByte], jp::Complement(written, jp::kChecksumFirst, jp::kChecksumLast));
    EXPECT_EQ(save::FindingsOf(written, d.Layout(), d.GameEdition()), std::vector<save::Finding>{});
}

TEST(JapaneseSave, Box8Slot30IsSetMovedAndReadBack) {
    save::SaveDocument d = fixture::Loaded(jp::SoundSave());
    const save::Member pikachu = *d.GetDaycare();
    const MemberSlot last = MemberSlot::Box(7, 29);
    ASSERT_FALSE(d.EditMember(last, pikachu));
    ASSERT_EQ(d.GetBox(7)->size(), 30u);
    save::Member listed = pikachu;
    listed.listedSpecies = 0x54;
    EXPECT_EQ(d.GetMember(last), listed);
    const Bytes written = d.AsWritten();
    const size_t box8 = jp::BoxSlot(7);
    EXPECT_EQ(written[box8], 30);
    EXPECT_EQ(written[box8 + jp::kBoxSpecies + 29], 0x54);
    EXPECT_EQ(written[box8 + jp::kBoxSpecies + 30], 0xFF) << "a full list's end mark";
    EXPECT_TRUE(std::equal(jp::kPikachu.begin(), jp::kPikachu.end(),
                           written.begin() + long(box8 + jp::kBoxNicknames + jp::kNameSlot * 29)));

    // Full now, as the game counts 30.
    EXPECT_EQ(d.EditMember(MemberSlot::Box(7, 30), pikachu),
              (save::Refusal{"boxes.8.31", "31", 1, 30, save::Reason::SlotBeyondList}));
    EXPECT_EQ(d.MoveMember(MemberSlot::Party(0), MemberSlot::Box(7, 0)),
              (save::Refusal{"boxes.8", "", 0, 30, save::Reason::BoxFull}));

    ASSERT_FALSE(d.MoveMember(last, MemberSlot::Party(2)));
    EXPECT_EQ(d.GetBox(7)->size(), 29u);
    save::SaveDocument again = fixture::Loaded(d.AsWritten());
    const save::Member withdrawn = again.GetParty().at(2);
    EXPECT_EQ(withdrawn.record.species, 0x54);
    EXPECT_EQ(withdrawn.record.level, 5);
    EXPECT_EQ(withdrawn.record.maxHp, 18);
    EXPECT_EQ(withdrawn.nickname, JapaneseSlot(jp::kPikachu));
    EXPECT_EQ(again.GetBox(7)->size(), 29u);
}

// The Day Care of the Japanese games gives its member back as the game does,
// grown on what it gained there (8000 experience, medium fast: level 20,
// THUNDER WAVE and QUICK ATTACK learned, the new maximum HP), and takes no
// member that knows an HM move; the in-use byte is theirs.
TEST(JapaneseSave, TheDayCareGivesItsMemberBackGrownAndRefusesAnHmMove) {
    Bytes bytes = jp::SoundSave();
    const size_t experience = jp::kDaycareRecord + 14;
    bytes[experience] = 0x00, bytes[experience + 1] = 0x1F, bytes[experience + 2] = 0x40;
    jp::SealMainData(bytes);
    save::SaveDocument d = fixture::Loaded(bytes);
    ASSERT_FALSE(d.MoveMember(MemberSlot::Daycare(), MemberSlot::Party(2)));
    EXPECT_FALSE(d.GetDaycare());
    EXPECT_EQ(d.Bytes()[jp::kDaycareInUse], 0);
    const save::PartyRecord r = d.GetParty().at(2).record;
    EXPECT_EQ(r.level, 20);
    EXPECT_EQ(r.moves, (std::array<uint8_t, 4>{84, 45, 86, 98}));
    EXPECT_EQ(r.pp, (std::array<uint8_t, 4>{30, 40, 20, 30}));
    EXPECT_EQ(r.maxHp, 44);
    EXPECT_EQ(r.currentHp, 44);

    save::Member cutter = d.GetParty().at(0);
    cutter.record.moves[1] = 15;  // CUT
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(0), cutter));
    EXPECT_EQ(d.MoveMember(MemberSlot::Party(0), MemberSlot::Daycare()),
              (save::Refusal{"party.1.moves.2", "CUT", 0, 0, save::Reason::DaycareRefusesHm}));
    ASSERT_FALSE(d.MoveMember(MemberSlot::Party(0), MemberSlot::Daycare(), save::HmDeposit::Made));
    EXPECT_EQ(d.Bytes()[jp::kDaycareInUse], 1);
    EXPECT_EQ(d.Bytes()[jp::kDaycareRecord], 0x99);
}

// A Japanese name is at most 5 characters: its end mark lies in its 6 bytes.
TEST(JapaneseSave, NamesMustFitTheSixByteSlot) {
    const Bytes loaded = jp::SoundSave();
    save::SaveDocument d = fixture::Loaded(loaded);
    save::Member m = d.GetParty()[0];
    m.nickname = JapaneseSlot({0x9B, 0x8B, 0x06, 0x0F, 0x97, 0x9B});  // six kana, no end mark among them
    const save::EditVerdict refused = d.EditMember(MemberSlot::Party(0), m);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->field, "party.1.nickname");
    EXPECT_EQ(refused->value, save::NameText(m.nickname));
    EXPECT_EQ(std::tie(refused->least, refused->most, refused->reason), std::tuple(1u, 5u, save::Reason::NameLength));
    save::Trainer t = d.GetTrainer();
    t.rival = JapaneseSlot({0x8B, 0x08, 0xA6, 0x8B, 0x08, 0xA6});
    const save::EditVerdict rival = d.SetTrainer(t);
    ASSERT_TRUE(rival);
    EXPECT_EQ(std::tie(rival->field, rival->most), std::tuple("trainer.rival", 5u));
    EXPECT_EQ(ImageOf(d), loaded);

    // Five kana and the end mark go into the slot's 6 bytes, and not a byte past them.
    m.nickname = JapaneseSlot(jp::kPikachu);
    ASSERT_FALSE(d.EditMember(MemberSlot::Party(0), m));
    EXPECT_EQ(OffsetsChanged(loaded, ImageOf(d)),
              (std::vector<size_t>{jp::kPartyNicknames, jp::kPartyNicknames + 1, jp::kPartyNicknames + 2,
                                   jp::kPartyNicknames + 3, jp::kPartyNicknames + 4}));
}

// Findings of a Japanese save by its own layout: its checksum, its names of 6
// bytes, its 8 boxes of 30; its bank byte, which nothing reads, never.
TEST(JapaneseSave, FindingsJudgeItByItsOwnLayout) {
    struct Case {
        const char* name;
        void (*damage)(Bytes&);
        std::vector<std::string> where;
    } cases[] = {
        {"a bank byte of any value", [](Bytes& b) { b[jp::kBankBytes[0]] ^= 0xFF, b[jp::kBankBytes[1]] ^= 0x0F; }, {}},
        {"the main checksum", [](Bytes& b) { b[jp::kChecksumByte] ^= 0x01; }, {"checksum.main"}},
        {"a nickname without its end mark in 6 bytes",
         [](Bytes& b) { b[jp::BoxSlot(7) + jp::kBoxNicknames + 5] = 0x80; }, {"boxes.8.1.nickname"}},
        {"a player's name without it", [](Bytes& b) { b[jp::kPlayerName + 3] = b[jp::kPlayerName + 4] = b[jp::kPlayerName + 5] = 0x80; },
         {"trainer.name"}},
        {"box 9", [](Bytes& b) { b[jp::kCurrentBox] = 0x88; }, {"boxes.current"}},
        {"a box of 31", [](Bytes& b) { b[jp::BoxSlot(7)] = 31; }, {"boxes.8"}},
        {"the current box's bank slot filled", [](Bytes& b) { b[jp::BoxSlot(0)] = 1, b[jp::BoxSlot(0) + 2] = 0xFF; },
         {"boxes.1"}},
    };
    for (const Case& c : cases) {
        Bytes bytes = jp::SoundSave();
        c.damage(bytes);
        if (c.where != std::vector<std::string>{"checksum.main"}) jp::SealMainData(bytes);
        EXPECT_EQ(FoundAt(save::FindingsOf(bytes, save::kJapanese, save::Edition::RedBlue)), c.where) << c.name;
    }
}

// Yellow's block, Pikachu's bytes in it and the starter byte lie 10 bytes
// earlier than in the international games.
TEST(JapaneseSave, YellowsPikachuIsReadAndWrittenWhereJapaneseYellowKeepsIt) {
    const Bytes loaded = jp::SoundYellowSave();
    save::SaveDocument d = fixture::Loaded(loaded);
    EXPECT_EQ(d.GameEdition(), save::Edition::Yellow);
    EXPECT_EQ(d.GetPikachu(), (save::Pikachu{90, 128}));
    EXPECT_EQ(save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition()), std::vector<save::Finding>{})
        << "PIKACHU of サトシ's name and ID is the starter";
    ASSERT_FALSE(d.SetPikachu({200, 100}));
    const Bytes written = d.AsWritten();
    EXPECT_EQ(OffsetsChanged(loaded, written), (std::vector<size_t>{jp::kPikachuHappiness, jp::kPikachuMood, jp::kChecksumByte}));
    EXPECT_EQ(written[jp::kPikachuHappiness], 200);
    EXPECT_EQ(written[jp::kChecksumByte], jp::Complement(written, jp::kChecksumFirst, jp::kChecksumLast));
}

TEST(JapaneseSave, TheHallOfFameIsClearedToZeroAsANewGameHasIt) {
    save::SaveDocument d = fixture::Loaded(jp::SoundSave());
    d.ClearHallOfFame();
    EXPECT_TRUE(d.TouchedRegions().Has(save::Region::HallOfFame));
    const Bytes cleared = ImageOf(d);
    EXPECT_TRUE(std::all_of(cleared.begin() + jp::kHallOfFame, cleared.begin() + jp::kHallOfFame + 50 * 0x60,
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(cleared[jp::kHallOfFameCount], 0);
    d.ForgetTouched();
    d.ClearHallOfFame();
    EXPECT_FALSE(d.TouchedRegions().Has(save::Region::HallOfFame)) << "a clear Hall of Fame is cleared by nothing";
}

// A front end that knows the international layout alone never holds a
// Japanese save: neither by a load nor by bytes put back.
TEST(JapaneseSave, ADocumentOfTheInternationalLayoutAloneNeverTakesOne) {
    save::SaveDocument d;
    EXPECT_EQ(d.LoadBytes(jp::SoundSave(), "", save::LayoutsTaken::InternationalOnly).verdict,
              save::LoadVerdict::JapaneseSave);
    EXPECT_FALSE(d.IsLoaded());

    const Bytes international = fixture::SoundSave();
    ASSERT_EQ(d.LoadBytes(international, "", save::LayoutsTaken::InternationalOnly).layout, &save::kInternational);
    EXPECT_FALSE(d.Restore(jp::SoundSave()));
    EXPECT_EQ(ImageOf(d), international);

    save::SaveDocument every = fixture::Loaded(international);
    EXPECT_TRUE(every.Restore(jp::SoundSave()));
    EXPECT_EQ(every.Layout().kind, save::LayoutKind::Japanese) << "the bytes put back bring their layout";
}

}  // namespace
