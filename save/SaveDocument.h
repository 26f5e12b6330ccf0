#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "save/Daycare.h"
#include "file/WriteUnderWay.h"
#include "save/Edition.h"
#include "save/HallOfFame.h"
#include "save/ItemList.h"
#include "save/LoadCheck.h"
#include "save/Member.h"
#include "save/Pokedex.h"
#include "save/Refusal.h"
#include "save/SaveLayout.h"
#include "save/SaveOnDisk.h"
#include "save/Trainer.h"

// A whole battery save, behind one front door: load it, read and change its
// regions, write it back. Every change is checked whole before a byte is
// written; what the document does not own stays byte for byte as read.
namespace save {

// A place a member can be: a party slot, a slot of a PC box, the Day Care.
struct MemberSlot {
    enum class Place { Party, Box, Daycare } place = Place::Party;
    uint8_t box = 0;    // 0..11, for a box slot
    uint8_t index = 0;  // 0-based slot in the party or the box

    static MemberSlot Party(uint8_t index) { return {Place::Party, 0, index}; }
    static MemberSlot Box(uint8_t box, uint8_t index) { return {Place::Box, box, index}; }
    static MemberSlot Daycare() { return {Place::Daycare, 0, 0}; }
    bool operator==(const MemberSlot&) const = default;
};

// How a save is named in a refusal: "party.2", "boxes.3.7", "daycare", with
// slots and boxes counted from 1 as the game shows them.
std::string NameOf(const MemberSlot& slot);

struct WriteOptions {
    // Each party member's two types and both Pokedex flags from its listed
    // species before the checksums, as the window's write always does.
    bool stampParty = false;
    // A backup of what the file held goes first, unless a front end is
    // told to keep none.
    bool keepBackup = true;
    // Write even while another program has the save open (and the user was
    // told). The document itself writes at the second try after telling so.
    bool force = false;
};

// The write's answer: a party whose listed species is none, so nothing was
// written, or what the disk said (see file::WriteSave).
struct WriteResult {
    bool badPartySpecies = false;
    file::SaveWriteResult disk;
};

class SaveDocument {
public:
    // A document that keeps its bytes itself.
    SaveDocument();
    // A document that keeps its bytes in storage, which outlives it.
    explicit SaveDocument(std::span<uint8_t, kMaxSaveSize> storage);
    SaveDocument(SaveDocument&&) = default;
    SaveDocument& operator=(SaveDocument&&) = default;

    // Reads the save at path whole and checks it. The document takes the
    // file's bytes, and path as where it writes, when TakesImage(verdict);
    // else it stays as it was.
    LoadCheck Load(const std::string& path);
    // The same for bytes already read.
    LoadCheck LoadBytes(std::span<const uint8_t> bytes, const std::string& path = {});

    bool IsLoaded() const { return size_ != 0; }
    std::span<const uint8_t> Bytes() const { return storage_.first(size_); }
    // The bytes to change in place, as the window's commits do.
    std::span<uint8_t> Image() { return storage_.first(size_); }
    const std::string& Path() const { return path_; }
    // Whether the file's last write, as Load found it, never finished: the
    // file may be torn, and its newest backup holds what it held before.
    const std::optional<file::UnfinishedWrite>& LastWriteUnfinished() const { return unfinished_; }
    // Whether the bytes differ from the file as last read or written.
    bool HasChanges() const;

    // The game that wrote the save, as far as its bytes tell; a front end
    // that knows better may say so.
    Edition GameEdition() const { return edition_; }
    void SetEdition(Edition edition) { edition_ = edition; }

    // Whether the file holds a box's bank (a file may be as short as 13604 bytes).
    bool HasBox(uint8_t box) const;

    Trainer GetTrainer() const;
    EditVerdict SetTrainer(const Trainer& trainer);
    Pokedex GetPokedex() const;
    EditVerdict SetPokedex(const Pokedex& pokedex);
    std::vector<ItemStack> GetItems(ItemStore store) const;
    EditVerdict SetItems(ItemStore store, const std::vector<ItemStack>& stacks);
    HallOfFame GetHallOfFame() const;
    // Forgets every team and the count, as a new game has them.
    void ClearHallOfFame();
    // Yellow's only.
    std::optional<Pikachu> GetPikachu() const;
    EditVerdict SetPikachu(const Pikachu& pikachu);

    std::vector<Member> GetParty() const;
    // The members the game shows in box (0..11): none for a box the game
    // will format at the first box change, nothing for a box the file lacks.
    std::optional<std::vector<Member>> GetBox(uint8_t box) const;
    uint8_t CurrentBox() const;
    bool BoxesFormatted() const;
    std::optional<Member> GetDaycare() const;

    // The member at slot, if there is one.
    std::optional<Member> GetMember(const MemberSlot& slot) const;
    // Puts member into slot (a slot one past the last adds it), or empties the
    // slot with none (the members after it move up). Its species is marked
    // owned and seen. A box written before the player ever changed boxes gets
    // every box formatted first, as the game would at that change, so that
    // nothing put there is wiped by it.
    EditVerdict SetMember(const MemberSlot& slot, const std::optional<Member>& member);
    // Moves the member at from to the party or box of to, as the game's PC
    // does: into a box after its last member with its box level taken from
    // its level; into the party after its last member with its level from
    // its experience and its stats computed. A full box, a party of six and
    // the party's last member are refused as the game refuses them.
    EditVerdict MoveMember(const MemberSlot& from, const MemberSlot& to);

    // Writes the document back to its path (see WriteOptions): the checksums
    // of what changed since the file was read, then the safe write, which
    // refuses a file changed since (unless it said so already).
    WriteResult Write(const WriteOptions& options = {});
    // What the write stamps before the bytes go to disk, alone: false when the
    // party's stamp met a listed species that is none (no checksum written).
    bool Stamp(const WriteOptions& options = {});

private:
    std::unique_ptr<uint8_t[]> own_;
    std::span<uint8_t> storage_;
    size_t size_ = 0;
    std::string path_;
    Edition edition_ = Edition::Unknown;
    SaveOnDisk onDisk_;
    std::optional<file::UnfinishedWrite> unfinished_;

    EditVerdict PlaceIsThere(const MemberSlot& slot) const;
    void WriteList(const MemberSlot& slot, const std::vector<Member>& members);
    void MarkOwned(uint8_t species);
};

}  // namespace save
