#include "save/SaveDocument.h"

#include <algorithm>

#include "game/ItemTable.h"
#include "game/SpeciesIndex.h"
#include "game/SpeciesTable.h"
#include "save/Bcd.h"
#include "save/DexFlags.h"
#include "save/ExperienceCurve.h"
#include "save/GameText.h"
#include "save/MemberList.h"
#include "save/MemberRules.h"
#include "save/PcBoxes.h"
#include "save/PcTransfer.h"
#include "save/SaveChecksum.h"
#include "save/SaveStamp.h"

namespace save {

namespace {

std::string Number(uint32_t n) { return std::to_string(n); }

Refusal Absent(const std::string& field, size_t size) {
    return {field, "a file of " + Number(uint32_t(size)) + " bytes", "a file long enough to hold it"};
}

bool Differ(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t first, size_t end) {
    return !std::equal(a.begin() + long(first), a.begin() + long(end), b.begin() + long(first));
}

// Stored bytes as hex digits, high byte first: how a value that is no number shows.
std::string HexOf(std::span<const uint8_t> bytes) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string text = "0x";
    for (uint8_t b : bytes) text += {kDigits[b >> 4], kDigits[b & 15]};
    return text;
}

// A name of the player or the rival: what the naming screen takes.
bool IsTrainerName(const NameSlot& slot) {
    const auto end = std::find(slot.begin(), slot.end(), kNameTerminator);
    return end != slot.end() && end != slot.begin() && end - slot.begin() <= long(kTrainerNameLength);
}

MemberList PartyList(std::span<const uint8_t> image) {
    return ReadMemberList(image.subspan(kPartyCountOffset, kPartyBlockSize), kPartyShape);
}

}  // namespace

std::string NameOf(const MemberSlot& slot) {
    switch (slot.place) {
        case MemberSlot::Place::Party: return "party." + Number(slot.index + 1u);
        case MemberSlot::Place::Box: return "boxes." + Number(slot.box + 1u) + "." + Number(slot.index + 1u);
        case MemberSlot::Place::Daycare: return "daycare";
    }
    return {};
}

SaveDocument::SaveDocument() : own_(new uint8_t[kMaxSaveSize]()), storage_(own_.get(), kMaxSaveSize) {}

SaveDocument::SaveDocument(std::span<uint8_t, kMaxSaveSize> storage) : storage_(storage) {}

LoadCheck SaveDocument::Load(const std::string& path) {
    const file::FileReadResult read = file::ReadBoundedFile(path, kMinSaveSize, kMaxSaveSize);
    LoadCheck check = CheckLoad(read.status, read.bytes);
    if (!TakesImage(check.verdict)) return check;
    LoadBytes(read.bytes, path);
    // A write killed or failed half-way, through this name of the save or
    // another, may have left it torn; its note holds what it held before.
    unfinished_ = file::LastWriteUnfinished(path, read.identity, read.bytes);
    return check;
}

LoadCheck SaveDocument::LoadBytes(std::span<const uint8_t> bytes, const std::string& path) {
    LoadCheck check = CheckLoad(file::FileReadStatus::Ok, bytes);
    if (!TakesImage(check.verdict)) return check;
    std::copy(bytes.begin(), bytes.end(), storage_.begin());
    size_ = bytes.size();
    path_ = path;
    edition_ = EditionOf(Bytes());
    onDisk_.Loaded(bytes);
    unfinished_.reset();
    return check;
}

bool SaveDocument::HasChanges() const {
    const std::span<const uint8_t> seen = onDisk_.LastSeen();
    return !std::equal(seen.begin(), seen.end(), Bytes().begin(), Bytes().end());
}

bool SaveDocument::HasBox(uint8_t box) const { return box < kBoxCount && BoxBlockAt(Bytes(), box).has_value(); }

Trainer SaveDocument::GetTrainer() const { return ReadTrainer(Bytes()); }

