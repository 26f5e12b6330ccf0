#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "file/WriteUnderWay.h"
#include "save/Edition.h"
#include "save/LoadCheck.h"
#include "save/MemberFile.h"
#include "save/MemberSlot.h"
#include "save/NamesAcrossTheBorder.h"
#include "save/NewMember.h"
#include "save/Refusal.h"
#include "save/Region.h"
#include "save/SaveLanguage.h"
#include "save/SaveLayout.h"
#include "save/SaveOnDisk.h"
#include "save/SaveOwner.h"
#include "save/Trainer.h"

// A whole battery save, behind one front door: load it, read its regions,
// change it by one call per change, write it back. Every change is checked
// whole before a byte is written, brings along what the game would derive
// from it, and changes nothing when it is refused; what the document does
// not own stays byte for byte as read.
namespace save {

// What the verbs take and give that a front end includes where it uses it:
// every file that holds a document need not read every part of the model.
enum class BoxOrder : uint8_t;
enum class CommitVerdict;
enum class ItemStore;
struct Finding;
struct GivenFields;
struct HallOfFame;
struct ItemStack;
struct MemberEntries;
struct MemberFix;
struct Overruled;
struct PlaceKey;
struct Pokedex;
struct SaveName;

// Whether renaming the trainer or changing their ID takes along the members
// whose OT they are.
enum class Carry { Members, Nothing };

struct WriteOptions {
    // Each party member's two types and both Pokedex flags from its listed
    // species before the checksums, as the editor window's write always does.
    bool stampParty = false;
    // A backup of what the file held goes first, unless a front end is
    // told to keep none.
    bool keepBackup = true;
    // Write even while another program has the save open (and the user was
    // told). The document itself writes at the second try after telling so.
    bool force = false;
    // A save whose main checksum the game refused when it was read gets a
    // new one only when the user asked for it: the game would then take
    // bytes it had refused as damaged.
    bool stampRefusedChecksum = false;
    // A file in which the game sees no save is written into only by the
    // editor window, whose own checks let it through.
    bool writeWhereTheGameSeesNoSave = false;
    // RestoreBackup: a backup of another game than the file holds (see
    // SaveOwner.h) is written only when the user named that backup.
    bool restoreAnotherGame = false;
};

// Why a write wrote nothing before it reached the disk.
enum class WriteRefusal {
    None,
    BadPartySpecies,     // the party's stamp met a listed species that is none
    ChecksumRefused,     // see WriteOptions::stampRefusedChecksum
    GameSeesNoSave,      // see WriteOptions::writeWhereTheGameSeesNoSave
    BackupIsNoSave,      // a backup to put back holds no save a load takes
    BackupOfAnotherGame,  // see WriteOptions::restoreAnotherGame; WriteResult::otherGame says whose
    LayoutUnknown,       // its bytes read alike in both layouts, and the user said no language (SetLanguage)
};

// The write's answer: refused before the disk, or what the disk said (see
// file::WriteSave).
struct WriteResult {
    WriteRefusal refusal = WriteRefusal::None;
    file::SaveWriteResult disk;
    // RestoreBackup: whose games the backup and the file are, where they differ.
    std::optional<OtherGame> otherGame;
};

// Whether a member that knows an HM move is put into the Day Care, which
// the game's Day Care refuses, when the player asks for it all the same.
enum class HmDeposit { Refused, Made };

// A member file put into a slot: refused by the file's own checks, or by
// the member's, or taken.
struct ImportVerdict {
    MemberFileCheck file = MemberFileCheck::Ok;
    EditVerdict member;
    // A member crossing between the Japanese games and the others whose
    // names must be given: nothing was put in.
    NamesNeeded names;
};

enum class ExportOutcome { Written, SlotEmpty, Unwritable };

// A member put into a slot as a document gives it: refused, or taken with
// the values the game's rules did not take as given.
struct MemberEdit {
    EditVerdict verdict;
    std::vector<Overruled> overruled;  // fields named from the slot: "party.3.exp"
};

// A heal's answer: refused (a place the file lacks, an empty slot), or the
// slots whose members it healed, none when there was nothing to heal.
struct HealOutcome {
    EditVerdict verdict;
    std::vector<MemberSlot> healed;
};

class SaveDocument {
public:
    // A document that keeps its bytes itself.
    SaveDocument();
    // A document that keeps its bytes in storage, which outlives it.
    explicit SaveDocument(std::span<uint8_t, kMostSaveSize> storage);
    SaveDocument(SaveDocument&&) = default;
    SaveDocument& operator=(SaveDocument&&) = default;

