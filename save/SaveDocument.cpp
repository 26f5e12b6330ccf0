/*
 * SaveDocument keeps one save image in storage_ together with the layout, edition and language
 * found for it, and every read goes through the layout's offsets. Each edit first checks its input
 * and returns the first refusal without writing anything. Otherwise it writes into the image and
 * adds the regions it changed to touched_. onDisk_ keeps the bytes the file was last seen to hold.
 * HasChanges compares against them, and StampInto uses them to decide which checksums to rewrite.
 * Load or LoadBytes must succeed before any other call; writing stamps checksums into the image
 * before handing the bytes to disk.
 */
#include "save/SaveDocument.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "file/SafeFileWrite.h"
#include "game/GameCounts.h"
#include "game/ItemTable.h"
#include "game/SpeciesIndex.h"
#include "save/Bcd.h"
#include "save/BoxOrder.h"
#include "save/Daycare.h"
#include "save/DaycareTransfer.h"
#include "save/DexFlags.h"
#include "save/DocumentKeys.h"
#include "save/EditFollowUp.h"
#include "save/FindingFix.h"
#include "save/GameText.h"
#include "save/HallOfFame.h"
#include "save/Heal.h"
#include "save/ItemAdding.h"
#include "save/ItemList.h"
#include "save/LanguageGuess.h"
#include "save/LanguageMemory.h"
#include "save/MemberBounds.h"
#include "save/MemberCommit.h"
#include "save/MemberEntries.h"
#include "save/MemberFileRead.h"
#include "save/MemberImport.h"
#include "save/MemberList.h"
#include "save/MemberRules.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/NamesAcrossTheBorder.h"
#include "save/NewMember.h"
#include "save/PcBoxes.h"
#include "save/PcTransfer.h"
#include "save/PlaceKeys.h"
#include "save/Pokedex.h"
#include "save/SaveChecksum.h"
#include "save/SaveFindings.h"
#include "save/SaveNames.h"
#include "save/SaveStamp.h"
#include "save/TrainerBounds.h"

