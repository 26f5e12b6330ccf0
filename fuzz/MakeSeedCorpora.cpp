// Writes the seed corpus of each fuzz target into <folder>/<target>/: valid
// saves, member files and names, and the cases at each boundary the editor
// checks, so the fuzzers start next to every decision rather than having to
// find the few valid files among random bytes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "DocumentInput.h"
#include "game/GameCounts.h"
#include "game/SpeciesIndex.h"
#include "save/MemberFile.h"
#include "save/Member.h"
#include "save/GameText.h"
#include "save/MemberList.h"
#include "save/SaveLayout.h"
#include "save/StatFormula.h"
#include "support/FixtureSave.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Write(const std::filesystem::path& folder, const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
}

fixture::Member OfDex(uint8_t dex) {
    fixture::Member m;
    m.species = game::kInternalOfDex[dex];
    return m;
}

// Six members whose values differ, all within what a commit accepts.
std::vector<fixture::Member> FullParty() {
    std::vector<fixture::Member> party;
    const uint8_t dexes[] = {1, 25, game::kSpeciesCount, 150, 129, 6};
    for (int i = 0; i < 6; ++i) {
        fixture::Member m = OfDex(dexes[i]);
        m.level = uint8_t(5 + 19 * i);
        m.maxHp = uint16_t(20 + 150 * i);
        m.attack = uint16_t(11 + 100 * i);
        m.experience = 135u + 100000u * unsigned(i);
        m.moves[0] = uint8_t(1 + 30 * i);
        m.moves[1] = uint8_t(game::kMoveCount - i);
        m.moves[2] = uint8_t(i);
        m.nickname = std::string("NICK") + char('A' + i);
        m.otName = i % 2 ? "Ash" : "GARY";
        party.push_back(m);
    }
    return party;
}

void WriteSaveSeeds(const std::filesystem::path& folder) {
    Write(folder, "one-member.sav", fixture::MakeSave({fixture::Member()}));
    Write(folder, "six-members.sav", fixture::MakeSave(FullParty()));
    // The editor window refuses a save of the Japanese games.
    Write(folder, "japanese.sav", fixture::japanese::SoundSave());
    // Sizes at and just past both bounds of what a load takes, and none.
    Write(folder, "smallest.sav", fixture::MakeSave({OfDex(25)}, save::kLeastSaveSize, 2));
    Write(folder, "largest.sav", fixture::MakeSave({OfDex(25), OfDex(7)}, save::kMostSaveSize, 3));
    Write(folder, "one-byte-short.sav", fixture::MakeSave({OfDex(25)}, save::kLeastSaveSize - 1, 4));
    Write(folder, "one-byte-over.sav", fixture::MakeSave({OfDex(25)}, save::kMostSaveSize + 1, 5));
    Write(folder, "empty.sav", {});

    Bytes noMembers = fixture::MakeSave({});
    Write(folder, "no-members.sav", noMembers);
    Bytes sevenMembers = fixture::MakeSave(FullParty());
    sevenMembers[save::kInternational.party] = 7;
    Write(folder, "seven-members.sav", sevenMembers);
    Bytes badThird = fixture::MakeSave({OfDex(1), OfDex(2), OfDex(3)});
    badThird[save::kInternational.PartySpeciesAt(2)] = 31;  // no species has it
    Write(folder, "third-species-unknown.sav", badThird);

    // Values at the edges of what a commit accepts, and just past them.
    fixture::Member highest = OfDex(game::kSpeciesCount);
    highest.level = 100;
    highest.maxHp = highest.attack = highest.defense = highest.speed = highest.special = save::kMostStat;
    highest.otId = 65535;
    highest.experience = save::kMostExperienceStored;
    highest.moves[0] = highest.moves[1] = highest.moves[2] = highest.moves[3] = game::kMoveCount;
    fixture::Member tooHigh = OfDex(150);
    tooHigh.level = 101;
    tooHigh.maxHp = 1000;
    fixture::Member zeroes = OfDex(1);
    zeroes.level = 0;
    zeroes.experience = 0;
    Write(folder, "edges-of-ranges.sav", fixture::MakeSave({highest, tooHigh, zeroes}));
    Write(folder, "refused-level.sav", fixture::MakeSave({tooHigh}));

    // Names of ten letters with no terminator, and codes the text table lacks.
    Bytes names = fixture::MakeSave({fixture::Member(), OfDex(4)});
    for (size_t i = 0; i < save::kInternational.NameLength(); ++i) {
        names[save::kInternational.PartyNicknameAt(0) + i] = uint8_t(0x80 + i);
        names[save::kInternational.PartyOtNameAt(1) + i] = uint8_t(i * 25);
    }
    Write(folder, "odd-names.sav", names);

    // A record whose species byte disagrees with the party list, and one
    // whose species byte names no species.
    Bytes mixed = fixture::MakeSave({OfDex(25), OfDex(26)});
    mixed[save::kInternational.PartyRecordAt(0)] = game::kInternalOfDex[game::kSpeciesCount];
    mixed[save::kInternational.PartyRecordAt(1)] = 0;
    Write(folder, "record-species-differs.sav", mixed);
}