    // Reads the save at path whole and checks it, in whichever layout it is
    // of those taken. The document takes the file's bytes, their layout, and
    // path as where it writes, when TakesImage(verdict); else it stays as it
    // was. A language the user chose for the save before (ChooseLanguage)
    // is taken with it, and with it its layout where the bytes leave that
    // open: the check returned is the one in force (Loaded()). What it takes
    // later (Restore) must be of a layout taken here.
    LoadCheck Load(const std::string& path, LayoutsTaken taken = LayoutsTaken::Every);
    // The same for bytes already read.
    LoadCheck LoadBytes(std::span<const uint8_t> bytes, const std::string& path = {},
                        LayoutsTaken taken = LayoutsTaken::Every);

    bool IsLoaded() const { return size_ != 0; }
    std::span<const uint8_t> Bytes() const { return storage_.first(size_); }
    // Where everything lies in these bytes, and how many boxes of how many
    // members, names of how many bytes they keep.
    const SaveLayout& Layout() const { return *layout_; }
    const std::string& Path() const { return path_; }
    // What the load found: the checks, what the game sees, its checksum.
    const LoadCheck& Loaded() const { return loaded_; }
    // Whether the file's last write, as Load found it, never finished: the
    // file may be torn, and its newest backup holds what it held before.
    const std::optional<file::UnfinishedWrite>& LastWriteUnfinished() const { return unfinished_; }
    // Whether the bytes differ from the file as last read or written.
    bool HasChanges() const;
    // The regions the edits changed since the load or the last Forget.
    const Regions& TouchedRegions() const { return touched_; }
    void ForgetTouched() { touched_ = {}; }

    // The game that wrote the save, as far as its bytes tell; a front end
    // that knows better may say so.
    Edition GameEdition() const { return edition_; }
    void SetEdition(Edition edition) { edition_ = edition; }

    // The language of the game that wrote the save, which its names are
    // read and written in: Japanese for a save of the Japanese layout; for
    // an international one, unless the user says it, guessed from the names
    // when it is first asked for after a load (see save/LanguageGuess.h),
    // which commands that read no name never pay for.
    SaveLanguage GameLanguage() const;
    // Whether the save may be read in language: the games of language lay
    // their saves out as this one is (Japanese for a save of the Japanese
    // layout, any other for an international one), or the bytes leave the
    // layout open and nothing was edited yet.
    bool FitsLanguage(game::Language language) const;
    // Every name the save holds that a player gave or the game wrote for
    // them: the player's and the rival's, and each member's nickname and OT
    // name, in the party, the live boxes and the Day Care.
    std::vector<SaveName> Names() const;
    // The user's word, which wins over the guess until the next load. Where
    // the bytes leave the layout open (save/LayoutOfSave.h), it also puts
    // the save in its language's layout, unless edits were made in the
    // other. False, with nothing changed, for a language that does not fit
    // the save.
    bool SetLanguage(game::Language language);
    // SetLanguage, and the word kept for this save in the user's data folder
    // (save/LanguageMemory.h), which every later Load of it takes.
    bool ChooseLanguage(game::Language language);
    // SetLanguage of the language kept for this save, when there is one:
    // for bytes loaded otherwise than by Load (a backup, an undo).
    bool TakeRememberedLanguage();

    // Whether the layout has box (0-based) and the file holds its bank (a
    // file may end after the main data).
    bool HasBox(uint8_t box) const;

    Trainer GetTrainer() const;
    // A renamed trainer or a new ID takes along, unless carry says not to,
    // every member (party, live boxes, Day Care) whose OT name and ID were the
    // trainer's: the game tells the player's own members by them.
    EditVerdict SetTrainer(const Trainer& trainer, Carry carry = Carry::Members);
    // The members whose OT name and ID are the trainer's: those a rename
    // or a new ID takes along.
    std::vector<MemberSlot> TrainersOwnMembers() const;