namespace save {

namespace {

using Place = MemberPlace;

std::string Number(uint32_t n) { return std::to_string(n); }

// The export's key of an item list.
std::string ItemStoreName(ItemStore store) { return FieldKey(store == ItemStore::Bag ? DocumentKey::Bag : DocumentKey::PcItems); }

// The value is the file's byte count, with both bounds 0, so a front end can say how short the
// file is.
Refusal Absent(const std::string& field, size_t size) {
    return {field, Number(uint32_t(size)), 0, 0, Reason::FileTooShort};
}

// Compares [first, end) of the two spans; both must hold at least end bytes.
bool Differ(std::span<const uint8_t> a, std::span<const uint8_t> b, size_t first, size_t end) {
    return !std::equal(a.begin() + long(first), a.begin() + long(end), b.begin() + long(first));
}

// Stored bytes as hex digits, high byte first: how a value that is no number shows.
std::string HexOf(std::span<const uint8_t> bytes) {
    // Bytes are shown in stored order, so {0x12, 0x9A} shows as "0x129A".
    static const char* kDigits = "0123456789ABCDEF";
    std::string text = "0x";
    for (uint8_t b : bytes) text += {kDigits[b >> 4], kDigits[b & 15]};
    return text;
}

// A name of the player or the rival: what the naming screen of layout's games takes.
bool IsTrainerName(const NameSlot& slot, const SaveLayout& layout) {
    // The name needs an end mark that is not its first byte and that falls within the layout's
    // name length. For a length of 7, an end mark at index 7 passes and one at index 8 fails.
    const auto end = std::find(slot.begin(), slot.end(), kNameTerminator);
    return end != slot.end() && end != slot.begin() && end - slot.begin() <= long(layout.trainerNameLength);
}

std::span<const uint8_t> PartyBlock(std::span<const uint8_t> image, const SaveLayout& layout) {
    return image.subspan(layout.party, layout.PartySize());
}

// The Day Care's capacity is one member.
uint8_t CapacityOf(Place place, const SaveLayout& layout) {
    switch (place) {
        case Place::Party: return kMostPartyCount;
        case Place::Box: return layout.boxCapacity;
        case Place::Daycare: break;
    }
    return 1;
}

Reason FullReason(Place place) {
    switch (place) {
        case Place::Party: return Reason::PartyFull;
        case Place::Box: return Reason::BoxFull;
        case Place::Daycare: break;
    }
    return Reason::DaycareFull;
}

// Every box is its own region, so an edit of one box marks only that box.
Region RegionOf(const MemberSlot& slot) {
    switch (slot.place) {
        case Place::Party: return Region::Party;
        case Place::Box: return BoxRegion(slot.box);
        case Place::Daycare: break;
    }
    return Region::Daycare;
}

// A member as place keeps it, from where it was.
Member Carried(const Member& member, Place from, Place to) {
    // Moves between a box and the Day Care change nothing, since neither is the party. Into the
    // party, the level and stats are recomputed from experience. Out of it, the box level takes
    // the level.
    if (from == to) return member;
    if (to == Place::Party) return Withdrawn(member);
    if (from == Place::Party) return Deposited(member);
    return member;
}

// The game's Day Care refusing member, from slot, when it knows an HM move.
EditVerdict HmRefused(const MemberSlot& slot, const Member& member) {
    // The field points at the move slot counted from 1, such as "party.2.moves.3". The value is
    // the move's name, or its number when MoveName gives none.
    const std::optional<size_t> known = HmMoveSlot(member);
    if (!known) return std::nullopt;
    const uint8_t move = member.record.moves[*known];
    return Refusal{NameOf(slot) + ".moves." + Number(uint32_t(*known + 1)), MoveName(move).value_or(Number(move)), 0, 0,
                   Reason::DaycareRefusesHm};
}

// A member as the game's PC and Day Care move it from one place to
// another: the Day Care takes from and gives to the party alone, so a box's
// member goes by way of the party.
Member Moved(const Member& member, Place from, Place to, Edition edition) {
    // A member from the Day Care is handed back in the edition's way, and everything else goes to
    // party form first. So a box member sent to the Day Care is withdrawn and then deposited: its
    // level is recomputed from experience and then copied into the box level.
    if (from == to) return member;
    const Member inParty = from == Place::Daycare ? TakenFromDaycare(member, edition) : Carried(member, from, Place::Party);
    return Carried(inParty, Place::Party, to);
}

}  // namespace

// Only the loaded image's own bytes are ever read (Bytes()), so the room is
// left as it comes: zeroing it touched every page of it, most of them for
// nothing, in every process that opens a save. (A plain new[] leaves it so
// as make_unique_for_overwrite would, which not every standard library has.)
SaveDocument::SaveDocument() : own_(new uint8_t[kMostSaveSize]), storage_(own_.get(), kMostSaveSize) {}

// storage_ views memory the caller provides and must keep alive; own_ stays empty.
SaveDocument::SaveDocument(std::span<uint8_t, kMostSaveSize> storage) : storage_(storage) {}

// The file must fall between the least and most save sizes. When CheckLoad refuses the file, the
// document keeps everything it held and only the check is returned.
LoadCheck SaveDocument::Load(const std::string& path, LayoutsTaken taken) {
    const file::FileReadResult read = file::ReadBoundedFile(path, kLeastSaveSize, kMostSaveSize);
    LoadCheck check = CheckLoad(read.status, read.bytes, taken);
    if (!TakesImage(check.verdict)) return check;
    // A previous layout choice and layout set belong to the old file, so they are replaced before
    // Take reads the new bytes.
    taken_ = taken;
    chosen_ = nullptr;
    Take(read.bytes, path, check);
    // A write killed or failed half-way, through this name of the save or
    // another, may have left it torn; its note holds what it held before.
    unfinished_ = file::LastWriteUnfinished(file::SeenAt(path, read.identity, read.bytes));
    // This must come after Take, which clears unfinished_ and language_. A language remembered for
    // these bytes may switch the layout.
    TakeRememberedLanguage();
    return Loaded();
}

// Loading from memory does not check for a torn write and takes no remembered language; the check
// is returned as CheckLoad gave it.
LoadCheck SaveDocument::LoadBytes(std::span<const uint8_t> bytes, const std::string& path, LayoutsTaken taken) {
    LoadCheck check = CheckLoad(file::FileReadStatus::Ok, bytes, taken);
    if (!TakesImage(check.verdict)) return check;
    taken_ = taken;
    chosen_ = nullptr;
    Take(bytes, path, check);
    return check;
}

// bytes must fit in storage_, at most kMostSaveSize bytes; only a check that takes the image leads
// here.
void SaveDocument::Take(std::span<const uint8_t> bytes, const std::string& path, const LoadCheck& check) {
    // A memcpy, where std::copy would be a memmove: under AddressSanitizer
    // that moves a byte at a time, and the fuzzers load a save per input.
    std::memcpy(storage_.data(), bytes.data(), bytes.size());
    // size_ bounds Bytes(): the rest of storage_ is never read.
    size_ = bytes.size();
    path_ = path;
    loaded_ = check;
    layout_ = check.layout;
    // The edition is read from the new image under the new layout; GetPikachu and member moves
    // depend on it.
    edition_ = EditionOf(Bytes(), Layout());
    // From now on, HasChanges and StampInto compare against these bytes.
    onDisk_.Loaded(bytes);
    unfinished_.reset();
    // Nothing counts as touched after a load.
    touched_ = {};
    language_.reset();
}

// The answer is cached in language_, which the const method fills. Take, TakeLayout and Restore
// reset it whenever the layout may have changed.
SaveLanguage SaveDocument::GameLanguage() const {
    // A Japanese save says its language by its layout; an international one
    // only through its names, guessed when first asked for.
    if (!language_)
        language_ = Layout().kind == LayoutKind::Japanese ? SaveLanguage{game::Language::Japanese, LanguageBasis::Layout}
                                                          : GuessLanguage(Names());
    return *language_;
}

// Names are gathered in a fixed order: the trainer's, then the party's, each box's, and the Day
// Care's. Boxes the file is too short for are skipped, and boxes not yet formatted add nothing.
std::vector<SaveName> SaveDocument::Names() const {
    std::vector<SaveName> names;
    const Trainer trainer = GetTrainer();
    AddTrainerNames(trainer, names);
    const std::vector<Member> party = GetParty();
    for (size_t i = 0; i < party.size(); ++i) AddMemberNames(MemberSlot::Party(uint8_t(i)), party[i], trainer, names);
    for (uint8_t box = 0; box < Layout().boxCount; ++box) {
        const auto members = GetBox(box);
        for (size_t i = 0; members && i < members->size(); ++i)
            AddMemberNames(MemberSlot::Box(box, uint8_t(i)), (*members)[i], trainer, names);
    }
    if (const auto daycare = GetDaycare()) AddMemberNames(MemberSlot::Daycare(), *daycare, trainer, names);
    return names;
}

// A language of the current layout's kind always fits. A language of the other kind fits only
// while the image is unchanged and Chosen, given these bytes, would pick that other layout.
bool SaveDocument::FitsLanguage(game::Language language) const {
    if (LayoutKindOf(language) == Layout().kind) return true;
    const SaveLayout& other = LayoutKindOf(language) == LayoutKind::Japanese ? kJapanese : kInternational;
    return !HasChanges() && Chosen(Bytes(), {layout_, loaded_.layoutBasis}, other).layout == &other;
}

// A layout found sure is kept. Otherwise the language's layout is taken, which re-checks the
// image. Only an international language is stored as given; a Japanese one follows from the layout
// through GameLanguage.
bool SaveDocument::SetLanguage(game::Language language) {
    if (!FitsLanguage(language)) return false;
    const bool japanese = LayoutKindOf(language) == LayoutKind::Japanese;
    if (loaded_.layoutBasis != LayoutBasis::Sure && !TakeLayout(japanese ? kJapanese : kInternational)) return false;
    if (!japanese) language_ = {language, LanguageBasis::Given};
    return true;
}

// Gives false when nothing is remembered for these bytes or the remembered language no longer fits
// them.
bool SaveDocument::TakeRememberedLanguage() {
    const auto remembered = RememberedLanguage(Bytes());
    return remembered && SetLanguage(*remembered);
}

// The language is remembered only after it has been set.
bool SaveDocument::ChooseLanguage(game::Language language) {
    if (!SetLanguage(language)) return false;
    RememberLanguage(Bytes(), language);
    return true;
}

// Switching layouts means reading the same bytes in another way, so it is refused once edits
// exist. Only the current layout can then be taken, and taking it just records it as chosen.
bool SaveDocument::TakeLayout(const SaveLayout& layout) {
    if (HasChanges()) {
        // Edits were made where this layout lays things out; in the other
        // they would be other bytes.
        if (&layout != layout_) return false;
        chosen_ = layout_;
        loaded_.layoutBasis = LayoutBasis::Structure;
        return true;
    }
    // The image is checked again under the asked layout. A refusal leaves everything as it was.
    const LoadCheck check = CheckLoad(file::FileReadStatus::Ok, Bytes(), taken_, &layout);
    if (!TakesImage(check.verdict)) return false;
    chosen_ = &layout;
    loaded_ = check;
    // When the layout really changes, every value read under the old one is stale, so the edition
    // and language are redone and every region counts as touched.
    if (layout_ != check.layout) {
        layout_ = check.layout;
        edition_ = EditionOf(Bytes(), Layout());
        language_.reset();
        touched_ = Regions::All();
    }
    return true;
}

// Lengths are compared too, so a last seen copy of another size always counts as a change.
bool SaveDocument::HasChanges() const {
    const std::span<const uint8_t> seen = onDisk_.LastSeen();
    return !std::equal(seen.begin(), seen.end(), Bytes().begin(), Bytes().end());
}

// A box counts only when it is within the layout's count and the file is long enough to reach its
// bank slot.
bool SaveDocument::HasBox(uint8_t box) const {
    return box < Layout().boxCount && BoxBlockAt(Bytes(), Layout(), box).has_value();
}

Trainer SaveDocument::GetTrainer() const { return ReadTrainer(Bytes(), Layout()); }

// Only fields that changed are judged, so odd values the save already holds pass untouched. Names
// are judged first, then money and coins, then play time, and the first refusal stops the edit
// with nothing written.
EditVerdict SaveDocument::SetTrainer(const Trainer& t, Carry carry) {
    const Trainer before = GetTrainer();
    if (t == before) return std::nullopt;
    for (auto [name, was, field] : {std::tuple(&t.name, &before.name, TrainerField::Name),
                                    std::tuple(&t.rival, &before.rival, TrainerField::Rival)})
        if (*name != *was && !IsTrainerName(*name, Layout()))
            return Refusal{std::string(KeyOf(field)), NameText(*name), 1, Layout().trainerNameLength, Reason::NameLength};
    // A value is refused when BcdValue finds it not to be decimal digits; such a value is shown as
    // hex, since it is no number.
    for (auto [bcd, was, bound] : {std::tuple(std::span<const uint8_t>(t.money), std::span<const uint8_t>(before.money),
                                              TrainerBoundOf(TrainerField::Money)),
                                   std::tuple(std::span<const uint8_t>(t.coins), std::span<const uint8_t>(before.coins),
                                              TrainerBoundOf(TrainerField::Coins))})
        if (!std::equal(bcd.begin(), bcd.end(), was.begin()) && !BcdValue(bcd))
            return Refusal{std::string(KeyOf(bound.field)), HexOf(bcd), bound.least, bound.most, Reason::NotDecimalDigits};
    const PlayTime &p = t.playTime, &q = before.playTime;
    for (auto [now, was, bound] : {std::tuple(p.minutes, q.minutes, TrainerBoundOf(TrainerField::Minutes)),
                                   std::tuple(p.seconds, q.seconds, TrainerBoundOf(TrainerField::Seconds)),
                                   std::tuple(p.frames, q.frames, TrainerBoundOf(TrainerField::Frames))})
        if (now != was && (now < bound.least || now > bound.most))
            return Refusal{std::string(KeyOf(bound.field)), Number(now), bound.least, bound.most, Reason::OutOfRange};
    // CarryOt runs before WriteTrainer because TrainersOwnMembers reads the trainer as the save
    // still holds it. After the write, members of the old name and ID would no longer be found.
    if (carry == Carry::Members && (!SameName(t.name, before.name) || t.id != before.id)) CarryOt(t);
    WriteTrainer(Image(), Layout(), t);
    touched_.Add(Region::Trainer);
    return std::nullopt;
}

// Collects slots in party, box, Day Care order. Ownership means the OT name and ID match the
// trainer as IsOwnedBy judges them.
std::vector<MemberSlot> SaveDocument::TrainersOwnMembers() const {
    const Trainer t = GetTrainer();
    auto own = [&](const Member& m) { return IsOwnedBy(m, t.name, t.id); };
    std::vector<MemberSlot> slots;
    const std::vector<Member> party = GetParty();
    for (size_t i = 0; i < party.size(); ++i)
        if (own(party[i])) slots.push_back(MemberSlot::Party(uint8_t(i)));
    for (uint8_t box = 0; box < Layout().boxCount; ++box) {
        const auto members = GetBox(box);
        for (size_t i = 0; members && i < members->size(); ++i)
            if (own((*members)[i])) slots.push_back(MemberSlot::Box(box, uint8_t(i)));
    }
    if (const auto d = GetDaycare(); d && own(*d)) slots.push_back(MemberSlot::Daycare());
    return slots;
}

// Slots are grouped by list, with the first slot found standing for its list. Each list is read
// once, its owned members are rewritten, and the list is written once. Writing a non-current box
// may format the banks, as WriteList does.
void SaveDocument::CarryOt(const Trainer& after) {
    const std::vector<MemberSlot> own = TrainersOwnMembers();
    // The game copies the whole slot of the player's name as the OT name.
    auto carried = [&](Member m) {
        m.otName = after.name;
        m.record.otId = after.id;
        return m;
    };
    std::vector<MemberSlot> lists;
    for (const MemberSlot& slot : own)
        if (std::none_of(lists.begin(), lists.end(), [&](const MemberSlot& l) { return InOneList(l, slot); }))
            lists.push_back(slot);
    for (const MemberSlot& list : lists) {
        std::vector<Member> members = ListAt(list);
        for (const MemberSlot& slot : own)
            if (InOneList(slot, list)) members[slot.index] = carried(members[slot.index]);
        WriteList(list, members);
    }
}

Pokedex SaveDocument::GetPokedex() const { return ReadPokedex(Bytes(), Layout()); }

// Only bits that changed past the last species are refused, through the XOR with the stored byte,
// so a save that already has such a bit set can still be written back.
EditVerdict SaveDocument::SetPokedex(const Pokedex& p) {
    // The last byte's bits past the last species are none; the game keeps them clear.
    constexpr uint8_t kBeyond = game::kSpeciesCount + 1;
    static_assert(DexFlagByte(kBeyond) == kDexFlagBytes - 1, "the bits past the last species in the last byte");
    const Pokedex before = GetPokedex();
    if (p == before) return std::nullopt;
    if ((p.owned.back() ^ before.owned.back()) & DexFlagMask(kBeyond))
        return Refusal{FieldKey(DocumentKey::Owned), Number(kBeyond), 1, game::kSpeciesCount, Reason::DexNumber};
    if ((p.seen.back() ^ before.seen.back()) & DexFlagMask(kBeyond))
        return Refusal{FieldKey(DocumentKey::Seen), Number(kBeyond), 1, game::kSpeciesCount, Reason::DexNumber};
    // The game marks a species seen whenever it gives the player one: a
    // species newly owned is seen too. Flags given as they were stay so, so
    // that a Pokedex given whole is what the save keeps.
    Pokedex written = p;
    // Example for one byte: owned 0b0001 becomes 0b0011 and seen is given as 0b0000. Seen is
    // written as 0b0010, because only the newly owned bit is added. The bit owned before stays
    // unseen, as it was given.
    for (size_t i = 0; i < written.owned.size(); ++i) written.seen[i] |= uint8_t(p.owned[i] & ~before.owned[i]);
    WritePokedex(Image(), Layout(), written);
    touched_.Add(Region::Pokedex);
    return std::nullopt;
}

std::vector<ItemStack> SaveDocument::GetItems(ItemStore store) const {
    return ReadItems(Bytes(), Layout(), store).Stacks();
}

// A list longer than the save's slots is refused. Each new entry is judged in order, and its key
// counts from 1.
EditVerdict SaveDocument::SetItems(ItemStore store, const std::vector<ItemStack>& stacks) {
    const std::string field = ItemStoreName(store);
    const ItemList list = ReadItems(Bytes(), Layout(), store);
    if (stacks.size() > list.pairs.size())
        return Refusal{field, Number(uint32_t(stacks.size())), 0, uint32_t(list.pairs.size()), Reason::ListTooLong};
    const std::vector<ItemStack> before = list.Stacks();
    for (size_t i = 0; i < stacks.size(); ++i) {
        // An entry the list already holds is not judged again: players keep
        // glitch items on purpose.
        if (std::find(before.begin(), before.end(), stacks[i]) != before.end()) continue;
        const std::string entry = field + "." + Number(uint32_t(i + 1));
        if (!game::ItemOfId(stacks[i].item)) return Refusal{entry, Number(stacks[i].item), 0, 0, Reason::NoSuchItem};
        if (!IsGameQuantity(stacks[i].quantity))
            return Refusal{entry, Number(stacks[i].quantity), kLeastItemQuantity, kMostItemQuantity, Reason::OutOfRange};
    }
    // An unchanged list is not written and does not count as touched.
    if (stacks == before) return std::nullopt;
    WriteItems(Image(), Layout(), store, list.With(stacks));
    touched_.Add(store == ItemStore::Bag ? Region::Bag : Region::PcItems);
    return std::nullopt;
}

// The quantity is judged before adding, so its refusal names the whole list, not an entry.
EditVerdict SaveDocument::AddItem(ItemStore store, uint8_t item, uint8_t quantity) {
    if (!IsGameQuantity(quantity))
        return Refusal{ItemStoreName(store), Number(quantity), kLeastItemQuantity, kMostItemQuantity, Reason::OutOfRange};
    return SetItems(store, WithItemAdded(GetItems(store), item, quantity));
}

HallOfFame SaveDocument::GetHallOfFame() const { return ReadHallOfFame(Bytes(), Layout()); }

void SaveDocument::ClearHallOfFame() {
    // The region counts as touched only when the clear reports that it changed something.
    if (save::ClearHallOfFame(Image(), Layout())) touched_.Add(Region::HallOfFame);
}

std::optional<Pikachu> SaveDocument::GetPikachu() const {
    // GetPikachu and SetPikachu both work only for the Yellow edition found at load.
    if (edition_ != Edition::Yellow) return std::nullopt;
    return ReadPikachu(Bytes(), Layout());
}

EditVerdict SaveDocument::SetPikachu(const Pikachu& p) {
    // The refusal carries no value; the key alone names the Pikachu data.
    if (edition_ != Edition::Yellow) return Refusal{FieldKey(DocumentKey::Pikachu), "", 0, 0, Reason::YellowOnly};
    if (p == ReadPikachu(Bytes(), Layout())) return std::nullopt;
    WritePikachu(Image(), Layout(), p);
    touched_.Add(Region::Pikachu);
    return std::nullopt;
}

std::vector<Member> SaveDocument::GetParty() const {
    return ReadListedMembers(PartyBlock(Bytes(), Layout()), Layout().PartyShape());
}

// There are three answers: none when the box lies beyond the layout or the file; an empty list
// when the game would not show it yet; otherwise its members, read from the block BoxBlockAt
// names.
std::optional<std::vector<Member>> SaveDocument::GetBox(uint8_t box) const {
    if (!HasBox(box)) return std::nullopt;
    if (!BoxIsLive(Bytes(), Layout(), box)) return std::vector<Member>{};
    return ReadListedMembers(Bytes().subspan(*BoxBlockAt(Bytes(), Layout(), box), Layout().BoxSize()),
                             Layout().BoxShape());
}

uint8_t SaveDocument::CurrentBox() const { return save::CurrentBox(Bytes(), Layout()); }

bool SaveDocument::BoxesFormatted() const { return HasChangedBoxes(Bytes(), Layout()); }

std::optional<Member> SaveDocument::GetDaycare() const {
    const Daycare d = ReadDaycare(Bytes(), Layout());
    // An inUse of 0 means no member, whatever the member bytes hold.
    if (d.inUse == 0) return std::nullopt;
    return d.member;
}

std::optional<Member> SaveDocument::GetMember(const MemberSlot& slot) const {
    switch (slot.place) {
        case Place::Daycare: return GetDaycare();
        case Place::Party: return ReadListedMember(PartyBlock(Bytes(), Layout()), Layout().PartyShape(), slot.index);
        case Place::Box:
            // Like GetBox, a box that is absent or not yet live holds no member.
            if (!HasBox(slot.box) || !BoxIsLive(Bytes(), Layout(), slot.box)) return std::nullopt;
            return ReadListedMember(Bytes().subspan(*BoxBlockAt(Bytes(), Layout(), slot.box), Layout().BoxSize()),
                                    Layout().BoxShape(), slot.index);
    }
    return std::nullopt;
}

// Only boxes can be missing. The checks run in order: the box number, then the stored current box,
// which BoxBlockAt and formatting rely on, then the file's length. For example, with 12 boxes, box
// index 12 is refused as "13", allowed 1..12.
EditVerdict SaveDocument::PlaceIsThere(const MemberSlot& slot) const {
    if (slot.place != Place::Box) return std::nullopt;
    const uint8_t boxes = Layout().boxCount;
    if (slot.box >= boxes) return Refusal{FieldKey(DocumentKey::Boxes), Number(slot.box + 1u), 1, boxes, Reason::BoxNumber};
    if (CurrentBox() >= boxes)
        return Refusal{FieldKey(DocumentKey::CurrentBox), Number(CurrentBox() + 1u), 1, boxes, Reason::CurrentBoxBroken};
    if (!HasBox(slot.box)) return Absent(NameOf(slot), size_);
    // Formatting writes every bank slot.
    if (slot.box != CurrentBox() && !BoxesFormatted() &&
        !(HasBank(Bytes(), Layout(), 0) && HasBank(Bytes(), Layout(), 1)))
        return Absent(FieldKey(DocumentKey::Boxes), size_);
    return std::nullopt;
}

// For example, a box of capacity 20 holding 18 has room for 2; a missing place has room for none.
uint8_t SaveDocument::RoomIn(const MemberSlot& place) const {
    if (PlaceIsThere(place)) return 0;
    const size_t count = ListAt(place).size();
    const uint8_t capacity = CapacityOf(place.place, Layout());
    return count >= capacity ? 0 : uint8_t(capacity - count);
}

// The free slot is the one just after the last member, since lists stay packed.
std::optional<MemberSlot> SaveDocument::FreeSlotIn(const MemberSlot& place) const {
    if (RoomIn(place) == 0) return std::nullopt;
    MemberSlot free = place;
    free.index = uint8_t(ListAt(place).size());
    return free;
}

// An occupied slot is its own landing; an empty one sends the member to the end of the list.
std::optional<MemberSlot> SaveDocument::LandingOf(const MemberSlot& onto) const {
    if (GetMember(onto)) return onto;
    return FreeSlotIn(onto);
}

// A member moved within its own list also frees its old slot, so it lands on the list's current
// last index. For example, moving party.2 to an empty slot of a four-member party lands it at
// party.4 (index 3).
std::optional<MemberSlot> SaveDocument::LandingIn(const MemberSlot& from, const MemberSlot& place) const {
    if (!InOneList(from, place) || !GetMember(from)) return FreeSlotIn(place);
    MemberSlot last = place;
    last.index = uint8_t(ListAt(place).size() - 1);
    return last;
}

std::optional<MemberSlot> SaveDocument::LandingOf(const MemberSlot& from, const MemberSlot& onto) const {
    if (GetMember(onto)) return onto;
    return LandingIn(from, onto);
}

// A missing or not-yet-live box gives an empty list, and so does an empty Day Care.
std::vector<Member> SaveDocument::ListAt(const MemberSlot& slot) const {
    switch (slot.place) {
        case Place::Party: return GetParty();
        case Place::Box: return GetBox(slot.box).value_or(std::vector<Member>{});
        case Place::Daycare: break;
    }
    const std::optional<Member> d = GetDaycare();
    return d ? std::vector<Member>{*d} : std::vector<Member>{};
}

// Every write of a list goes through here, so the region is marked first, whatever branch follows.
void SaveDocument::WriteList(const MemberSlot& slot, const std::vector<Member>& members) {
    touched_.Add(RegionOf(slot));
    const SaveLayout& layout = Layout();
    if (slot.place == Place::Daycare) {
        Daycare d = ReadDaycare(Bytes(), layout);
        // An empty list only clears inUse; the old member bytes stay, and GetDaycare ignores them.
        d.inUse = members.empty() ? 0 : 1;
        // Only the first member is kept: the Day Care holds one.
        if (!members.empty()) d.member = members.front();
        WriteDaycare(Image(), layout, d);
        return;
    }
    if (slot.place == Place::Party) {
        WriteListedMembers(Image().subspan(layout.party, layout.PartySize()), layout.PartyShape(), members);
        return;
    }
    // As at the game's first box change, writing any box other than the current one formats every
    // bank slot first, so all boxes are marked touched.
    if (slot.box != CurrentBox() && !BoxesFormatted()) {
        FormatBoxes(Image(), layout);
        for (uint8_t box = 0; box < layout.boxCount; ++box) touched_.Add(BoxRegion(box));
    }
    // The block is looked up after formatting. PlaceIsThere has already made sure that the box,
    // and the banks a format needs, are present.
    const size_t block = *BoxBlockAt(Bytes(), layout, slot.box);
    WriteListedMembers(Image().subspan(block, layout.BoxSize()), layout.BoxShape(), members);
    // The game keeps the current box's bank slot empty once it writes the banks.
    if (slot.box == CurrentBox() && BoxesFormatted() && HasBank(Bytes(), layout, layout.BankOfBox(slot.box))) {
        Image()[layout.BoxSlotAt(slot.box)] = 0;
        Image()[layout.BoxSlotAt(slot.box) + 1] = kListEnd;
    }
}

// The species byte is internal and is turned into a dex number before flagging. Owned and seen are
// both set, and the Pokedex is marked touched only when a bit actually changed.
void SaveDocument::MarkOwned(uint8_t species) {
    const Pokedex before = GetPokedex();
    const uint8_t dex = game::kDexOfInternal[species];
    SetDexFlag(&Image()[Layout().dexOwned], dex);
    SetDexFlag(&Image()[Layout().dexSeen], dex);
    if (GetPokedex() != before) touched_.Add(Region::Pokedex);
}

// Gives none when the finding's key starts with no slot, the slot is empty, or WithGamesValue has
// no value for it.
std::optional<MemberFix> SaveDocument::FixOf(const Finding& finding) const {
    const std::optional<SlotAndField> at = SlotAtStartOf(finding.where, Layout());
    const std::optional<Member> member = at ? GetMember(at->slot) : std::nullopt;
    const std::optional<Member> fixed = member ? WithGamesValue(finding, *member) : std::nullopt;
    if (!fixed) return std::nullopt;
    return MemberFix{at->slot, *fixed};
}

std::optional<Member> SaveDocument::NewMember(const MemberSlot& slot, uint8_t species, uint8_t level,
                                              const NewMemberGrowth& growth) const {
    const std::optional<Member> created =
        save::NewMember(species, level, edition_, GameLanguage().language, GetTrainer(), growth);
    if (!created) return std::nullopt;
    // NewMember builds a party member, so it is carried to the slot's place: a box or Day Care
    // member gets its box level.
    return Carried(*created, Place::Party, slot.place);
}

Member SaveDocument::NewBase(const MemberSlot& slot, const Member& after, bool fieldsGiven) const {
    const uint8_t level = LevelIn(after.record, slot.place);
    // When fields are given one by one, the member is built named, in the save's language. A
    // failed build gives a default Member, which FollowTheGame then fills from after.
    if (fieldsGiven) return NewMember(slot, after.record.species, level).value_or(Member{});
    // A member given whole keeps the nickname it was given: the species'
    // name in the save's language, guessed from every name the save holds,
    // is not needed.
    std::optional<Member> made = save::NewUnnamedMember(after.record.species, level, edition_, GetTrainer());
    if (!made) return Member{};
    made->nickname = after.nickname;
    return Carried(*made, Place::Party, slot.place);
}

// The overruled fields are dropped; EditMemberAsGiven returns them.
EditVerdict SaveDocument::EditMember(const MemberSlot& slot, const Member& after) {
    return PutMember(slot, after, std::nullopt).verdict;
}

MemberEdit SaveDocument::EditMemberAsGiven(const MemberSlot& slot, const Member& after, const GivenFields& given) {
    return PutMember(slot, after, given);
}

MemberEdit SaveDocument::PutMember(const MemberSlot& slot, const Member& after, const std::optional<GivenFields>& given) {
    const std::optional<Member> before = GetMember(slot);
    // A member given as it is is no edit, wherever it lies.
    if (before == after) return {};
    // Checking the place comes after the equality test, so an unchanged member is never refused,
    // even where its place is missing.
    if (EditVerdict absent = PlaceIsThere(slot)) return {absent, {}};
    std::vector<Member> members = ListAt(slot);
    const uint8_t capacity = CapacityOf(slot.place, Layout());
    // An empty slot is accepted only at the list's end and within capacity. With three party
    // members, party.4 is taken; party.6 is refused with allowed 1..4.
    if (!before && (slot.index != members.size() || slot.index >= capacity))
        return {Refusal{NameOf(slot), Number(slot.index + 1u), 1,
                        uint32_t(std::min<size_t>(members.size() + 1, capacity)), Reason::SlotBeyondList},
                {}};
    const MemberPlace place = slot.place;
    const Member base = before ? *before : NewBase(slot, after, given.has_value());
    // FollowTheGame changes the fields the caller names, or else those that differ from the base,
    // as the game would.
    FollowedEdit followed = FollowTheGame(base, after, place, given.value_or(FieldsThatDiffer(base, after, place)));
    for (Overruled& o : followed.overruled) o.field = NameOf(slot) + "." + o.field;
    const Member& member = followed.member;
    // When following the game undoes the edit, nothing is written, but the fields it overruled are
    // still reported.
    if (before == member) return {std::nullopt, std::move(followed.overruled)};
    // The language is asked for only if CheckMember needs it, so no guess is made for most edits.
    const auto language = [this] { return GameLanguage().language; };
    if (EditVerdict refused = CheckMember(member, before ? &*before : nullptr, place, Layout(), language)) {
        refused->field = NameOf(slot) + "." + refused->field;
        return {refused, {}};
    }
    if (before) members[slot.index] = member;
    else members.push_back(member);
    WriteList(slot, members);
    // The species is marked owned and seen only after the member is written.
    MarkOwned(member.record.species);
    return {std::nullopt, std::move(followed.overruled)};
}

// Checks run in order: the place, then an empty slot, then the party's last member. The Day Care
// is emptied by writing an empty list.
EditVerdict SaveDocument::ReleaseMember(const MemberSlot& slot) {
    if (EditVerdict absent = PlaceIsThere(slot)) return absent;
    if (!GetMember(slot)) return Refusal{NameOf(slot), "", 0, 0, Reason::SlotEmpty};
    std::vector<Member> members = ListAt(slot);
    if (slot.place == Place::Party && members.size() == 1)
        return Refusal{NameOf(slot), "", 0, 0, Reason::PartyKeepsOneMember};
    members.erase(members.begin() + slot.index);
    WriteList(slot, members);
    return std::nullopt;
}

// Both ends are checked before anything is read. Moving onto its own slot in the same list is no
// edit.
EditVerdict SaveDocument::MoveMember(const MemberSlot& from, const MemberSlot& to, HmDeposit hm) {
    for (const MemberSlot* slot : {&from, &to})
        if (EditVerdict absent = PlaceIsThere(*slot)) return absent;
    const std::optional<Member> member = GetMember(from);
    if (!member) return Refusal{NameOf(from), "", 0, 0, Reason::SlotEmpty};
    const bool oneList = InOneList(from, to);
    if (oneList && from.index == to.index) return std::nullopt;
    std::vector<Member> source = ListAt(from);
    // The member is taken out first, so a move within one list checks capacity against the list
    // without it; reordering a full box is therefore allowed.
    source.erase(source.begin() + from.index);
    if (from.place == Place::Party && !oneList && source.empty())
        return Refusal{NameOf(from), "", 0, 0, Reason::PartyKeepsOneMember};
    std::vector<Member> target = oneList ? source : ListAt(to);
    const uint8_t capacity = CapacityOf(to.place, Layout());
    if (target.size() >= capacity) return Refusal{ListNameOf(to), "", 0, capacity, FullReason(to.place)};
    // to.index may equal the target's size, which appends; anything further is refused with
    // allowed 1..size+1.
    if (to.index > target.size())
        return Refusal{NameOf(to), Number(to.index + 1u), 1, uint32_t(target.size() + 1), Reason::SlotBeyondList};
    // The HM check applies only when the member comes into the Day Care from another list.
    if (to.place == Place::Daycare && !oneList && hm == HmDeposit::Refused)
        if (EditVerdict refused = HmRefused(from, *member)) return refused;
    target.insert(target.begin() + to.index, Moved(*member, from.place, to.place, edition_));
    // The target is written before the source. Within one list, the single write holds both the
    // removal and the insertion.
    WriteList(to, target);
    if (!oneList) WriteList(from, source);
    return std::nullopt;
}

// The whole source box is appended to the target in order and the source is emptied. Boxes need no
// conversion between them.
EditVerdict SaveDocument::MoveBox(uint8_t from, uint8_t to) {
    const MemberSlot source = MemberSlot::Box(from, 0), target = MemberSlot::Box(to, 0);
    for (const MemberSlot* slot : {&source, &target})
        if (EditVerdict absent = PlaceIsThere(*slot)) return absent;
    std::vector<Member> moving = ListAt(source);
    if (from == to || moving.empty()) return std::nullopt;
    // Example: 5 members into a box holding 17 of 20 leaves room 3, so the refusal says "5", 3,
    // 20.
    if (const uint8_t room = RoomIn(target); moving.size() > room)
        return Refusal{ListNameOf(target), Number(uint32_t(moving.size())), room, Layout().boxCapacity,
                       Reason::BoxLacksRoom};
    std::vector<Member> members = ListAt(target);
    members.insert(members.end(), moving.begin(), moving.end());
    WriteList(target, members);
    WriteList(source, {});
    return std::nullopt;
}

// Returns the first slot, in the given order, that is missing or empty.
EditVerdict SaveDocument::MembersAreThere(const std::vector<MemberSlot>& slots) const {
    for (const MemberSlot& slot : slots) {
        if (EditVerdict absent = PlaceIsThere(slot)) return absent;
        if (!GetMember(slot)) return Refusal{NameOf(slot), "", 0, 0, Reason::SlotEmpty};
    }
    return std::nullopt;
}

EditVerdict SaveDocument::PartyKeepsOne(const std::vector<MemberSlot>& leaving) const {
    auto inParty = [](const MemberSlot& slot) { return slot.place == Place::Party; };
    const auto first = std::find_if(leaving.begin(), leaving.end(), inParty);
    // Refuses only when the leaving party slots number at least the party's size. Callers remove
    // duplicates first so that the count is true. The refusal names the first party slot listed.
    if (first == leaving.end() || size_t(std::count_if(leaving.begin(), leaving.end(), inParty)) < GetParty().size())
        return std::nullopt;
    return Refusal{NameOf(*first), "", 0, 0, Reason::PartyKeepsOneMember};
}

// Each list is read and written once. Indices are erased from highest to lowest, so an earlier
// erase never shifts a later one: indices 1 and 3 erase 3 and then 1. The slots must not repeat.
void SaveDocument::WriteListsWithout(const std::vector<MemberSlot>& gone) {
    std::vector<MemberSlot> lists;
    for (const MemberSlot& slot : gone)
        if (std::none_of(lists.begin(), lists.end(), [&](const MemberSlot& l) { return InOneList(l, slot); }))
            lists.push_back(slot);
    for (const MemberSlot& list : lists) {
        std::vector<uint8_t> indices;
        for (const MemberSlot& slot : gone)
            if (InOneList(slot, list)) indices.push_back(slot.index);
        std::sort(indices.rbegin(), indices.rend());
        std::vector<Member> members = ListAt(list);
        for (uint8_t i : indices) members.erase(members.begin() + i);
        WriteList(list, members);
    }
}

// Slots already in the target's list are skipped and repeats are dropped. Members are appended in
// the order given.
EditVerdict SaveDocument::MoveMembers(const std::vector<MemberSlot>& from, const MemberSlot& to, HmDeposit hm) {
    if (EditVerdict absent = PlaceIsThere(to)) return absent;
    if (EditVerdict absent = MembersAreThere(from)) return absent;
    std::vector<MemberSlot> moving;
    for (const MemberSlot& slot : from)
        if (!InOneList(slot, to) && std::find(moving.begin(), moving.end(), slot) == moving.end()) moving.push_back(slot);
    if (moving.empty()) return std::nullopt;
    if (EditVerdict kept = PartyKeepsOne(moving)) return kept;
    // A full place gets its list's full reason. A place with some room reports how many members
    // were asked for against the room and capacity.
    if (const uint8_t room = RoomIn(to); moving.size() > room) {
        const uint8_t capacity = CapacityOf(to.place, Layout());
        if (room == 0) return Refusal{ListNameOf(to), "", 0, capacity, FullReason(to.place)};
        return Refusal{ListNameOf(to), Number(uint32_t(moving.size())), room, capacity,
                       to.place == Place::Box ? Reason::BoxLacksRoom : Reason::PlaceLacksRoom};
    }
    if (to.place == Place::Daycare && hm == HmDeposit::Refused)
        for (const MemberSlot& slot : moving)
            if (EditVerdict refused = HmRefused(slot, *GetMember(slot))) return refused;
    std::vector<Member> target = ListAt(to);
    for (const MemberSlot& slot : moving) target.push_back(Moved(*GetMember(slot), slot.place, to.place, edition_));
    // The target is written first, then each source list without its leavers.
    WriteList(to, target);
    WriteListsWithout(moving);
    return std::nullopt;
}

EditVerdict SaveDocument::ReleaseMembers(const std::vector<MemberSlot>& slots) {
    if (EditVerdict absent = MembersAreThere(slots)) return absent;
    std::vector<MemberSlot> gone;
    // Repeats are dropped, so WriteListsWithout never erases a slot twice.
    for (const MemberSlot& slot : slots)
        if (std::find(gone.begin(), gone.end(), slot) == gone.end()) gone.push_back(slot);
    if (EditVerdict kept = PartyKeepsOne(gone)) return kept;
    WriteListsWithout(gone);
    return std::nullopt;
}

// Only members that Healed would change are listed: every such member of a whole list, or the one
// slot named.
std::vector<MemberSlot> SaveDocument::ToHeal(const PlaceKey& what) const {
    if (PlaceIsThere(what.slot)) return {};
    const std::vector<Member> members = ListAt(what.slot);
    std::vector<MemberSlot> slots;
    for (size_t i = 0; i < members.size(); ++i) {
        MemberSlot slot = what.slot;
        slot.index = uint8_t(i);
        if ((what.wholeList || slot == what.slot) && Healed(members[i], slot.place) != members[i]) slots.push_back(slot);
    }
    return slots;
}

// Every healed member is judged against its unhealed self before any write. The first refusal
// leaves the whole list as it was; otherwise the list is written once.
HealOutcome SaveDocument::Heal(const PlaceKey& what) {
    if (EditVerdict absent = PlaceIsThere(what.slot)) return {absent, {}};
    if (!what.wholeList && !GetMember(what.slot)) return {Refusal{NameOf(what.slot), "", 0, 0, Reason::SlotEmpty}, {}};
    const std::vector<MemberSlot> slots = ToHeal(what);
    std::vector<Member> members = ListAt(what.slot);
    for (const MemberSlot& slot : slots) {
        const Member healed = Healed(members[slot.index], slot.place);
        const auto language = [this] { return GameLanguage().language; };
        if (EditVerdict refused = CheckMember(healed, &members[slot.index], slot.place, Layout(), language)) {
            refused->field = NameOf(slot) + "." + refused->field;
            return {refused, {}};
        }
        members[slot.index] = healed;
    }
    if (!slots.empty()) WriteList(what.slot, members);
    return {std::nullopt, slots};
}

// The list is written only when the order changes, so a sorted box is not marked touched.
EditVerdict SaveDocument::SortBox(uint8_t box, BoxOrder order) {
    const MemberSlot place = MemberSlot::Box(box, 0);
    if (EditVerdict absent = PlaceIsThere(place)) return absent;
    const std::vector<Member> members = ListAt(place);
    const std::vector<Member> sorted = InOrder(members, order, GameLanguage().language);
    if (sorted != members) WriteList(place, sorted);
    return std::nullopt;
}

bool SaveDocument::BoxInOrder(uint8_t box, BoxOrder order) const {
    // A box that is missing or not yet live is judged as an empty list.
    const std::vector<Member> members = GetBox(box).value_or(std::vector<Member>{});
    return InOrder(members, order, GameLanguage().language) == members;
}

ImportVerdict SaveDocument::ImportMemberFile(const MemberSlot& slot, const std::string& path, const GivenNames& names) {
    return ImportMemberFile(slot, ReadMemberFile(path), names);
}

// A refused file is reported without touching the save. When names must still be chosen, the
// verdict stays empty and nothing is written.
ImportVerdict SaveDocument::ImportMemberFile(const MemberSlot& slot, const DecodeResult& decoded, const GivenNames& names) {
    if (decoded.check != MemberFileCheck::Ok) return {decoded.check, std::nullopt};
    // The file carries a party member: what it does not hold (box level,
    // the names' last byte) starts from the slot's, as a party member of the
    // slot; an empty slot's names hold end marks, as the game's do.
    Member empty;
    empty.nickname.fill(kNameTerminator);
    empty.otName.fill(kNameTerminator);
    const Member before = GetMember(slot).value_or(empty);
    // The file is imported into the slot's member in party form, so fields the file lacks keep the
    // slot's values. It is carried back to the slot's place before EditMember.
    Member party = Carried(before, slot.place, Place::Party);
    ImportMember(decoded.member, party);
    const NamesNeeded needed = TakeNames(decoded.member, Layout().kind, GameLanguage().language, names, party);
    if (needed.Any()) return {MemberFileCheck::Ok, std::nullopt, needed};
    return {MemberFileCheck::Ok, EditMember(slot, Carried(party, Place::Party, slot.place))};
}

NamesNeeded SaveDocument::NamesToGive(const std::string& path) const { return NamesToGive(ReadMemberFile(path)); }

// The names are taken into a scratch member that is thrown away; only which names are still needed
// is kept.
NamesNeeded SaveDocument::NamesToGive(const DecodeResult& decoded) const {
    if (decoded.check != MemberFileCheck::Ok) return {};
    Member scratch;
    return TakeNames(decoded.member, Layout().kind, GameLanguage().language, {}, scratch);
}

std::optional<MemberFile> SaveDocument::MemberFileOf(const MemberSlot& slot) const {
    const std::optional<Member> m = GetMember(slot);
    if (!m) return std::nullopt;
    // The file always holds the party form, so a box or Day Care member is withdrawn first: its
    // level and stats are recomputed.
    return EncodeMemberFile(Carried(*m, slot.place, Place::Party), Layout().kind);
}

ExportOutcome SaveDocument::ExportMemberFile(const MemberSlot& slot, const std::string& path) const {
    const std::optional<MemberFile> bytes = MemberFileOf(slot);
    if (!bytes) return ExportOutcome::SlotEmpty;
    return file::WriteFileSafely(path, bytes->data(), bytes->size()) ? ExportOutcome::Written : ExportOutcome::Unwritable;
}

// The party member is written back and marked touched as CommitEntries left it, whatever the
// verdict says.
CommitVerdict SaveDocument::CommitEntries(uint8_t index, const MemberEntries& entered, const MemberEntries& shown) {
    Member member = ReadPartyMember(Bytes(), Layout(), index);
    const CommitVerdict verdict = save::CommitEntries(entered, shown, member);
    WritePartyMember(Image(), Layout(), index, member);
    touched_.Add(Region::Party);
    return verdict;
}

void SaveDocument::ImportAsIs(uint8_t index, const DecodedMember& decoded) {
    Member member = ReadPartyMember(Bytes(), Layout(), index);
    ImportMember(decoded, member);
    WritePartyMember(Image(), Layout(), index, member);
    touched_.Add(Region::Party);
}

bool SaveDocument::Stamp(const WriteOptions& options) { return StampInto(Image(), options); }

// A failed party stamp stops the write before any checksum is touched. The main checksum is
// rewritten only when the party was stamped, a refused checksum is to be mended, the length
// differs, or the main data differs from the file. Otherwise the stored byte stays as the file has
// it.
bool SaveDocument::StampInto(std::span<uint8_t> image, const WriteOptions& options) const {
    const SaveLayout& layout = Layout();
    if (options.stampParty && !StampParty(image, layout)) return false;
    const std::span<const uint8_t> seen = onDisk_.LastSeen();
    const bool sameLength = seen.size() == image.size();
    // A checksum the game refused is mended only when asked, changed data or not.
    const bool mend = options.stampRefusedChecksum && !loaded_.checksumAccepted;
    if (options.stampParty || mend || !sameLength || Differ(seen, image, layout.checksumFirst, layout.checksumLast + 1))
        image[layout.checksumByte] = SaveChecksum(image.data(), layout);
    // A bank whose boxes changed is written once, after what the file holds
    // now: its old byte, which the Japanese games sum into the new one, is
    // the file's, however often the write is tried or its bytes looked at.
    // The first box change writes both banks, whatever they held.
    const bool firstBoxChange = sameLength && !(seen[layout.currentBox] & kHasChangedBoxes) &&
                                (image[layout.currentBox] & kHasChangedBoxes);
    for (uint8_t bank = 0; bank < kBoxBanks; ++bank) {
        const size_t sums = layout.BankChecksumAt(bank);
        // A bank is stamped when the file reaches it and its boxes, up to its checksum bytes,
        // differ. Every bank is stamped when the length differs or the boxes change for the first
        // time.
        if (HasBank(image, layout, bank) &&
            (!sameLength || firstBoxChange || Differ(seen, image, layout.banks[bank], sums)))
            StampBankChecksums(image, layout, bank, sameLength ? seen[sums] : image[sums]);
    }
    return true;
}

// The front end wrote the bytes itself. They are stamped, recorded as the file's, and then taken
// as written, in that order, since TakeWritten checks the bytes now held.
void SaveDocument::WrittenByFrontEnd(const WriteOptions& options) {
    Stamp(options);
    onDisk_.Loaded(Bytes());
    TakeWritten();
}

// The stamping goes into a copy, so the document's image and disk state stay as they were.
std::vector<uint8_t> SaveDocument::AsWritten(const WriteOptions& options) const {
    std::vector<uint8_t> bytes(Bytes().begin(), Bytes().end());
    StampInto(bytes, options);
    return bytes;
}

// Only an image of the same size, taken under the same layouts, is restored. Identical bytes
// change nothing. onDisk_ is kept, so HasChanges still compares against the file.
bool SaveDocument::Restore(std::span<const uint8_t> bytes) {
    if (bytes.size() != size_) return false;
    const LoadCheck check = CheckLoad(file::FileReadStatus::Ok, bytes, taken_, chosen_);
    if (!TakesImage(check.verdict)) return false;
    if (std::equal(bytes.begin(), bytes.end(), Bytes().begin())) return true;
    std::copy(bytes.begin(), bytes.end(), storage_.begin());
    if (check.layout != layout_) {
        layout_ = check.layout;
        edition_ = EditionOf(Bytes(), Layout());
        language_.reset();
    }
    touched_ = Regions::All();
    return true;
}

// The backup is checked as a save first. The file now at path is read, up to twice the largest
// save, to tell whether it holds another game; restoring over another game needs
// restoreAnotherGame.
WriteResult SaveDocument::RestoreBackup(const std::string& path, std::span<const uint8_t> backup,
                                        const WriteOptions& options) {
    WriteResult result;
    const LoadCheck taken = CheckLoad(file::FileReadStatus::Ok, backup, taken_, chosen_);
    if (!TakesImage(taken.verdict)) {
        result.refusal = WriteRefusal::BackupIsNoSave;
        return result;
    }
    const file::FileReadResult now = file::ReadBoundedFile(path, 0, kMostSaveSize * 2);
    if (now.status == file::FileReadStatus::Ok) result.otherGame = AnotherGame(backup, now.bytes);
    if (result.otherGame && !options.restoreAnotherGame) {
        result.refusal = WriteRefusal::BackupOfAnotherGame;
        return result;
    }
    // Take resets the document to the backup. onDisk_ then records what the file holds now, or
    // that it was unread, so the write replaces those bytes. The backup is written as it is, with
    // no stamping.
    Take(backup, path, taken);
    if (now.status == file::FileReadStatus::Ok)
        onDisk_.Loaded(now.bytes);
    else
        onDisk_.Unread();
    file::SaveWriteOptions disk;
    disk.keepBackup = options.keepBackup;
    disk.refuseWhenHeldOpen = !options.force;
    result.disk = onDisk_.Write(path_, Bytes(), disk);
    return result;
}

WriteResult SaveDocument::Write(const WriteOptions& options) { return WriteInto(onDisk_, path_, options); }

// A separate SaveOnDisk reads the new path. The document takes that path and disk state only when
// the write succeeds, though Stamp has already changed the image in either case.
WriteResult SaveDocument::WriteAs(const std::string& path, const WriteOptions& options) {
    SaveOnDisk there;
    const file::FileReadResult now = file::ReadBoundedFile(path, 0, kMostSaveSize * 2);
    if (now.status == file::FileReadStatus::Ok)
        there.Loaded(now.bytes);
    else
        there.Unread();
    const WriteResult result = WriteInto(there, path, options);
    if (result.refusal == WriteRefusal::None && result.disk.outcome == file::WriteOutcome::Written) {
        path_ = path;
        onDisk_ = std::move(there);
    }
    return result;
}

// Refusals are checked in a fixed order: a file the game would not see as a save, then an
// undecided layout, then a refused checksum not asked to be mended.
WriteRefusal SaveDocument::RefusalBeforeStamp(const WriteOptions& options) const {
    if (loaded_.game != GameSees::ASave && !options.writeWhereTheGameSeesNoSave) return WriteRefusal::GameSeesNoSave;
    if (loaded_.layoutBasis == LayoutBasis::Either) return WriteRefusal::LayoutUnknown;
    if (!loaded_.checksumAccepted && !options.stampRefusedChecksum) return WriteRefusal::ChecksumRefused;
    return WriteRefusal::None;
}

WriteResult SaveDocument::WriteInto(SaveOnDisk& disk, const std::string& path, const WriteOptions& options) {
    WriteResult result;
    result.refusal = RefusalBeforeStamp(options);
    // Refusals before stamping leave the image untouched.
    if (result.refusal != WriteRefusal::None) return result;
    if (!Stamp(options)) {
        result.refusal = WriteRefusal::BadPartySpecies;
        return result;
    }
    file::SaveWriteOptions asked;
    asked.keepBackup = options.keepBackup;
    asked.refuseWhenHeldOpen = !options.force;
    result.disk = disk.Write(path, Bytes(), asked);
    // Only a completed write clears the unfinished note and re-checks the load.
    if (result.disk.outcome == file::WriteOutcome::Written) TakeWritten();
    return result;
}

void SaveDocument::TakeWritten() {
    unfinished_.reset();
    // A player renamed is whose game the file holds from now on: the
    // language the user gave goes along.
    if (language_ && language_->basis == LanguageBasis::Given) RememberLanguage(Bytes(), language_->language);
    // The file now holds these bytes: what the game sees is theirs.
    loaded_ = CheckLoad(file::FileReadStatus::Ok, Bytes(), taken_, chosen_);
}

}  // namespace save