EditVerdict SaveDocument::SetTrainer(const Trainer& t) {
    const Trainer before = GetTrainer();
    const std::string nameLengths = "1 to " + Number(kTrainerNameLength) + " characters";
    if (t.name != before.name && !IsTrainerName(t.name))
        return Refusal{"trainer.name", DecodeName(t.name.data()), nameLengths};
    if (t.rival != before.rival && !IsTrainerName(t.rival))
        return Refusal{"trainer.rival", DecodeName(t.rival.data()), nameLengths};
    if (t.money != before.money && !BcdValue(t.money))
        return Refusal{"trainer.money", HexOf(t.money), "0 to 999999 as decimal digits"};
    if (t.coins != before.coins && !BcdValue(t.coins))
        return Refusal{"trainer.coins", HexOf(t.coins), "0 to 9999 as decimal digits"};
    const PlayTime &p = t.playTime, &q = before.playTime;
    if (p.minutes != q.minutes && p.minutes > 59) return Refusal{"trainer.play_time.minutes", Number(p.minutes), "0 to 59"};
    if (p.seconds != q.seconds && p.seconds > 59) return Refusal{"trainer.play_time.seconds", Number(p.seconds), "0 to 59"};
    if (p.frames != q.frames && p.frames > 59) return Refusal{"trainer.play_time.frames", Number(p.frames), "0 to 59"};
    WriteTrainer(Image(), t);
    return std::nullopt;
}

Pokedex SaveDocument::GetPokedex() const { return ReadPokedex(Bytes()); }

EditVerdict SaveDocument::SetPokedex(const Pokedex& p) {
    // The top bit of the last byte is no species; the game keeps it clear.
    constexpr uint8_t kBeyond151 = 0x80;
    const Pokedex before = GetPokedex();
    if ((p.owned.back() ^ before.owned.back()) & kBeyond151)
        return Refusal{"pokedex.owned", "dex 152", "dex numbers 1 to 151"};
    if ((p.seen.back() ^ before.seen.back()) & kBeyond151)
        return Refusal{"pokedex.seen", "dex 152", "dex numbers 1 to 151"};
    WritePokedex(Image(), p);
    return std::nullopt;
}

std::vector<ItemStack> SaveDocument::GetItems(ItemStore store) const { return ReadItems(Bytes(), store).Stacks(); }

EditVerdict SaveDocument::SetItems(ItemStore store, const std::vector<ItemStack>& stacks) {
    const std::string field = store == ItemStore::Bag ? "bag" : "pc_items";
    const ItemList list = ReadItems(Bytes(), store);
    if (stacks.size() > list.pairs.size())
        return Refusal{field, Number(uint32_t(stacks.size())) + " entries",
                       "at most " + Number(uint32_t(list.pairs.size())) + " entries"};
    const std::vector<ItemStack> before = list.Stacks();
    for (size_t i = 0; i < stacks.size(); ++i) {
        // An entry the list already holds is not judged again: players keep
        // glitch items on purpose.
        if (std::find(before.begin(), before.end(), stacks[i]) != before.end()) continue;
        const std::string entry = field + "." + Number(uint32_t(i + 1));
        if (!game::ItemOfId(stacks[i].item)) return Refusal{entry, Number(stacks[i].item), "an item of the games"};
        if (stacks[i].quantity < 1 || stacks[i].quantity > kMaxItemQuantity)
            return Refusal{entry, Number(stacks[i].quantity), "1 to 99"};
    }
    if (stacks == before) return std::nullopt;
    WriteItems(Image(), store, list.With(stacks));
    return std::nullopt;
}

HallOfFame SaveDocument::GetHallOfFame() const { return ReadHallOfFame(Bytes()); }

void SaveDocument::ClearHallOfFame() {
    if (GetHallOfFame() != HallOfFame{}) WriteHallOfFame(Image(), HallOfFame{});
}

std::optional<Pikachu> SaveDocument::GetPikachu() const {
    if (edition_ != Edition::Yellow) return std::nullopt;
    return ReadPikachu(Bytes());
}

EditVerdict SaveDocument::SetPikachu(const Pikachu& p) {
    if (edition_ != Edition::Yellow) return Refusal{"pikachu", "", "a save of Pokemon Yellow"};
    WritePikachu(Image(), p);
    return std::nullopt;
}

std::vector<Member> SaveDocument::GetParty() const {
    return ReadListedMembers(Bytes().subspan(kPartyCountOffset, kPartyBlockSize), kPartyShape);
}

