#include "save/SaveFindings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/Badges.h"
#include "game/ItemTable.h"
#include "game/SpeciesIndex.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "save/Bcd.h"
#include "save/Daycare.h"
#include "save/DocumentKeys.h"
#include "save/ExperienceCurve.h"
#include "save/GameText.h"
#include "save/ItemList.h"
#include "save/MemberFields.h"
#include "save/MemberList.h"
#include "save/MemberRules.h"
#include "save/MoveSlots.h"
#include "save/NameSlotBytes.h"
#include "save/PcBoxes.h"
#include "save/PlaceKeys.h"
#include "save/SaveChecksum.h"
#include "save/Trainer.h"
#include "save/TrainerBounds.h"
#include "save/TrainerFields.h"

namespace save {

namespace {

using K = FindingKind;

class Findings {
public:
    void Add(std::string where, FindingKind kind, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0) {
        // Room for a few at the first: most saves with any finding hold a
        // few, each growth from one is an allocation and a move of all.
        if (list_.empty()) list_.reserve(8);
        list_.push_back({std::move(where), kind, {a, b, c, d}});
    }
    std::vector<Finding> Take() { return std::move(list_); }

private:
    std::vector<Finding> list_;
};

uint32_t Big(std::span<const uint8_t> bytes) {
    uint32_t n = 0;
    for (uint8_t b : bytes) n = n << 8 | b;
    return n;
}

bool HasABoxOf(const Regions& only, const SaveLayout& layout, uint8_t bank) {
    for (uint8_t k = 0; k < layout.BoxesPerBank(); ++k)
        if (only.Has(BoxRegion(uint8_t(bank * layout.BoxesPerBank() + k)))) return true;
    return false;
}

void CheckChecksums(std::span<const uint8_t> image, const SaveLayout& layout, const Regions& only, Findings& f) {
    const uint8_t main = SaveChecksum(image.data(), layout);
    if (image[layout.checksumByte] != main) f.Add(FieldKey(DocumentKey::MainChecksum), K::MainChecksum, image[layout.checksumByte], main);
    // The game writes the box checksums but never reads them; they matter to
    // other software that reads the save, and only once the banks are the game's.
    // A bank's checksum covers its boxes, each box's its own: they are
    // looked at with the boxes they cover, as they sum thousands of bytes.
    if (layout.bankSums != BankSums::AllBoxesThenEachBox || !HasChangedBoxes(image, layout)) return;
    for (uint8_t bank = 0; bank < kBoxBanks; ++bank) {
        if (!HasBank(image, layout, bank) || !HasABoxOf(only, layout, bank)) continue;
        const BankChecksums sums = ChecksumsOfBank(image, layout, bank);
        const size_t bankAt = layout.BankChecksumAt(bank);
        if (image[bankAt] != sums.bank)
            f.Add(BankChecksumKey(bank), K::BankChecksum, image[bankAt], sums.bank);
        for (uint8_t k = 0; k < layout.BoxesPerBank(); ++k) {
            const uint8_t box = uint8_t(bank * layout.BoxesPerBank() + k);
            const size_t boxAt = layout.BoxChecksumAt(box);
            if (only.Has(BoxRegion(box)) && image[boxAt] != sums.boxes[k])
                f.Add(BoxChecksumKey(box), K::BoxChecksum, image[boxAt], sums.boxes[k]);
        }
    }
}

// where and what names the slot are joined only for a finding: every member
// of every box has two names to look at.
void CheckName(const NameSlot& slot, size_t size, const std::string& where, std::string_view field, Findings& f) {
    if (!IsSoundName(slot, size)) f.Add(where + "." + std::string(field), K::NoEndInName);
}

void CheckTrainer(std::span<const uint8_t> image, const SaveLayout& layout, Findings& f) {
    const Trainer t = ReadTrainer(image, layout);
    const auto nameEnd = t.name.begin() + long(layout.nameSlot);
    if (std::find(t.name.begin(), nameEnd, kNameTerminator) == nameEnd)
        f.Add(std::string(KeyOf(TrainerField::Name)), K::NoEndInPlayerName);
    else CheckName(t.name, layout.nameSlot, std::string(kTrainerKey), LeafOf(TrainerField::Name), f);
    CheckName(t.rival, layout.nameSlot, std::string(kTrainerKey), LeafOf(TrainerField::Rival), f);
    if (!BcdValue(t.money)) f.Add(std::string(KeyOf(TrainerField::Money)), K::MoneyNotDecimal, Big(t.money));
    if (!BcdValue(t.coins)) f.Add(std::string(KeyOf(TrainerField::Coins)), K::CoinsNotDecimal, Big(t.coins));
    const PlayTime& p = t.playTime;
    auto beyond = [](uint8_t value, const TrainerBound& b) { return value > b.most; };
    if (beyond(p.minutes, TrainerBoundOf(TrainerField::Minutes)) ||
        beyond(p.seconds, TrainerBoundOf(TrainerField::Seconds)) ||
        beyond(p.frames, TrainerBoundOf(TrainerField::Frames)))
        f.Add(std::string(KeyOf(TrainerField::PlayTime)), K::PlayTimeBeyond59, p.minutes, p.seconds, p.frames);
}

void CheckItems(std::span<const uint8_t> image, const SaveLayout& layout, ItemStore store, const std::string& where,
                Findings& f) {
    const ItemList list = ReadItems(image, layout, store);
    if (list.count > list.pairs.size()) {
        f.Add(where, K::ListOverCapacity, list.count, uint32_t(list.pairs.size()));
        return;
    }
    if (list.EndMark() != kListEnd) f.Add(where, K::NoEndAfterItems);
    const std::vector<ItemStack> stacks = list.Stacks();
    for (size_t i = 0; i < stacks.size(); ++i) {
        const std::string entry = where + "." + std::to_string(i + 1);
        if (!game::ItemOfId(stacks[i].item)) f.Add(entry, K::NoSuchItem, stacks[i].item);
        if (!IsGameQuantity(stacks[i].quantity))
            f.Add(entry, K::QuantityOutOfRange, stacks[i].quantity, kLeastItemQuantity, kMostItemQuantity);
    }
}

// What the whole save tells about its members: who the trainer is, and up
// to which level the badges make a traded Pokemon obey.
struct Owner {
    NameSlot name;
    uint16_t id;
    uint8_t obeyUpTo;
    size_t nameSlot;  // the layout's
};

// The findings of one member; level and stats only where the party keeps them.
void FindInMember(const Member& m, MemberPlace place, const Owner& owner, const std::string& where, Findings& f) {
    const PartyRecord& r = m.record;
    const uint8_t dex = game::kDexOfInternal[r.species];
    if (dex == 0) {
        f.Add(where, K::NoSuchSpecies, r.species);
        return;
    }
    const game::Species& species = game::kSpecies[dex - 1];
    // The game writes the types from the species when it makes a Pokemon and
    // when it evolves, and battles with the stored bytes in between.
    if (r.type1 != species.type1 || r.type2 != species.type2)
        f.Add(where, K::TypesNotOfSpecies, r.type1, r.type2, species.type1, species.type2);
    const uint32_t most = MostExperience(species.growth);
    if (r.experience > most) f.Add(where, K::ExperienceBeyondLevel100, r.experience, most);
    const uint8_t level = LevelIn(r, place);
    if (place == MemberPlace::Party) {
        const uint8_t byExperience = LevelOfExperience(species.growth, r.experience);
        if (r.level != byExperience) f.Add(where, K::LevelNotOfExperience, r.level, r.experience, byExperience);
        for (const MemberBound& b : {BoundOf(MemberField::Defense), BoundOf(MemberField::Special)})
            if (b.value(r) < b.least) f.Add(where, K::StatBelowLeast, b.value(r), b.least);
        if (const auto formula = FormulaStats(m, place); formula && StatsOf(r) != *formula)
            f.Add(where, K::StatsNotOfFormula, r.level);
    }
    if (const auto mostHp = MostHp(m, place); mostHp && r.currentHp > *mostHp)
        f.Add(where, K::HpAboveMost, r.currentHp, *mostHp);
    // Moves not packed are found once; those after the gap, which the game cannot choose, are not looked at.
    const bool packed = MovesPacked(r.moves);
    for (size_t k = 0; k < r.moves.size(); ++k) {
        if (r.moves[k] == 0) {
            if (!packed) {
                f.Add(where, K::MoveAfterEmptySlot);
                break;
            }
            continue;
        }
        if (r.moves[k] > kLastMove) {
            f.Add(where, K::NoSuchMove, r.moves[k]);
            continue;
        }
        const uint8_t most = MostPpLeft(r.moves[k], r.pp[k]);
        if (PpLeft(r.pp[k]) > most) f.Add(where, K::PpAboveMost, uint32_t(k + 1), PpLeft(r.pp[k]), most);
    }
    // The game teaches no move a member knows, but battles with one known twice as with any.
    std::array<uint8_t, 4> choosable = r.moves;
    std::fill(std::find(choosable.begin(), choosable.end(), 0), choosable.end(), 0);
    for (const RepeatedMove& twice : MovesKnownTwice(choosable))
        if (choosable[twice.again] <= kLastMove)
            f.Add(where, K::MoveKnownTwice, choosable[twice.again], uint32_t(twice.first + 1), uint32_t(twice.again + 1));
    // The game tells a traded Pokemon by its OT ID alone.
    if (r.otId != owner.id && level > owner.obeyUpTo) f.Add(where, K::ObeysNot, level, owner.obeyUpTo);
    CheckName(m.nickname, owner.nameSlot, where, KeyOf(MemberField::Nickname), f);
    CheckName(m.otName, owner.nameSlot, where, KeyOf(MemberField::OtName), f);
}

// block is a party or box block of shape; list is its first slot.
void CheckMemberList(std::span<const uint8_t> block, MemberListShape shape, MemberSlot list, const Owner& owner,
                     Findings& f) {
    const std::string where = ListNameOf(list);
    const uint8_t count = block[0];
    if (count > shape.capacity) {
        f.Add(where, K::ListOverCapacity, count, shape.capacity);
        return;
    }
    if (block[1 + count] != kListEnd) f.Add(where, K::NoEndAfterSpecies);
    // A member at a time, with no list of them allocated: the fuzzers look
    // at a list on nearly every input.
    for (uint8_t i = 0; i < count; ++i) {
        const Member m = ReadMemberAt(block, shape, i);
        list.index = i;
        const std::string slot = NameOf(list);
        if (m.listedSpecies != m.record.species) f.Add(slot, K::SpeciesListDiffers, m.listedSpecies, m.record.species);
        FindInMember(m, list.place, owner, slot, f);
    }
}

// Yellow's starter is the party PIKACHU whose OT ID is the player's and whose
// OT name starts with the first five bytes of the player's name: the game
// looks for it every time, and only it gains happiness.
void CheckStarter(std::span<const uint8_t> image, const SaveLayout& layout, const Owner& owner, Findings& f) {
    constexpr uint8_t kPikachu = 0x54;
    constexpr size_t kComparedBytes = 5;
    if (image[layout.playerStarter] != kPikachu) return;  // not received yet
    for (const Member& m : ReadListedMembers(image.subspan(layout.party, layout.PartySize()), layout.PartyShape()))
        if (m.record.species == kPikachu && m.record.otId == owner.id &&
            std::equal(owner.name.begin(), owner.name.begin() + kComparedBytes, m.otName.begin()))
            return;
    f.Add(ListNameOf(MemberSlot::Party(0)), K::NoStarterPikachu);
}

// A bank slot that holds a box's list rather than an empty slot or what a
// cleared cartridge holds (0xFF throughout).
bool LooksLikeABox(std::span<const uint8_t> block, uint8_t capacity) {
    return block[0] >= 1 && block[0] <= capacity && block[1 + block[0]] == kListEnd;
}

void CheckBoxes(std::span<const uint8_t> image, const SaveLayout& layout, const Owner& owner, const Regions& only,
                Findings& f) {
    const uint8_t current = CurrentBox(image, layout);
    if (current >= layout.boxCount) {
        f.Add(FieldKey(DocumentKey::CurrentBox), K::CurrentBoxBroken, current);
        return;
    }
    for (uint8_t box = 0; box < layout.boxCount; ++box) {
        if (!only.Has(BoxRegion(box))) continue;
        const auto at = BoxBlockAt(image, layout, box);
        if (!at) continue;
        const auto block = image.subspan(*at, layout.BoxSize());
        if (BoxIsLive(image, layout, box)) CheckMemberList(block, layout.BoxShape(), MemberSlot::Box(box, 0), owner, f);
        else if (LooksLikeABox(block, layout.boxCapacity)) f.Add(ListNameOf(MemberSlot::Box(box, 0)), K::UnformattedBoxHolds);
    }
    if (HasChangedBoxes(image, layout) && BoxBlockAt(image, layout, current) &&
        HasBank(image, layout, layout.BankOfBox(current)) && image[layout.BoxSlotAt(current)] != 0)
        f.Add(ListNameOf(MemberSlot::Box(current, 0)), K::CurrentBoxSlotFilled);
}

}  // namespace

bool IsInformation(FindingKind kind) {
    return kind == K::StatsNotOfFormula || kind == K::NoStarterPikachu || kind == K::ObeysNot ||
           kind == K::LettersNotTyped || kind == K::MoveKnownTwice;
}

std::vector<Finding> FindingsOf(std::span<const uint8_t> image, const SaveLayout& layout, Edition edition,
                                const Regions& only) {
    Findings f;
    const Trainer trainer = ReadTrainer(image, layout);
    const Owner owner{trainer.name, trainer.id, game::ObeyUpTo(trainer.badges), layout.nameSlot};
    CheckChecksums(image, layout, only, f);
    if (only.Has(Region::Trainer)) CheckTrainer(image, layout, f);
    if (only.Has(Region::Bag)) CheckItems(image, layout, ItemStore::Bag, FieldKey(DocumentKey::Bag), f);
    if (only.Has(Region::PcItems)) CheckItems(image, layout, ItemStore::PcItems, FieldKey(DocumentKey::PcItems), f);
    if (only.Has(Region::Party)) {
        CheckMemberList(image.subspan(layout.party, layout.PartySize()), layout.PartyShape(), MemberSlot::Party(0), owner,
                        f);
        if (edition == Edition::Yellow) CheckStarter(image, layout, owner, f);
    }
    if (only.Has(Region::Daycare))
        if (const Daycare d = ReadDaycare(image, layout); d.inUse != 0)
            FindInMember(d.member, MemberPlace::Daycare, owner, NameOf(MemberSlot::Daycare()), f);
    CheckBoxes(image, layout, owner, only, f);
    return f.Take();
}

bool GameAcceptsAsIs(const std::vector<Finding>& findings) {
    return std::all_of(findings.begin(), findings.end(), [](const Finding& f) { return IsInformation(f.kind); });
}

}  // namespace save
