// The game's names of every language, written through that language's
// character map, are the bytes its games write; and those bytes read back
// as the names.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/Language.h"
#include "save/GameNameBytes.h"
#include "save/NameLookup.h"
#include "save/NameText.h"

namespace {

using game::Language;

std::vector<uint8_t> BytesOf(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 3) bytes.push_back(uint8_t(std::stoul(std::string(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

struct Table {
    const char* kind;
    Language language;
    std::span<const fixture::NameBytes> rows;
    std::optional<std::string> (*name)(uint8_t, Language);
    size_t field;  // a species' field: its bytes, padded with the end mark; 0 for a name and its end mark
};

// A species' field is 10 bytes in the international games, 5 in the Japanese ones.
const Table kTables[] = {
    {"species", Language::English, fixture::kSpeciesBytesEnglish, save::SpeciesName, 10},
    {"species", Language::French, fixture::kSpeciesBytesFrench, save::SpeciesName, 10},
    {"species", Language::German, fixture::kSpeciesBytesGerman, save::SpeciesName, 10},
    {"species", Language::Spanish, fixture::kSpeciesBytesSpanish, save::SpeciesName, 10},
    {"species", Language::Japanese, fixture::kSpeciesBytesJapanese, save::SpeciesName, 5},
    {"moves", Language::English, fixture::kMovesBytesEnglish, save::MoveName, 0},
    {"moves", Language::French, fixture::kMovesBytesFrench, save::MoveName, 0},
    {"moves", Language::German, fixture::kMovesBytesGerman, save::MoveName, 0},
    {"moves", Language::Spanish, fixture::kMovesBytesSpanish, save::MoveName, 0},
    {"moves", Language::Italian, fixture::kMovesBytesItalian, save::MoveName, 0},
    {"moves", Language::Japanese, fixture::kMovesBytesJapanese, save::MoveName, 0},
    {"items", Language::English, fixture::kItemsBytesEnglish, save::ItemName, 0},
    {"items", Language::French, fixture::kItemsBytesFrench, save::ItemName, 0},
    {"items", Language::German, fixture::kItemsBytesGerman, save::ItemName, 0},
    {"items", Language::Spanish, fixture::kItemsBytesSpanish, save::ItemName, 0},
    {"items", Language::Italian, fixture::kItemsBytesItalian, save::ItemName, 0},
    {"items", Language::Japanese, fixture::kItemsBytesJapanese, save::ItemName, 0},
    {"types", Language::English, fixture::kTypesBytesEnglish, save::TypeName, 0},
    {"types", Language::French, fixture::kTypesBytesFrench, save::TypeName, 0},
    {"types", Language::German, fixture::kTypesBytesGerman, save::TypeName, 0},
    {"types", Language::Spanish, fixture::kTypesBytesSpanish, save::TypeName, 0},
    {"types", Language::Italian, fixture::kTypesBytesItalian, save::TypeName, 0},
    {"types", Language::Japanese, fixture::kTypesBytesJapanese, save::TypeName, 0},
};

// Two items share their name with a later one, which bears it alone.
constexpr uint8_t kUnnamedItems[] = {0x07, 0x32};

// The one name of the tables that holds a tile of two characters, as a name
// of the save shows it: as a token.
std::string AsShown(const std::string& name) { return name == "OAK's PARCEL" ? "OAK<'s> PARCEL" : name; }

TEST(GameNamesBytes, EveryNameIsWrittenAsItsGamesWriteIt) {
    for (const Table& t : kTables) {
        const game::CharacterSet set = game::CharacterSetOf(t.language);
        for (const fixture::NameBytes& row : t.rows) {
            const std::string where = std::string(t.kind) + " " + std::string(game::CodeOf(t.language)) + " " + std::to_string(row.id);
            const std::vector<uint8_t> expected = BytesOf(row.bytes);
            const std::optional<std::string> name = t.name(row.id, t.language);
            if (!name) {
                EXPECT_NE(std::find(std::begin(kUnnamedItems), std::end(kUnnamedItems), row.id), std::end(kUnnamedItems)) << where;
                continue;
            }
            const save::NameCodes written = save::CodesOfText(*name, set, save::Spelling::Game);
            ASSERT_EQ(written.refused, "") << where;
            std::vector<uint8_t> bytes = written.codes;
            bytes.resize(t.field ? t.field : bytes.size() + 1, 0x50);
            EXPECT_EQ(bytes, expected) << where << " " << *name;
        }
    }
}

TEST(GameNamesBytes, EveryNameReadsBackFromItsBytesAndTheBytesFromTheText) {
    for (const Table& t : kTables) {
        const game::CharacterSet set = game::CharacterSetOf(t.language);
        for (const fixture::NameBytes& row : t.rows) {
            const std::string where = std::string(t.kind) + " " + std::string(game::CodeOf(t.language)) + " " + std::to_string(row.id);
            const std::vector<uint8_t> bytes = BytesOf(row.bytes);
            const std::string shown = save::NameText(bytes, set);
            if (const std::optional<std::string> name = t.name(row.id, t.language)) {
                EXPECT_EQ(shown, AsShown(*name)) << where;
            }
            const std::vector<uint8_t> name(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0x50));
            EXPECT_EQ(save::CodesOfText(shown, set).codes, name) << where << " " << shown;
        }
    }
}

// The two items without a name of their own: the same bytes as the item
// that bears their name, in every language.
TEST(GameNamesBytes, AnUnnamedItemHasTheBytesOfTheItemThatBearsItsName) {
    for (const Table& t : kTables) {
        if (std::string(t.kind) != "items") continue;
        const auto bytesOf = [&](uint8_t id) {
            return std::find_if(t.rows.begin(), t.rows.end(), [&](const fixture::NameBytes& r) { return r.id == id; })->bytes;
        };
        EXPECT_STREQ(bytesOf(0x07), bytesOf(0x2C)) << game::CodeOf(t.language);
        EXPECT_STREQ(bytesOf(0x32), bytesOf(0x4F)) << game::CodeOf(t.language);
    }
}

}  // namespace
