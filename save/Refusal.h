#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Why an edit of the save was refused, as data: each front end says it in
// its own words and language.
namespace save {

// What the field allows. Each reason names whether least and most are set.
enum class Reason : uint8_t {
    OutOfRange,           // least..most
    NoSuchSpecies,        // a species of the games
    NoSuchItem,           // an item of the games
    NoSuchMove,           // a move of the games (0 empties the slot)
    NoSuchType,           // a type of the games
    NameLength,           // least..most characters
    NameCharacter,        // a character the game's names hold (not the end mark); letter names the one refused
    LetterOfLanguageUnsaid,  // a letter the games of the languages a guessed save may be of write alike; letter names it
    NotDecimalDigits,     // least..most, as the game's decimal digits
    DexNumber,            // dex numbers least..most
    StatusCondition,      // healthy, asleep 1 to 7 turns, PSN, BRN, FRZ or PAR
    PpOfEmptySlot,        // 0 PP in a slot without a move
    MovesPacked,          // no move after an empty slot
    MoveKnownAlready,     // a move the member does not know yet (value: the move; least: the slot that knows it, 1..4)
    PartyKeepsOneMember,  // the party's last member cannot leave it
    PartyFull,            // most members
    BoxFull,              // most members
    BoxLacksRoom,         // room for value more members: the box has room for least, it holds most
    PlaceLacksRoom,       // room for value more members: the party or the Day Care (field) has room for least, it holds most
    DaycareFull,          // the Day Care keeps one
    DaycareRefusesHm,     // a member that knows no HM move (value: the HM move it knows)
    SlotEmpty,            // a slot that holds a member
    SlotBeyondList,       // slots least..most
    BoxNumber,            // boxes least..most
    CurrentBoxBroken,     // the save's current box number is none of its layout's boxes
    FileTooShort,         // the file is too short to hold the region
    YellowOnly,           // a save of Pokemon Yellow
    ListTooLong,          // at most most entries
};

struct Refusal {
    std::string field;  // the export's key: "party.2.level", "bag.3", "trainer.money"
    std::string value;  // the value refused, as text: "101", a name, "0x9A"
    uint32_t least = 0;
    uint32_t most = 0;
    Reason reason = Reason::OutOfRange;
    std::string letter{};  // NameCharacter: the first letter of value the game's character set lacks

    bool operator==(const Refusal&) const = default;
};

// An edit's answer: nothing when it was taken whole, else the first value
// refused, with nothing written.
using EditVerdict = std::optional<Refusal>;

}  // namespace save
