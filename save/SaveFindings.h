#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "save/Edition.h"
#include "save/Region.h"
#include "save/SaveLayout.h"

// What the game would reject, misread or undo in a save, found by reading
// it as the game does: as data, for each front end to word.
namespace save {

// What was found; the values each kind carries are named beside it.
enum class FindingKind : uint8_t {
    MainChecksum,            // stored, computed: the game refuses the save
    BankChecksum,            // stored, computed
    BoxChecksum,             // stored, computed
    NoEndInPlayerName,       // the game sees no save at all
    NoEndInName,             // a nickname, OT name or the rival's name
    MoneyNotDecimal,         // the stored bytes
    CoinsNotDecimal,         // the stored bytes
    PlayTimeBeyond59,        // minutes, seconds, frames
    ListOverCapacity,        // count, capacity
    NoEndAfterItems,
    NoEndAfterSpecies,
    NoSuchItem,              // item byte
    QuantityOutOfRange,      // quantity, least, most
    NoSuchSpecies,           // species byte
    ExperienceBeyondLevel100,  // experience, the most
    LevelNotOfExperience,    // level, experience, the level it gives
    StatBelowLeast,          // value, least (Defense or Special)
    StatsNotOfFormula,       // level (information)
    HpAboveMost,             // HP, the most
    MoveAfterEmptySlot,
    NoSuchMove,              // move byte
    PpAboveMost,             // move slot 1..4, PP, the most
    MoveKnownTwice,          // move, the slot 1..4 that knows it first, the slot that repeats it (information)
    SpeciesListDiffers,      // the list's species byte, the record's
    CurrentBoxBroken,        // the box number stored
    UnformattedBoxHolds,     // members the game wipes at the first box change
    CurrentBoxSlotFilled,    // the current box's bank slot holds a list
    NoStarterPikachu,        // Yellow: no party PIKACHU of the trainer's (information)
    ObeysNot,                // level, the level its badges make it obey to (information)
    TypesNotOfSpecies,       // stored type 1, type 2; the species' type 1, type 2
    LettersNotTyped,         // a name's letters its game's naming screen does not type (information;
                             // save/DocumentFindings.h: LettersOf)
};

struct Finding {
    std::string where;  // the export's key: "checksum.main", "party.3", "boxes.2.5", "trainer.money"
    FindingKind kind;
    std::array<uint32_t, 4> values{};

    bool operator==(const Finding&) const = default;
};

// Information only: nothing the game rejects or undoes by itself (stats
// that the formula does not give, which a player may want as they are; a
// letter the game shows and keeps, which its players could not have typed).
bool IsInformation(FindingKind kind);

// Every finding of the regions in only in a loaded save of layout and
// edition, in the order of the save's regions: checksums, trainer, items,
// party, Day Care, boxes. The main checksum is always looked at; in a layout
// whose banks the game sums box by box, a bank's checksum when only holds
// one of its boxes, and a box's checksum when only holds that box. The
// Japanese games' bank byte counts its own old value and nothing reads it:
// no finding is made of it.
std::vector<Finding> FindingsOf(std::span<const uint8_t> image, const SaveLayout& layout, Edition edition,
                                const Regions& only = Regions::All());

// Whether the game would take the save as it is and undo nothing.
bool GameAcceptsAsIs(const std::vector<Finding>& findings);

}  // namespace save