    Pokedex GetPokedex() const;
    // A species newly owned is marked seen too, as the game marks it.
    EditVerdict SetPokedex(const Pokedex& pokedex);
    std::vector<ItemStack> GetItems(ItemStore store) const;
    EditVerdict SetItems(ItemStore store, const std::vector<ItemStack>& stacks);
    // Adds quantity (1 to 99) of item to the list as the game adds it
    // (save/ItemAdding.h), checked as SetItems checks the list it makes: a
    // new entry a full list has no room for is refused.
    EditVerdict AddItem(ItemStore store, uint8_t item, uint8_t quantity);
    HallOfFame GetHallOfFame() const;
    // Forgets every team and the count, as a new game has them.
    void ClearHallOfFame();
    // Yellow's only.
    std::optional<Pikachu> GetPikachu() const;
    EditVerdict SetPikachu(const Pikachu& pikachu);

    std::vector<Member> GetParty() const;
    // The members the game shows in box (0-based): none for a box the game
    // will format at the first box change, nothing for a box the file lacks.
    std::optional<std::vector<Member>> GetBox(uint8_t box) const;
    uint8_t CurrentBox() const;
    bool BoxesFormatted() const;
    std::optional<Member> GetDaycare() const;
    // The member at slot, if there is one.
    std::optional<Member> GetMember(const MemberSlot& slot) const;
    // How many more members the list of place (the party, place's box, the
    // Day Care; place.index aside) takes: none when it is not in the file.
    uint8_t RoomIn(const MemberSlot& place) const;
    // Where a member put into the list of place (place.index aside) lands:
    // the slot after its last member; none when the list is full, or not in
    // the file.
    std::optional<MemberSlot> FreeSlotIn(const MemberSlot& place) const;
    // Where a member from outside the save (a new one, a member file) put
    // onto the slot onto ends up: onto itself when it holds a member, whose
    // place it takes; else as FreeSlotIn onto's list.
    std::optional<MemberSlot> LandingOf(const MemberSlot& onto) const;
    // Where the member at from ends up when moved into the list of place
    // (place.index aside): after its last member, counted without the member
    // when it comes from that list; none when that list is full, or not in
    // the file.
    std::optional<MemberSlot> LandingIn(const MemberSlot& from, const MemberSlot& place) const;
    // Where the member at from ends up when moved onto the slot onto, as a
    // window drops it there: onto itself when it holds a member; else as
    // LandingIn onto's list.
    std::optional<MemberSlot> LandingOf(const MemberSlot& from, const MemberSlot& onto) const;

    // The member a finding of this save's (save/SaveFindings.h) is about,
    // with the game's value the finding names put in (save/FindingFix.h):
    // where it is and what EditMember puts there to mend it; none for a
    // finding that names no such value, or names no member.
    std::optional<MemberFix> FixOf(const Finding& finding) const;

    // A member of species (the species byte) at level as the game creates one
    // for the player and keeps it at slot (save/NewMember.h): this save's
    // game, language and trainer, with growth's DVs and stat experience;
    // none for a species or level the game has not.
    std::optional<Member> NewMember(const MemberSlot& slot, uint8_t species, uint8_t level,
                                    const NewMemberGrowth& growth = {}) const;

    // The member at slot becomes after: the fields that differ from what the
    // save holds are the ones given, and the game's consequences follow from
    // them (save/EditFollowUp.h); then the member is checked against what the
    // game produces (save/MemberRules.h). A slot one past the last member
    // adds after, its fields given where they differ from a new member of
    // its species and level (NewMember). Its species is marked owned and seen.
    // A box written before the player ever changed boxes gets every box
    // formatted first, as the game would at that change.
    EditVerdict EditMember(const MemberSlot& slot, const Member& after);
    // The same for a document, which gives the fields given names whatever
    // the save holds: one document gives the same member however often it
    // is put in. Where its values disagree with what the game derives from
    // its other values, the game's rule decides (save/EditFollowUp.h), and
    // the values it did not take are listed.
    MemberEdit EditMemberAsGiven(const MemberSlot& slot, const Member& after, const GivenFields& given);
    // Empties slot; the members after it move up. The party keeps one member.
    EditVerdict ReleaseMember(const MemberSlot& slot);
    // Moves the member at from to the place of to, where it ends up at
    // to.index (a move within one list reorders it), as the game's PC and
    // Day Care move it: into a box or the Day Care its box level taken from
    // its level; out of a box into the party its level from its experience
    // and its stats computed; out of the Day Care as the game gives it back
    // (save/DaycareTransfer.h: it grows, learns moves, is healed). The Day
    // Care takes from and gives to the party alone, so a box's member goes
    // there, and comes back, by way of the party. A full box, party or Day
    // Care, and the party's last member, are refused as the game refuses
    // them; so is a member that knows an HM move on its way into the Day
    // Care, unless hm says to make that deposit.
    EditVerdict MoveMember(const MemberSlot& from, const MemberSlot& to, HmDeposit hm = HmDeposit::Refused);
    // Moves every member of box from (0-based) into box to, after the members
    // there and in their order, as the game's PC would move them one by one.
    // A box without room for them all is refused whole: nothing moves.
    EditVerdict MoveBox(uint8_t from, uint8_t to);
    // Moves the members at from, in the order given, into the list of to
    // (to.index aside), after the members there, as the game's PC and Day
    // Care would move them one by one (MoveMember); those already in that
    // list stay where they are, and a slot named twice moves once. The whole
    // change is checked first, and refused whole, nothing moved: an empty
    // slot, a place without room for them all, the party's last member, and
    // a member that knows an HM move on its way into the Day Care unless hm
    // says to make that deposit.
    EditVerdict MoveMembers(const std::vector<MemberSlot>& from, const MemberSlot& to,
                            HmDeposit hm = HmDeposit::Refused);
    // Empties every slot of slots at once; the members after them move up.
    // Refused whole for an empty slot, or when the party would lose its last member.
    EditVerdict ReleaseMembers(const std::vector<MemberSlot>& slots);

