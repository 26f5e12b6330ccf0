#include "save/SaveFindings.h"

#include <algorithm>
#include <string>

#include "game/ItemTable.h"
#include "game/SpeciesIndex.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "save/Bcd.h"
#include "save/Daycare.h"
#include "save/ExperienceCurve.h"
#include "save/GameText.h"
#include "save/ItemList.h"
#include "save/MemberRules.h"
#include "save/MoveSlots.h"
#include "save/PcBoxes.h"
#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"
#include "save/StatFormula.h"
#include "save/Trainer.h"

namespace save {

namespace {

std::string Number(uint32_t n) { return std::to_string(n); }

std::string Hex(uint32_t n, int digits = 2) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string text = "0x";
    for (int d = digits - 1; d >= 0; --d) text += kDigits[(n >> (4 * d)) & 0xF];
    return text;
}

class Findings {
public:
    void Problem(std::string where, std::string what, std::string gameDoes) {
        list_.push_back({std::move(where), std::move(what), std::move(gameDoes), false});
    }
    void Information(std::string where, std::string what, std::string gameDoes) {
        list_.push_back({std::move(where), std::move(what), std::move(gameDoes), true});
    }
    std::vector<Finding> Take() { return std::move(list_); }

private:
    std::vector<Finding> list_;
};

void CheckChecksums(std::span<const uint8_t> image, Findings& f) {
    if (image[kChecksumByte] != SaveChecksum(image.data()))
        f.Problem("checksum.main", "stored " + Hex(image[kChecksumByte]) + " but the data sums to " +
                                       Hex(SaveChecksum(image.data())),
                  "the game says \"The file data is destroyed!\" and offers no CONTINUE");
    // The game writes the box checksums but never reads them; they matter to
    // other software that reads the save, and only once the banks are the game's.
    if (!HasChangedBoxes(image)) return;
    for (uint8_t bank = 0; bank < 2; ++bank) {
        if (!HasBank(image, bank)) continue;
        if (image[BankChecksumAt(bank)] != BankChecksum(image, bank))
            f.Problem("checksum.bank" + Number(bank + 2), "stored " + Hex(image[BankChecksumAt(bank)]) +
                                                              " but the boxes sum to " + Hex(BankChecksum(image, bank)),
                      "the game ignores it; software that reads the boxes may take them as damaged");
        for (uint8_t k = 0; k < kBoxesPerBank; ++k) {
            const uint8_t box = uint8_t(bank * kBoxesPerBank + k);
            if (image[BoxChecksumAt(box)] != BoxChecksum(image, box))
                f.Problem("checksum.box" + Number(box + 1), "stored " + Hex(image[BoxChecksumAt(box)]) +
                                                                " but the box sums to " + Hex(BoxChecksum(image, box)),
                          "the game ignores it; software that reads the boxes may take the box as damaged");
        }
    }
}

// where and what names the slot are joined only for a finding: every member
// of every box has two names to look at.
void CheckName(const NameSlot& slot, const std::string& where, const char* name, Findings& f) {
    if (!IsSoundName(slot))
        f.Problem(where + name, "no end mark after 1 to 10 characters", "the game prints on into the bytes after the name");
}

void CheckTrainer(std::span<const uint8_t> image, Findings& f) {
    const Trainer t = ReadTrainer(image);
    if (std::find(t.name.begin(), t.name.end(), kNameTerminator) == t.name.end())
        f.Problem("trainer.name", "no end mark in the player's name", "the game sees no save at all (no CONTINUE)");
    else CheckName(t.name, "trainer", ".name", f);
    CheckName(t.rival, "trainer", ".rival", f);
    if (!BcdValue(t.money))
        f.Problem("trainer.money", "not decimal digits (" + Hex(t.money[0] << 16 | t.money[1] << 8 | t.money[2], 6) + ")",
                  "the game prints wrong digits and miscounts money");
    if (!BcdValue(t.coins))
        f.Problem("trainer.coins", "not decimal digits (" + Hex(t.coins[0] << 8 | t.coins[1], 4) + ")",
                  "the game prints wrong digits and miscounts coins");
    const PlayTime& p = t.playTime;
    if (p.minutes > 59 || p.seconds > 59 || p.frames > 59)
        f.Problem("trainer.play_time", "minutes, seconds or frames above 59",
                  "the clock counts on to 255 and wraps to 0 before it carries");
}

void CheckItems(std::span<const uint8_t> image, ItemStore store, const std::string& where, Findings& f) {
    const ItemList list = ReadItems(image, store);
    if (list.count > list.pairs.size()) {
        f.Problem(where, Number(list.count) + " entries, more than the " + Number(uint32_t(list.pairs.size())) + " it holds",
                  "the game believes there is room and writes past the list");
        return;
    }
    if (list.EndMark() != kListEnd)
        f.Problem(where, "no end mark after the last entry", "the game lists what follows as items");
    const std::vector<ItemStack> stacks = list.Stacks();
    for (size_t i = 0; i < stacks.size(); ++i) {
        const std::string entry = where + "." + Number(uint32_t(i + 1));
        if (!game::ItemOfId(stacks[i].item))
            f.Problem(entry, "item " + Hex(stacks[i].item) + " is no item of the games", "the game shows garbage");
        if (stacks[i].quantity < 1 || stacks[i].quantity > kMaxItemQuantity)
            f.Problem(entry, "quantity " + Number(stacks[i].quantity) + " outside 1 to 99",
                      "the game never keeps such an entry and prints it wrong");
    }
}

// The findings of one member; level and stats only where the party keeps them.
void CheckMember(const Member& m, MemberPlace place, const std::string& where, Findings& f) {
    const PartyRecord& r = m.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    if (dex == 0) {
        f.Problem(where, "species byte " + Hex(r.species) + " is no species", "the game reads garbage data for it");
        return;
    }
    const game::Species& species = game::kSpecies[dex - 1];
    const uint32_t most = LeastExperienceOfLevel(species.growth, kMaxLevel);
    if (r.experience > most)
        f.Problem(where, "experience " + Number(r.experience) + " above level 100's " + Number(most),
                  "the game computes a level above 100 on withdrawal, and freezes for the largest values");
    if (place == MemberPlace::Party) {
        const uint8_t byExperience = LevelOfExperience(species.growth, r.experience);
        if (r.level != byExperience)
            f.Problem(where, "level " + Number(r.level) + " but experience " + Number(r.experience) + " gives level " +
                                 Number(byExperience),
                      "the game sets level " + Number(byExperience) + " at its next experience gain");
        if (r.defense < 4 || r.special < 4)
            f.Problem(where, "Defense or Special below 4", "the game can freeze dividing by it in battle");
        if (r.level >= 1 && r.level <= kMaxLevel) {
            const StatValues formula = StatsByFormula(dex, r.dvs, r.statExp, r.level);
            if (StatsOf(r) != formula)
                f.Information(where, "stats are not what the formula gives for level " + Number(r.level),
                              "the game keeps them until the next level up, vitamin or evolution");
        }
    }
    for (size_t k = 0; k < r.moves.size(); ++k) {
        if (r.moves[k] == 0) {
            if (std::any_of(r.moves.begin() + long(k), r.moves.end(), [](uint8_t move) { return move != 0; })) {
                f.Problem(where, "a move after an empty slot", "the game cannot choose it in battle");
                break;
            }
            continue;
        }
        if (r.moves[k] > std::size(game::kMoves)) {
            f.Problem(where, "move " + Number(r.moves[k]) + " is no move of the games", "the game reads garbage for it");
            continue;
        }
        const uint8_t ups = PpUps(r.pp[k]);
        if (PpLeft(r.pp[k]) > MaxPp(r.moves[k], ups))
            f.Problem(where, "move " + Number(uint32_t(k + 1)) + " has " + Number(PpLeft(r.pp[k])) + " PP, more than its " +
                                 Number(MaxPp(r.moves[k], ups)),
                      "the game keeps the extra PP until they are spent or restored");
    }
    CheckName(m.nickname, where, ".nickname", f);
    CheckName(m.otName, where, ".ot_name", f);
}

// block is a party or box block of shape.
void CheckMemberList(std::span<const uint8_t> block, MemberListShape shape, MemberPlace place,
                     const std::string& where, Findings& f) {
    const uint8_t count = block[0];
    if (count > shape.capacity) {
        f.Problem(where, Number(count) + " members, more than the " + Number(shape.capacity) + " it holds",
                  "the game believes there is room and writes past the list");
        return;
    }
    if (block[1 + count] != kListEnd)
        f.Problem(where, "no end mark after the species list", "the game's menus run on into the records");
    const std::vector<Member> members = ReadListedMembers(block, shape);
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string slot = where + "." + Number(uint32_t(i + 1));
        if (members[i].listedSpecies != members[i].record.species)
            f.Problem(slot, "the species list says " + Hex(members[i].listedSpecies) + " but the record " +
                                Hex(members[i].record.species),
                      "menus and names follow the list, battles the record");
        CheckMember(members[i], place, slot, f);
    }
}

