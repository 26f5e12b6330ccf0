#pragma once
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "save/KeyTable.h"

// The export's keys of the document and of each region, besides the
// trainer's fields (TrainerFields.h) and a member's (MemberFields.h): the one
// list that the JSON both ways, the checks, the findings, the terminal
// program and Quorvane PC name them by, so that a region renamed or taken
// away fails the build, not a run.
namespace save {

enum class DocumentKey : uint8_t {
    Format,
    Game,
    Language,
    Trainer,
    Pokedex,
    Owned,
    Seen,
    Party,
    Boxes,
    CurrentBox,
    BoxesFormatted,
    BoxList,
    Bag,
    PcItems,
    Daycare,
    HallOfFame,
    Pikachu,
    Happiness,
    Mood,
    Checksum,
    MainChecksum,
};

struct DocumentKeyRow {
    DocumentKey key;
    std::string_view text;
    bool exported = true;  // else only the findings name it
};

// In the export's order; a key within another follows it.
inline constexpr DocumentKeyRow kDocumentKeys[] = {
    {DocumentKey::Format,         "format"},
    {DocumentKey::Game,           "game"},
    {DocumentKey::Language,       "language"},
    {DocumentKey::Trainer,        "trainer"},
    {DocumentKey::Pokedex,        "pokedex"},
    {DocumentKey::Owned,          "pokedex.owned"},
    {DocumentKey::Seen,           "pokedex.seen"},
    {DocumentKey::Party,          "party"},
    {DocumentKey::Boxes,          "boxes"},
    {DocumentKey::CurrentBox,     "boxes.current"},
    {DocumentKey::BoxesFormatted, "boxes.formatted"},
    {DocumentKey::BoxList,        "boxes.list"},
    {DocumentKey::Bag,            "bag"},
    {DocumentKey::PcItems,        "pc_items"},
    {DocumentKey::Daycare,        "daycare"},
    {DocumentKey::HallOfFame,     "hall_of_fame"},
    {DocumentKey::Pikachu,        "pikachu"},
    {DocumentKey::Happiness,      "pikachu.happiness"},
    {DocumentKey::Mood,           "pikachu.mood"},
    {DocumentKey::Checksum,       "checksum",      false},
    {DocumentKey::MainChecksum,   "checksum.main", false},
};

// The table lists the keys in the enum's order, so a key's row is found by
// its value.
static_assert(RowsInEnumOrder(kDocumentKeys, &DocumentKeyRow::key));

// "boxes.current".
constexpr std::string_view KeyOf(DocumentKey key) { return kDocumentKeys[size_t(key)].text; }

// The same key as a refusal or a finding holds it.
inline std::string FieldKey(DocumentKey key) { return std::string(KeyOf(key)); }

// The key's last part, the name within its object: "current", "bag".
constexpr std::string_view LeafOf(DocumentKey key) { return LeafOfKey(KeyOf(key)); }

// The key text names exactly, if the table holds it.
constexpr std::optional<DocumentKey> DocumentKeyOf(std::string_view text) {
    return ValueOfKey(kDocumentKeys, &DocumentKeyRow::key, &DocumentKeyRow::text, text);
}

// The fields of an entry of an item list ("bag.3").
enum class ItemField : uint8_t { Item, Count };

constexpr std::string_view KeyOf(ItemField field) {
    switch (field) {
        case ItemField::Item: return "item";
        case ItemField::Count: return "count";
    }
    return {};
}

// The checksum of a bank of boxes ("checksum.bank2", bank 0-based from the
// second) and of one box ("checksum.box3", box 0-based).
inline std::string BankChecksumKey(size_t bank) { return FieldKey(DocumentKey::Checksum) + ".bank" + std::to_string(bank + 2); }
inline std::string BoxChecksumKey(size_t box) { return FieldKey(DocumentKey::Checksum) + ".box" + std::to_string(box + 1); }

}  // namespace save