std::optional<std::vector<Member>> SaveDocument::GetBox(uint8_t box) const {
    if (!HasBox(box)) return std::nullopt;
    if (!BoxIsLive(Bytes(), box)) return std::vector<Member>{};
    return ReadListedMembers(Bytes().subspan(*BoxBlockAt(Bytes(), box), kBoxSize), kBoxShape);
}

uint8_t SaveDocument::CurrentBox() const { return save::CurrentBox(Bytes()); }

bool SaveDocument::BoxesFormatted() const { return HasChangedBoxes(Bytes()); }

std::optional<Member> SaveDocument::GetDaycare() const {
    const Daycare d = ReadDaycare(Bytes());
    if (d.inUse == 0) return std::nullopt;
    return d.member;
}

std::optional<Member> SaveDocument::GetMember(const MemberSlot& slot) const {
    switch (slot.place) {
        case MemberSlot::Place::Daycare: return GetDaycare();
        case MemberSlot::Place::Party:
            return ReadListedMember(Bytes().subspan(kPartyCountOffset, kPartyBlockSize), kPartyShape, slot.index);
        case MemberSlot::Place::Box:
            if (!HasBox(slot.box) || !BoxIsLive(Bytes(), slot.box)) return std::nullopt;
            return ReadListedMember(Bytes().subspan(*BoxBlockAt(Bytes(), slot.box), kBoxSize), kBoxShape, slot.index);
    }
    return std::nullopt;
}

EditVerdict SaveDocument::PlaceIsThere(const MemberSlot& slot) const {
    if (slot.place != MemberSlot::Place::Box) return std::nullopt;
    if (slot.box >= kBoxCount) return Refusal{"boxes", Number(slot.box + 1u), "boxes 1 to 12"};
    if (CurrentBox() >= kBoxCount)
        return Refusal{"boxes.current", Number(CurrentBox() + 1u), "boxes 1 to 12 (the game's own box number)"};
    if (!HasBox(slot.box)) return Absent(NameOf(slot), size_);
    // Formatting writes every bank slot.
    if (slot.box != CurrentBox() && !BoxesFormatted() && !(HasBank(Bytes(), 0) && HasBank(Bytes(), 1)))
        return Absent("boxes", size_);
    return std::nullopt;
}

void SaveDocument::WriteList(const MemberSlot& slot, const std::vector<Member>& members) {
    if (slot.place == MemberSlot::Place::Party) {
        const auto block = Image().subspan(kPartyCountOffset, kPartyBlockSize);
        WriteMemberList(block, PartyList(Bytes()).With(members));
        return;
    }
    if (slot.box != CurrentBox() && !BoxesFormatted()) FormatBoxes(Image());
    WriteBox(Image(), slot.box, ReadBox(Bytes(), slot.box).With(members));
    // The game keeps the current box's bank slot empty once it writes the banks.
    if (slot.box == CurrentBox() && BoxesFormatted() && HasBank(Bytes(), BankOfBox(slot.box))) {
        Image()[BoxSlotAt(slot.box)] = 0;
        Image()[BoxSlotAt(slot.box) + 1] = kListEnd;
    }
}

void SaveDocument::MarkOwned(uint8_t species) {
    const uint8_t dex = game::kDexOfInternal[species];
    SetDexFlag(&Image()[kDexOwnedOffset], dex);
    SetDexFlag(&Image()[kDexSeenOffset], dex);
}

