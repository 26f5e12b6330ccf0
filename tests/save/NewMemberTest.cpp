/*
 * Tests NewMember, which builds a party member from a species byte, a level, an edition, a
 * language and a trainer, and returns nothing for a byte that is no species or a level outside 1
 * to 100. The result holds the party record (experience, stats, types, catch rate, moves with PP,
 * DVs and stat experience) together with nickname and OT name slots. An optional NewMemberGrowth
 * supplies DVs and stat experience, which are otherwise zero; RandomDvs draws DVs from a given
 * generator. The results are checked against CheckMember and against the experience curve.
 */
#include "save/NewMember.h"

#include <gtest/gtest.h>
#include <set>

#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/MemberRules.h"

namespace {

// Internal species bytes as the record stores them.
constexpr uint8_t kPikachu = 0x54, kNidoranF = 0x0F, kKadabra = 0x26, kDragonite = 0x42, kChansey = 0x28;
constexpr uint8_t kElectric = 0x17;
constexpr game::Language kEnglish = game::Language::English;

// ASH as a preset name leaves the next preset's letters after its end mark.
save::Trainer Ash() {
    save::Trainer t;
    // Eleven bytes: ASH, an end mark, then another name's letters, which NewMember must copy
    // unchanged into otName.
    t.name = {0x80, 0x92, 0x87, 0x50, 0x89, 0x80, 0x82, 0x8A, 0x50, 0x89, 0x80};
    t.id = 4660;
    return t;
}

TEST(NewMember, IsWhatTheGameMakesOfASpeciesAndALevel) {
    const auto made = save::NewMember(kPikachu, 50, save::Edition::RedBlue, kEnglish, Ash());
    ASSERT_TRUE(made);
    const save::PartyRecord& r = made->record;
    EXPECT_EQ(made->listedSpecies, kPikachu);
    EXPECT_EQ(r.species, kPikachu);
    EXPECT_EQ(r.level, 50);
    EXPECT_EQ(r.boxLevel, 0);
    // Medium fast experience is the level cubed: 50³ = 125000.
    EXPECT_EQ(r.experience, 125000u);  // medium fast: 50 cubed
    // With DVs and stat experience 0: ((base * 2) * 50 / 100) + 5, and HP + 50 + 10.
    EXPECT_EQ(save::StatsOf(r), (save::StatValues{95, 60, 35, 95, 55}));
    // HP is (35 * 2 * 50 / 100) + 50 + 10 = 95 from base 35, and the member starts at full HP.
    EXPECT_EQ(r.currentHp, 95);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.type1, kElectric);
    EXPECT_EQ(r.type2, kElectric);
    EXPECT_EQ(r.catchRate, 190);
    EXPECT_EQ(r.moves, (std::array<uint8_t, 4>{98, 129, 97, 87}));  // QUICK ATTACK, SWIFT, AGILITY, THUNDER
    EXPECT_EQ(r.pp, (std::array<uint8_t, 4>{30, 20, 30, 10}));
    EXPECT_EQ(r.dvs, save::Dvs{});
    EXPECT_EQ(r.statExp, save::StatValues{});
    EXPECT_EQ(r.otId, 4660);
    EXPECT_EQ(made->otName, Ash().name);  // all 11 bytes, as the game copies them
    // PIKACHU in English codes, then end marks to the eleventh byte.
    const save::NameSlot pikachu = {0x8F, 0x88, 0x8A, 0x80, 0x82, 0x87, 0x94, 0x50, 0x50, 0x50, 0x50};
    EXPECT_EQ(made->nickname, pikachu);
}

TEST(NewMember, TheNicknameIsTheSpeciesNameInTheGamesLetters) {
    // The ♀ sign is written as the game's letter 0xF5.
    const save::NameSlot nidoranF = {0x8D, 0x88, 0x83, 0x8E, 0x91, 0x80, 0x8D, 0xF5, 0x50, 0x50, 0x50};
    EXPECT_EQ(save::NewMember(kNidoranF, 5, save::Edition::RedBlue, kEnglish, Ash())->nickname, nidoranF);
}

