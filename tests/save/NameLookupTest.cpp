/*
 * Tests the lookups that turn typed species, move, item and type names into their game bytes, and
 * the lookups that turn bytes back into the game's spelling. The Find functions return a
 * NameMatch: code is the byte when a name matches, and when none does code is zero and nearest
 * holds the closest known name or is empty. The Name functions return an optional spelling that is
 * empty for bytes no entry uses. Matching ignores case, spaces, hyphens, periods, apostrophes and
 * accents, and with a language it takes that game's names as well as the English ones. Round-trip
 * tests walk every table entry to check that each name given leads back to its own byte.
 */
#include "save/NameLookup.h"

#include <gtest/gtest.h>

#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "game/TypeNames.h"

namespace {

// Each case pairs a lookup with text as a person types it and the byte expected. The ♀ and ♂ signs
// can be typed as the letters F and M, so "NIDORAN F" gives 15 and "nidoran m" gives 3.
TEST(NameLookup, FindsNamesAsAPersonTypesThem) {
    struct Case {
        // A function pointer lets one table mix species, move and item lookups, because all three
        // share the one-argument signature.
        save::NameMatch (*find)(std::string_view);
        const char* typed;
        uint8_t code;
    } cases[] = {
        {save::FindSpecies, "pikachu", 0x54},
        {save::FindSpecies, "Nidoran♀", 15},
        {save::FindSpecies, "NIDORAN F", 15},
        {save::FindSpecies, "nidoran m", 3},
        {save::FindSpecies, "Mr.Mime", 42},
        {save::FindMove, "surf", 57},
        {save::FindMove, "Double-Edge", 38},
        {save::FindItem, "poke ball", 0x04},
        {save::FindItem, "POKé BALL", 0x04},
        {save::FindItem, "pp up", 0x4F},
        {save::FindItem, "hm03", 0xC6},
        // Spaces, hyphens, periods and apostrophes are the typist's to choose.
        {save::FindItem, "POKEBALL", 0x04},
        {save::FindItem, "MASTERBALL", 0x01},
        {save::FindItem, "THUNDER STONE", 0x21},
        {save::FindItem, "ss ticket", 0x3F},
        {save::FindSpecies, "MR MIME", 42},
        {save::FindSpecies, "mrmime", 42},
        {save::FindSpecies, "Farfetchd", 64},
        {save::FindSpecies, "nidoranf", 15},
        {save::FindMove, "SOFT-BOILED", 135},
        {save::FindMove, "sand attack", 28},
        {save::FindMove, "double edge", 38},
    };
    // The typed text is streamed into the failure message, so a failing case names itself.
    for (const auto& c : cases) EXPECT_EQ(c.find(c.typed).code, c.code) << c.typed;
}

// Every text here matches nothing, so code is zero and nearest carries the game's spelling of the
// closest name, or is empty. Up to two slips are accepted, as in "charzard" with one letter
// missing from "CHARIZARD". Beyond that, only a shared three-letter start is accepted, as in
// "SQUIRREL" and "SQUIRTLE".
TEST(NameLookup, AMisspeltNameComesWithTheNearestKnownOneWhereOneIsNear) {
    struct Case {
        save::NameMatch (*find)(std::string_view);
        const char* typed;
        const char* nearest;
    } cases[] = {
        {save::FindSpecies, "PIKACHOO", "PIKACHU"},
        {save::FindSpecies, "charzard", "CHARIZARD"},
        {save::FindMove, "SRUF", "SURF"},
        {save::FindMove, "thunderbolt!", "THUNDERBOLT"},
        {save::FindItem, "POTOIN", "POTION"},
        {save::FindItem, "pokebal", "POKé BALL"},
        {save::FindSpecies, "MR MIM", "MR.MIME"},
        // Beyond two slips, only a name that begins alike for three letters.
        {save::FindSpecies, "BULBA", "BULBASAUR"},
        {save::FindSpecies, "SQUIRREL", "SQUIRTLE"},
        {save::FindSpecies, "CHIKORITA", ""},
        {save::FindMove, "ZZZZ", ""},
    };
    for (const auto& c : cases) {
        const save::NameMatch match = c.find(c.typed);
        // Code is expected to be zero for every case here, since none of them is a known name.
        EXPECT_FALSE(match.code) << c.typed;
        EXPECT_EQ(match.nearest, c.nearest) << c.typed;
    }
}

// Two neighbours swapped are one slip: nearer than a name two changes away.
TEST(NameLookup, TwoLettersSwappedAreOneSlip) {
    // "lsit" is one swap from "list" and two changes from "set". The test expects "list", so a
    // swap must count as one slip, not as two substitutions.
    EXPECT_EQ(save::NearestName("lsit", {"set", "list"}), "list");
    // NameDistance counts two neighbouring letters exchanged as 1, where plain edit distance would
    // count 2.
    EXPECT_EQ(save::NameDistance("nmae", "name"), 1u);
    // Distance is measured after the loose normalising: case, spaces and periods drop out, so "Mr.
    // Mime" and "MRMIME" are 0 apart.
    EXPECT_EQ(save::NameDistance("Mr. Mime", "MRMIME"), 0u);
}

// Every name the lookups give is found again as the same byte.
TEST(NameLookup, EveryNameLeadsBackToItsByte) {
    // SpeciesName is dereferenced without a check, so every kSpecies entry must have a name for
    // this loop to run.
    for (const game::Species& s : game::kSpecies)
        EXPECT_EQ(save::FindSpecies(*save::SpeciesName(s.internal)).code, s.internal) << s.name;
    for (const game::Move& m : game::kMoves) EXPECT_EQ(save::FindMove(*save::MoveName(m.number)).code, m.number) << m.name;
    // Only ids for which ItemName gives a name are checked, since the if skips those it leaves
    // empty.
    for (const game::Item& item : game::kItems) {
        if (const auto name = save::ItemName(item.id)) {
            EXPECT_EQ(save::FindItem(*name).code, item.id) << item.name;
        }
    }
}

// Names use the game's own spelling with the ♀ and ♂ signs. They are empty for species byte 0, for
// MISSINGNO. bytes, for moves 0 and 166, and for unused or unassigned item ids.
TEST(NameLookup, NamesAreTheGamesSpellingAndOnlyForWhatExists) {
    EXPECT_EQ(save::SpeciesName(15), "NIDORAN♀");
    EXPECT_EQ(save::SpeciesName(3), "NIDORAN♂");
    EXPECT_EQ(save::SpeciesName(0x54), "PIKACHU");
    EXPECT_FALSE(save::SpeciesName(0x00));
    EXPECT_FALSE(save::SpeciesName(0x1F));  // a MISSINGNO. byte
    EXPECT_EQ(save::MoveName(57), "SURF");
    EXPECT_FALSE(save::MoveName(0));
    EXPECT_FALSE(save::MoveName(166));
    EXPECT_EQ(save::ItemName(0x4F), "PP UP");
    EXPECT_FALSE(save::ItemName(0x32));  // the unused second PP UP
    EXPECT_FALSE(save::ItemName(0x60));
}

// The six languages the per-language round trip below walks.
constexpr game::Language kAllLanguages[] = {game::Language::English, game::Language::French, game::Language::German,
                                            game::Language::Spanish, game::Language::Italian, game::Language::Japanese};

// In a language's game, its own names and the English ones alike, as
// loosely as English names are taken.
TEST(NameLookup, FindsTheNamesOfTheGamesLanguageAndTheEnglishOnes) {
    using game::Language;
    // These are internal species bytes, as the record stores them.
    constexpr uint8_t kCharizard = 0xB4, kPikachu = 0x54;
    struct Case {
        // The two-argument overloads also take the game's language.
        save::NameMatch (*find)(std::string_view, Language);
        Language language;
        const char* typed;
        uint8_t code;
    } cases[] = {
        {save::FindSpecies, Language::German, "GLURAK", kCharizard},
        {save::FindSpecies, Language::German, "charizard", kCharizard},
        {save::FindSpecies, Language::French, "Dracaufeu", kCharizard},
        {save::FindSpecies, Language::French, "NIDORAN F", 15},
        {save::FindSpecies, Language::Spanish, "CHARIZARD", kCharizard},
        {save::FindSpecies, Language::Italian, "PIKACHU", kPikachu},
        {save::FindSpecies, Language::Japanese, "リザードン", kCharizard},
        {save::FindSpecies, Language::Japanese, "ぴかちゅう", kPikachu},
        {save::FindSpecies, Language::Japanese, "ヒ゜カチュウ", kPikachu},
        {save::FindSpecies, Language::Japanese, "ひ\u309Aかちゅう", kPikachu},
        {save::FindSpecies, Language::Japanese, "Pikachu", kPikachu},
        {save::FindMove, Language::German, "Karateschlag", 2},
        {save::FindMove, Language::Spanish, "PUNO COMETA", 4},
        {save::FindMove, Language::Spanish, "doblebofeton", 3},
        {save::FindMove, Language::French, "ecras face", 1},
        {save::FindMove, Language::Italian, "COLPO-KARATE", 2},
        {save::FindMove, Language::Japanese, "カラテチョップ", 2},
        {save::FindItem, Language::German, "MEISTERBALL", 0x01},
        {save::FindItem, Language::German, "pokeball", 0x04},
        {save::FindItem, Language::German, "VM01", 0xC4},
        {save::FindItem, Language::German, "HM01", 0xC4},
        {save::FindItem, Language::French, "CT50", 0xFA},
        {save::FindItem, Language::Italian, "MN05", 0xC8},
        {save::FindItem, Language::Italian, "mappa citta", 0x05},
        {save::FindItem, Language::Spanish, "MO02", 0xC5},
        {save::FindItem, Language::Japanese, "ひでんマシン０１", 0xC4},
        {save::FindItem, Language::Japanese, "わざましん01", 0xC9},
        {save::FindItem, Language::Japanese, "マスターボール", 0x01},
    };
    // Japanese text matches across hiragana and katakana, and with the handakuten typed as a
    // spacing or a combining mark. Spanish and French accents may be left off, as in "PUNO" for
    // "PUñO". Each language's TM and HM prefixes (VM, CT, MN, MO, わざましん) match, and so does the
    // English HM.
    for (const Case& c : cases) EXPECT_EQ(c.find(c.typed, c.language).code, c.code) << c.typed;
    // Only English names without a language.
    EXPECT_FALSE(save::FindSpecies("GLURAK").code);
    // With a language given, the nearest-name hint draws on that language's names too: "GLURAC" is
    // one slip from "GLURAK".
    EXPECT_EQ(save::FindSpecies("GLURAC", Language::German).nearest, "GLURAK");
}

TEST(NameLookup, NamesAreTheSpellingOfTheGamesLanguage) {
    using game::Language;
    EXPECT_EQ(save::SpeciesName(0xB4, Language::German), "GLURAK");
    EXPECT_EQ(save::SpeciesName(0xB4, Language::Spanish), "CHARIZARD");
    EXPECT_EQ(save::SpeciesName(15, Language::Italian), "NIDORAN♀");  // the English names, as far as is known
    EXPECT_EQ(save::SpeciesName(0x54, Language::Japanese), "ピカチュウ");
    EXPECT_FALSE(save::SpeciesName(0x1F, Language::French));
    EXPECT_EQ(save::MoveName(1, Language::French), "ECRAS'FACE");
    EXPECT_EQ(save::MoveName(4, Language::Spanish), "PUñO COMETA");
    EXPECT_EQ(save::ItemName(0xC4, Language::German), "VM01");
    EXPECT_EQ(save::ItemName(0xFA, Language::French), "CT50");
    EXPECT_EQ(save::ItemName(0xC8, Language::Italian), "MN05");
    EXPECT_EQ(save::ItemName(0xC9, Language::Japanese), "わざマシン０１");
    EXPECT_EQ(save::ItemName(0x4F, Language::German), "AP-PLUS");
    EXPECT_FALSE(save::ItemName(0x32, Language::German));
    EXPECT_EQ(save::TypeName(0x07, Language::German), "KÄFER");
    EXPECT_EQ(save::TypeName(0x07, Language::English), "BUG");
    EXPECT_EQ(save::TypeName(0x03, Language::Japanese), "どく　");
    // French has no name for type byte 0x09, so TypeName returns nothing.
    EXPECT_FALSE(save::TypeName(0x09, Language::French));
}

// The round trip above is repeated for each language and now includes types. Names are
// dereferenced unchecked, so every species, move and type needs a name in every language.
TEST(NameLookup, EveryNameOfEveryLanguageLeadsBackToItsByte) {
    for (const game::Language language : kAllLanguages) {
        for (const game::Species& s : game::kSpecies)
            EXPECT_EQ(save::FindSpecies(*save::SpeciesName(s.internal, language), language).code, s.internal) << s.name;
        for (const game::Move& m : game::kMoves)
            EXPECT_EQ(save::FindMove(*save::MoveName(m.number, language), language).code, m.number) << m.name;
        for (const game::Item& item : game::kItems)
            if (const auto name = save::ItemName(item.id, language)) {
                EXPECT_EQ(save::FindItem(*name, language).code, item.id) << *name;
            }
        for (const game::TypeName& t : game::kTypeNames)
            EXPECT_EQ(save::FindType(*save::TypeName(t.code, language), language).code, t.code) << t.name;
    }
    // A type as its game spells it, or in English.
    EXPECT_EQ(save::FindType("kafer", game::Language::German).code, 0x07);
    // A German game also accepts the English type name.
    EXPECT_EQ(save::FindType("BUG", game::Language::German).code, 0x07);
    EXPECT_EQ(save::FindType("ドク", game::Language::Japanese).code, 0x03);
    // Without a language only English names match, so the German spelling finds nothing.
    EXPECT_FALSE(save::FindType("KÄFER").code);
}

}  // namespace