    // Heals what names (a slot's member, or every member of a whole list) as
    // the Pokemon Center heals (save/Heal.h): HP, status and PP, as one
    // change, each healed member checked as EditMember checks it. A member
    // with nothing to heal is left as it is.
    HealOutcome Heal(const PlaceKey& what);
    // The slots Heal(what) would heal now: those whose members it would change.
    std::vector<MemberSlot> ToHeal(const PlaceKey& what) const;
    // Puts the members of box (0-based) in order (save/BoxOrder.h), their
    // records and names together, as one change; a box in that order
    // already is left as it is. A box written before the player ever
    // changed boxes is written as EditMember writes it.
    EditVerdict SortBox(uint8_t box, BoxOrder order);
    bool BoxInOrder(uint8_t box, BoxOrder order) const;

    // Reads the member file at path (75 bytes) into slot, as EditMember puts
    // a member there with every field given, from a box or the Day Care as
    // the PC deposits it. Its names are the names given; else the file's
    // bytes, where its letters are the save's (save/NamesAcrossTheBorder.h);
    // across the border between the Japanese games and the others, a
    // nickname that was its species' name becomes the species' name here,
    // and any other name must be given (ImportVerdict::names says which).
    // Names must fit the layout's slots: a name of the file's longer than
    // the layout's is refused, naming the name.
    ImportVerdict ImportMemberFile(const MemberSlot& slot, const std::string& path, const GivenNames& names = {});
    // The same for a member file read otherwise (a browser's), decoded by
    // DecodeMemberFile.
    ImportVerdict ImportMemberFile(const MemberSlot& slot, const DecodeResult& decoded, const GivenNames& names = {});
    // The names a member file at path needs given to come into this save
    // (see ImportMemberFile): none for a file that cannot be read, whose
    // import says why.
    NamesNeeded NamesToGive(const std::string& path) const;
    NamesNeeded NamesToGive(const DecodeResult& decoded) const;
    // Writes the member at slot to a member file at path; one from a box or
    // the Day Care as the PC withdraws it. A name of shorter slots than the
    // file's goes into the file ended and padded by 0x50, as the game pads.
    ExportOutcome ExportMemberFile(const MemberSlot& slot, const std::string& path) const;
    // The bytes ExportMemberFile writes, for a file the front end writes
    // itself (standard output); none for an empty slot.
    std::optional<MemberFile> MemberFileOf(const MemberSlot& slot) const;

    // The editor window's own edits of party slot index, which its handlers
    // make in the order and with the partial writes the window has always
    // had: the commit of the member controls (save/MemberCommit.h), and the
    // import of a member file read by save/MemberFileRead.h that overwrites
    // the slot without a commit (save/MemberImport.h).
    CommitVerdict CommitEntries(uint8_t index, const MemberEntries& entered, const MemberEntries& shown);
    void ImportAsIs(uint8_t index, const DecodedMember& decoded);