// Yellow keeps its own catch-rate byte, so Kadabra has 0x60 there but 100 in Red/Blue.
TEST(NewMember, TheCatchRateByteIsTheEditionsOwn) {
    struct Case {
        uint8_t species;
        save::Edition edition;
        uint8_t catchByte;
    } cases[] = {
        {kDragonite, save::Edition::RedBlue, 45},
        {kDragonite, save::Edition::Yellow, 9},
        {kKadabra, save::Edition::RedBlue, 100},
        {kKadabra, save::Edition::Yellow, 0x60},
        {kPikachu, save::Edition::Yellow, 190},
    };
    for (const Case& c : cases)
        EXPECT_EQ(save::NewMember(c.species, 30, c.edition, kEnglish, Ash())->record.catchRate, c.catchByte) << int(c.species);
}

TEST(NewMember, TakesDvsAndStatExperienceWhenGiven) {
    // The highest DVs, 15, and the highest stat experience, 65535, in every slot.
    const save::NewMemberGrowth most{{15, 15, 15, 15}, {65535, 65535, 65535, 65535, 65535}};
    const auto made = save::NewMember(kChansey, 100, save::Edition::RedBlue, kEnglish, Ash(), most);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->record.maxHp, 703);  // the highest stat any species reaches
    EXPECT_EQ(made->record.currentHp, 703);
    EXPECT_EQ(made->record.dvs, (save::Dvs{15, 15, 15, 15}));
    EXPECT_EQ(made->record.statExp[save::kSpeed], 65535);
}

// Random DVs are each 0..15, every one of those drawn for each of the four
// over many draws, as the game's random bytes give them.
TEST(NewMember, RandomDvsReachEveryValueOfEachDv) {
    // A fixed seed makes the draws repeat from run to run.
    std::mt19937 random(2026);
    std::array<std::set<int>, 4> seen;
    for (int draw = 0; draw < 2000; ++draw) {
        const save::Dvs d = save::RandomDvs(random);
        const int dvs[4] = {d.attack, d.defense, d.speed, d.special};
        for (size_t k = 0; k < 4; ++k) {
            ASSERT_LE(dvs[k], 15);
            seen[k].insert(dvs[k]);
        }
    }
    // All 16 values from 0 to 15 must appear for each of the four DVs.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(seen[k].size(), 16u) << k;
}

// Levels 1 and 2 are the low edges of the experience curve and 100 is its top. Each member made
// must pass CheckMember with no fault, map its experience back to its level, and have a first
// move.
TEST(NewMember, EverySpeciesAtEveryEdgeIsAMemberTheRulesTake) {
    for (const game::Species& s : game::kSpecies)
        for (uint8_t level : {1, 2, 50, 100})
            for (save::Edition edition : {save::Edition::RedBlue, save::Edition::Yellow}) {
                const auto made = save::NewMember(s.internal, level, edition, kEnglish, Ash());
                ASSERT_TRUE(made) << s.name;
                EXPECT_FALSE(save::CheckMember(*made, nullptr, save::MemberPlace::Party, save::kInternational,
                                               [] { return kEnglish; }))
                    << s.name << " " << int(level);
                EXPECT_EQ(save::LevelOfExperience(s.growth, made->record.experience), level) << s.name;
                EXPECT_NE(made->record.moves[0], 0) << s.name;
            }
}

TEST(NewMember, NoneOfWhatIsNoSpeciesOrNoLevel) {
    // 0x00 is no species and 0x1F is a MISSINGNO. byte; levels 0 and 101 fall outside 1 to 100.
    EXPECT_FALSE(save::NewMember(0x00, 5, save::Edition::RedBlue, kEnglish, Ash()));
    EXPECT_FALSE(save::NewMember(0x1F, 5, save::Edition::RedBlue, kEnglish, Ash()));  // a MISSINGNO. byte
    EXPECT_FALSE(save::NewMember(kPikachu, 0, save::Edition::RedBlue, kEnglish, Ash()));
    EXPECT_FALSE(save::NewMember(kPikachu, 101, save::Edition::RedBlue, kEnglish, Ash()));
}

}  // namespace