// A bank slot that holds a box's list rather than an empty slot or what a
// cleared cartridge holds (0xFF throughout).
bool LooksLikeABox(std::span<const uint8_t> block) {
    return block[0] >= 1 && block[0] <= kBoxCapacity && block[1 + block[0]] == kListEnd;
}

void CheckBoxes(std::span<const uint8_t> image, Findings& f) {
    const uint8_t current = CurrentBox(image);
    if (current >= kBoxCount) {
        f.Problem("boxes.current", "box number " + Number(current) + " above 11",
                  "the game corrupts memory at the next box change");
        return;
    }
    for (uint8_t box = 0; box < kBoxCount; ++box) {
        if (!BoxBlockAt(image, box)) continue;
        const std::string where = "boxes." + Number(box + 1u);
        const auto block = image.subspan(*BoxBlockAt(image, box), kBoxSize);
        if (BoxIsLive(image, box)) {
            CheckMemberList(block, kBoxShape, MemberPlace::Box, where, f);
        } else if (LooksLikeABox(block)) {
            f.Problem(where, "holds members, but the game has never formatted the boxes",
                      "the game wipes it at the player's first box change");
        }
    }
    if (HasChangedBoxes(image) && BoxBlockAt(image, current) && HasBank(image, BankOfBox(current)) &&
        image[BoxSlotAt(current)] != 0)
        f.Problem("boxes." + Number(current + 1u), "its bank slot is not empty while it is the current box",
                  "the game ignores the slot and overwrites it at the next box change");
}

}  // namespace

std::vector<Finding> FindingsOf(std::span<const uint8_t> image) {
    Findings f;
    CheckChecksums(image, f);
    CheckTrainer(image, f);
    CheckItems(image, ItemStore::Bag, "bag", f);
    CheckItems(image, ItemStore::PcItems, "pc_items", f);
    CheckMemberList(image.subspan(kPartyCountOffset, kPartyBlockSize), kPartyShape, MemberPlace::Party, "party", f);
    if (const Daycare d = ReadDaycare(image); d.inUse != 0) CheckMember(d.member, MemberPlace::Daycare, "daycare", f);
    CheckBoxes(image, f);
    return f.Take();
}

bool GameAcceptsAsIs(const std::vector<Finding>& findings) {
    return std::all_of(findings.begin(), findings.end(), [](const Finding& f) { return f.information; });
}

}  // namespace save