    // Writes the document back to its path (see WriteOptions): the checksums
    // of what changed since the file was read, then the safe write, which
    // refuses a file changed since (unless it said so already).
    WriteResult Write(const WriteOptions& options = {});
    // Writes the document as Write does, into the file at path instead of
    // its own (the user's "save as"): a file there is what the write may
    // replace, and goes into a backup first, as with any write; none there,
    // one is made. Written, the document belongs to that file and writes
    // there from then on; else it stays with its own.
    WriteResult WriteAs(const std::string& path, const WriteOptions& options = {});
    // What a write with options refuses before it stamps a byte (the game
    // sees no save, the layout is open, a checksum the game refused): for a
    // front end that writes the bytes itself (AsWritten). None where the
    // write goes on.
    WriteRefusal RefusalBeforeStamp(const WriteOptions& options = {}) const;
    // What the write stamps before the bytes go to disk, alone: false when the
    // party's stamp met a listed species that is none (no checksum written).
    bool Stamp(const WriteOptions& options = {});
    // The bytes the write would put into the file now, stamped as it stamps
    // them; what the game makes of the save is judged on these.
    std::vector<uint8_t> AsWritten(const WriteOptions& options = {}) const;
    // The front end put AsWritten's bytes into the file itself (a browser
    // hands the file to the user): they are stamped into the document and
    // become what the file holds, so that the next write's checksums are
    // judged against them, not against the bytes first loaded.
    void WrittenByFrontEnd(const WriteOptions& options = {});

    // Puts bytes in place of the document's: bytes it held before (an undo)
    // or a backup of its file (a restore), which its own write then puts into
    // the file. False, with nothing changed, unless they are a save of this
    // document's length that its load takes; their layout is the document's
    // then. Every region counts as touched.
    bool Restore(std::span<const uint8_t> bytes);
    // Puts a backup of the save at path back into that file, byte for byte
    // (nothing stamped: the backup is what the file held), through the
    // document's own write: a backup of what the file holds now goes first,
    // and what it holds now, read here, is what the write may replace. The
    // file may hold anything, for a torn or damaged save is what a restore
    // mends; the backup must be a save a load takes, and of the game the
    // file holds unless options.restoreAnotherGame. Written, the document
    // holds the backup as if loaded from the file.
    WriteResult RestoreBackup(const std::string& path, std::span<const uint8_t> backup,
                              const WriteOptions& options = {});

private:
    std::unique_ptr<uint8_t[]> own_;
    std::span<uint8_t> storage_;
    size_t size_ = 0;
    std::string path_;
    const SaveLayout* layout_ = &kInternational;
    LayoutsTaken taken_ = LayoutsTaken::Every;
    // The layout the user's language put the save in, kept through writes,
    // undos and restores; none until they say one.
    const SaveLayout* chosen_ = nullptr;
    Edition edition_ = Edition::Unknown;
    // None until it is asked for or given.
    mutable std::optional<SaveLanguage> language_;
    LoadCheck loaded_;
    SaveOnDisk onDisk_;
    std::optional<file::UnfinishedWrite> unfinished_;
    Regions touched_;

    std::span<uint8_t> Image() { return storage_.first(size_); }
    void Take(std::span<const uint8_t> bytes, const std::string& path, const LoadCheck& check);
    // SetLanguage's change of layout: false when the bytes do not read in it.
    bool TakeLayout(const SaveLayout& layout);
    // Write and WriteAs: the document into the file at path, which disk knows.
    WriteResult WriteInto(SaveOnDisk& disk, const std::string& path, const WriteOptions& options);
    // What a write leaves behind once the file holds the document's bytes.
    void TakeWritten();
    bool StampInto(std::span<uint8_t> image, const WriteOptions& options) const;
    EditVerdict PlaceIsThere(const MemberSlot& slot) const;
    // EditMember's work: the fields given, or those that differ (a form's).
    MemberEdit PutMember(const MemberSlot& slot, const Member& after, const std::optional<GivenFields>& given);
    // The new member at slot that an edit adding after starts from: of its
    // species and level (NewMember).
    Member NewBase(const MemberSlot& slot, const Member& after, bool fieldsGiven) const;
    std::vector<Member> ListAt(const MemberSlot& slot) const;
    // Every slot of slots is in the file and holds a member.
    EditVerdict MembersAreThere(const std::vector<MemberSlot>& slots) const;
    // The party's last member refused, when leaving names every member the party has.
    EditVerdict PartyKeepsOne(const std::vector<MemberSlot>& leaving) const;
    // Each list the slots of gone lie in written without their members.
    void WriteListsWithout(const std::vector<MemberSlot>& gone);
    void WriteList(const MemberSlot& slot, const std::vector<Member>& members);
    void MarkOwned(uint8_t species);
    void CarryOt(const Trainer& after);
};

}  // namespace save