EditVerdict SaveDocument::SetMember(const MemberSlot& slot, const std::optional<Member>& member) {
    const std::optional<Member> before = GetMember(slot);
    if (before == member) return std::nullopt;
    if (EditVerdict absent = PlaceIsThere(slot)) return absent;
    const std::string where = NameOf(slot);
    if (slot.place == MemberSlot::Place::Daycare) {
        Daycare d = ReadDaycare(Bytes());
        if (member) {
            if (EditVerdict refused = CheckMember(*member, before ? &*before : nullptr, MemberPlace::Daycare)) {
                refused->field = where + "." + refused->field;
                return refused;
            }
            d.member = *member;
        }
        d.inUse = member ? 1 : 0;
        WriteDaycare(Image(), d);
        if (member) MarkOwned(member->record.species);
        return std::nullopt;
    }
    std::vector<Member> members = slot.place == MemberSlot::Place::Party ? GetParty() : *GetBox(slot.box);
    const uint8_t capacity = slot.place == MemberSlot::Place::Party ? kMaxPartyCount : kBoxCapacity;
    if (slot.index > members.size() || slot.index >= capacity || (!member && slot.index == members.size()))
        return Refusal{where, "slot " + Number(slot.index + 1u),
                       "slots 1 to " + Number(uint32_t(std::min<size_t>(members.size() + (member ? 1 : 0), capacity)))};
    if (!member) {
        if (slot.place == MemberSlot::Place::Party && members.size() == 1)
            return Refusal{where, "empty", "a party of at least one member"};
        members.erase(members.begin() + slot.index);
        WriteList(slot, members);
        return std::nullopt;
    }
    const MemberPlace place = slot.place == MemberSlot::Place::Party ? MemberPlace::Party : MemberPlace::Box;
    if (EditVerdict refused = CheckMember(*member, before ? &*before : nullptr, place)) {
        refused->field = where + "." + refused->field;
        return refused;
    }
    if (slot.index == members.size()) members.push_back(*member);
    else members[slot.index] = *member;
    WriteList(slot, members);
    MarkOwned(member->record.species);
    return std::nullopt;
}

EditVerdict SaveDocument::MoveMember(const MemberSlot& from, const MemberSlot& to) {
    using Place = MemberSlot::Place;
    if (from.place == Place::Daycare || to.place == Place::Daycare || (from.place == Place::Box) == (to.place == Place::Box))
        return Refusal{NameOf(to), NameOf(from), "a move between the party and a box"};
    if (EditVerdict absent = PlaceIsThere(from.place == Place::Box ? from : to)) return absent;
    const std::optional<Member> member = GetMember(from);
    if (!member) return Refusal{NameOf(from), "empty", "a slot that holds a member"};
    const std::vector<Member> party = GetParty();
    if (from.place == Place::Party) {
        if (party.size() == 1) return Refusal{NameOf(from), "the last member", "a party that keeps one member"};
        const std::vector<Member> box = *GetBox(to.box);
        if (box.size() >= kBoxCapacity) return Refusal{"boxes." + Number(to.box + 1u), "full", "a box with room"};
        std::vector<Member> left = party;
        left.erase(left.begin() + from.index);
        std::vector<Member> filled = box;
        filled.push_back(Deposited(*member));
        WriteList(to, filled);
        WriteList(from, left);
        return std::nullopt;
    }
    if (party.size() >= kMaxPartyCount) return Refusal{"party", "full", "a party of at most 6"};
    std::vector<Member> box = *GetBox(from.box);
    box.erase(box.begin() + from.index);
    std::vector<Member> grown = party;
    grown.push_back(Withdrawn(*member));
    WriteList(from, box);
    WriteList(MemberSlot::Party(0), grown);
    return std::nullopt;
}

bool SaveDocument::Stamp(const WriteOptions& options) {
    if (options.stampParty && !StampParty(Image())) return false;
    const std::span<const uint8_t> seen = onDisk_.LastSeen();
    const std::span<uint8_t> image = Image();
    const bool sameLength = seen.size() == image.size();
    if (options.stampParty || !sameLength || Differ(seen, image, kChecksumFirst, kChecksumLast + 1))
        image[kChecksumByte] = SaveChecksum(image.data());
    for (uint8_t bank = 0; bank < 2; ++bank)
        if (HasBank(image, bank) && (!sameLength || Differ(seen, image, kBankOffsets[bank], BankChecksumAt(bank))))
            StampBankChecksums(image, bank);
    return true;
}

WriteResult SaveDocument::Write(const WriteOptions& options) {
    WriteResult result;
    if (!Stamp(options)) {
        result.badPartySpecies = true;
        return result;
    }
    file::SaveWriteOptions disk;
    disk.keepBackup = options.keepBackup;
    disk.refuseWhenHeldOpen = !options.force;
    result.disk = onDisk_.Write(path_, Bytes(), disk);
    if (result.disk.outcome == file::WriteOutcome::Written) unfinished_.reset();
    return result;
}

}  // namespace save