// The check bytes as a reader recomputes them, for seeds whose plain bytes
// are changed after encoding.
save::MemberFile Rechecked(save::MemberFile file) {
    fixture::SealMemberFile(file.data());
    return file;
}

save::MemberFile Encoded(const fixture::Member& m) {
    return save::EncodeMemberFile(save::ReadPartyMember(fixture::MakeSave({m}), save::kInternational, 0));
}

// A member file of m whose plain dex number is dex, checks made to fit.
save::MemberFile WithDex(const fixture::Member& m, uint8_t dex) {
    save::MemberFile file = Encoded(m);
    file[4] = uint8_t(dex ^ 4);
    return Rechecked(file);
}

Bytes AsBytes(const save::MemberFile& file) { return Bytes(file.begin(), file.end()); }

void WriteMemberSeeds(const std::filesystem::path& folder) {
    Write(folder, "bulbasaur.pkm", AsBytes(Encoded(fixture::Member())));
    fixture::Member mew = OfDex(game::kSpeciesCount);
    mew.level = 100;
    mew.maxHp = mew.attack = mew.defense = mew.speed = mew.special = save::kMostStat;
    mew.experience = save::kMostExperienceStored;
    mew.moves[0] = mew.moves[1] = mew.moves[2] = mew.moves[3] = game::kMoveCount;
    mew.nickname = "ABCDEFGHIJ";
    Write(folder, "highest-accepted.pkm", AsBytes(Encoded(mew)));
    fixture::Member outOfRange = OfDex(25);
    outOfRange.level = 0;
    outOfRange.maxHp = 1000;
    Write(folder, "values-a-commit-refuses.pkm", AsBytes(Encoded(outOfRange)));

    // Dex 0 passes the reader; 152 and a move of 166 do not.
    Write(folder, "dex-0.pkm", AsBytes(WithDex(OfDex(25), 0)));
    Write(folder, "dex-152.pkm", AsBytes(WithDex(OfDex(25), 152)));
    fixture::Member badMove = OfDex(25);
    badMove.moves[3] = 166;
    Write(folder, "move-166.pkm", AsBytes(Encoded(badMove)));
    save::MemberFile notZero = Encoded(fixture::Member());
    notZero[72] ^= 0x01;
    Write(folder, "byte-72-not-zero.pkm", AsBytes(Rechecked(notZero)));

    save::MemberFile damaged = Encoded(fixture::Member());
    damaged[40] ^= 0x10;
    Write(folder, "check-bytes-wrong.pkm", AsBytes(damaged));
    save::MemberFile noMagic = Encoded(fixture::Member());
    noMagic[0] = 'Q';
    Write(folder, "magic-wrong.pkm", AsBytes(noMagic));

    Bytes valid = AsBytes(Encoded(fixture::Member()));
    Write(folder, "empty.pkm", {});
    Write(folder, "one-byte-short.pkm", Bytes(valid.begin(), valid.end() - 1));
    Bytes longer = valid;
    longer.push_back(0);
    Write(folder, "one-byte-over.pkm", longer);
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

void WriteNameSeeds(const std::filesystem::path& folder) {
    Write(folder, "one-letter", Text("A"));
    Write(folder, "species-name", Text("BULBASAUR"));
    Write(folder, "ten-letters", Text("ABCDEFGHIJ"));
    Write(folder, "mixed-case-digit-dash", Text("Ab-1"));
    Write(folder, "underscore", Text("a_b"));
    Write(folder, "punctuation", Text("(:;[]')?!."));
    Write(folder, "more-punctuation", Text("&/, 09"));
    Write(folder, "nul-inside", Bytes{'A', 0, 'B'});
    Write(folder, "high-bytes", Bytes{0x80, 0xE3, 0xFF, 0x7F, 0x01});
    Write(folder, "slot-two-letters", Bytes{0x80, 0x81, 0x50, 0x00, 0xFF, 0x12, 0x50, 0x50, 0x50, 0x50});
    Write(folder, "slot-terminator-first", Bytes(save::kInternational.NameLength(), save::kNameTerminator));
    Write(folder, "slot-no-terminator", Bytes{0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A});
    Write(folder, "slot-unknown-codes", Bytes{0x00, 0x4F, 0x51, 0xBA, 0xE1, 0xF5, 0x50});
    // The other character sets' letters, typed and as slots.
    Write(folder, "german-letters", Text("KÄFER ßüö"));
    Write(folder, "spanish-letters", Text("¿PUñO? ¡Ñ! º&"));
    Write(folder, "two-letter-tiles", Text("<c'><'s>OAK's c'est"));
    Write(folder, "kana", Text("ピカチュウ"));
    Write(folder, "kana-and-marks", Text("カ゛ハ゜ヘ\u3099ウ゛゛"));
    Write(folder, "slot-accented", Bytes{0xBA, 0xBF, 0xC0, 0xCD, 0xD4, 0xDF, 0xE4, 0xE5, 0x50});
    Write(folder, "slot-shared-kana", Bytes{0xCD, 0x13, 0xD8, 0xE3, 0x3D, 0x50});
}

// The document's inputs (see DocumentInput.h): a sound save of each layout
// with each region in turn made noise, the layouts and lengths a save may
// have, boxes the game never formatted, members in a box and at the Day
// Care, a Yellow save, a Japanese box 8 filled to its 30th slot, and edits
// of every kind.
void WriteDocumentSeeds(const std::filesystem::path& folder) {
    using fuzz::SetBack;
    // An edit of each kind.
    const Bytes money = {0, 1, 2, 3, 4, 5, 0}, bag = {1, 1, 4, 20, 30, 9, 0}, party = {2, 1, 24, 0x5A, 7, 99, 3},
                box5 = {4, 25, 4, 0, 200, 1, 2}, daycare = {6, 150, 50, 0xFF, 3, 2, 1}, hallOfFame = {7, 0, 0, 0, 0, 0, 0},
                box9 = {5, 9, 8, 0, 77, 3, 5};  // box 9 lies in bank 3
    const auto edits = [](std::initializer_list<Bytes> list) {
        Bytes script;
        for (const Bytes& edit : list) script.insert(script.end(), edit.begin(), edit.end());
        return script;
    };
    Write(folder, "money-and-bag.bin", fuzz::InputOf({.edits = edits({money, bag})}));
    Write(folder, "party-and-box.bin", fuzz::InputOf({.edits = edits({party, box5})}));
    Write(folder, "day-care-and-hall-of-fame.bin", fuzz::InputOf({.edits = edits({daycare, hallOfFame})}));
    const auto prefixOf = [](const save::SaveLayout* layout) {
        return std::string(layout->kind == save::LayoutKind::Japanese ? "japanese-" : "");
    };
    for (const fuzz::SaveShape& shape : fuzz::SaveShapes())
        Write(folder, prefixOf(shape.layout) + "length-" + std::to_string(shape.length) + ".bin",
              fuzz::InputOf({.layout = shape.layout, .saveLength = shape.length, .edits = edits({box5, box9})}));
    for (const save::SaveLayout* layout : {&save::kInternational, &save::kJapanese})
        Write(folder, prefixOf(layout) + "boxes-never-formatted.bin",
              fuzz::InputOf({.layout = layout, .edits = edits({box9, box5}), .patches = {{"boxes.current", 0, {0x02}}}}));

    // Noise over each place but the widest, each set back as read and edited
    // where it has a region; a box's worth at most.
    const auto setBackOf = [](const std::string& place) {
        if (place == "pokedex") return SetBack::Pokedex;
        if (place == "bag") return SetBack::Bag;
        if (place == "pc_items") return SetBack::PcItems;
        if (place == "party") return SetBack::Party;
        if (place == "current_box" || place.starts_with("bank")) return SetBack::Box;
        if (place == "daycare") return SetBack::Daycare;
        if (place == "yellow_block") return SetBack::Pikachu;
        return SetBack::Trainer;
    };
    const auto editsOf = [&](const std::string& place) {
        if (place == "bag" || place == "pc_items") return edits({bag});
        if (place == "party" || place == "pokedex") return edits({party});
        if (place == "current_box" || place == "boxes.current") return edits({box5, box9});
        if (place == "bank2") return edits({box5});
        if (place == "bank3") return edits({box9});
        if (place == "daycare") return edits({daycare});
        if (place.starts_with("hall_of_fame")) return edits({hallOfFame});
        if (place == "yellow_block" || place == "starter") return edits({money, party});
        return edits({money});
    };
    uint32_t seed = 10;
    for (const save::SaveLayout* layout : {&save::kInternational, &save::kJapanese})
        for (const fuzz::Place& place : fuzz::Places(*layout)) {
            const std::string name = place.name;
            if (name == "anywhere" || name == "main_data") continue;
            // In a bank, its second box: the first box is the current one.
            const bool bank = name.starts_with("bank");
            const uint8_t box = name == "bank2" ? 1 : name == "bank3" ? layout->BoxesPerBank() + 1 : 0;
            fuzz::Seed input{.layout = layout, .setBack = setBackOf(name), .slotA = box, .slotB = 0, .edits = editsOf(name)};
            const size_t boxSize = layout->BoxSize();
            input.patches = {{name, bank ? boxSize : 0, fixture::Noise(std::min(place.length, boxSize), seed++)}};
            Write(folder, prefixOf(layout) + "noise-over-" + name + ".bin", fuzz::InputOf(input));
        }

    // Three sound members in box 5.
    Bytes boxed = fixture::SoundSave();
    const size_t box5At = save::kInternational.BoxSlotAt(4);
    fixture::PutBox(boxed, box5At, 3);
    const Bytes box5Block(boxed.begin() + long(box5At), boxed.begin() + long(box5At + save::kInternational.BoxSize()));
    Write(folder, "members-in-box-5.bin",
          fuzz::InputOf({.setBack = SetBack::Box, .slotA = 4, .slotB = 1, .edits = edits({box5, party}),
                         .patches = {{"bank2", box5At - save::kInternational.banks[0], box5Block}}}));

    // A sound member at the Day Care.
    Bytes inUse{1};
    for (const char* name : {"BULBA", "ASH"}) {
        const Bytes slot = fixture::GameName(name);
        inUse.insert(inUse.end(), slot.begin(), slot.end());
        inUse.push_back(save::kNameTerminator);
    }
    const Bytes record = fixture::SoundBoxRecord();
    inUse.insert(inUse.end(), record.begin(), record.end());
    Write(folder, "member-at-the-day-care.bin",
          fuzz::InputOf({.setBack = SetBack::Daycare, .edits = edits({daycare}), .patches = {{"daycare", 0, inUse}}}));

    // Yellow: PIKACHU the starter, its happiness 90 and mood neutral.
    for (const save::SaveLayout* layout : {&save::kInternational, &save::kJapanese})
        Write(folder, prefixOf(layout) + "yellow.bin",
              fuzz::InputOf({.layout = layout, .setBack = SetBack::Pikachu, .edits = edits({money, party}),
                             .patches = {{"starter", 0, {0x54}},
                                         {"yellow_block", size_t(layout->pikachuHappiness - layout->yellowBlockFirst), {90, 128}}}}));

    // Japanese box 8 holds 29: its 30th slot filled, then the whole box moved
    // into one without room for it; and its last member set back as read.
    const Bytes box8Slot30 = {4, 25, 7, 29, 200, 1, 2}, box8IntoBox1 = {8, 7, 0, 0, 0, 0, 0};
    Write(folder, "japanese-box-8-slot-30.bin",
          fuzz::InputOf({.layout = &save::kJapanese, .setBack = SetBack::Box, .slotA = 7, .slotB = 28,
                         .edits = edits({box8Slot30, box8IntoBox1})}));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    WriteSaveSeeds(root / "fuzz_load_save");
    WriteMemberSeeds(root / "fuzz_member_file");
    WriteNameSeeds(root / "fuzz_name_codec");
    WriteDocumentSeeds(root / "fuzz_save_document");
    return 0;
}
