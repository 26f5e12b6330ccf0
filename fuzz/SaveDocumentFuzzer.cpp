// A sound save of either layout with bytes of the input laid over it inside
// its regions, through the save document: a region the input picks, read and set back as
// read, gives the same bytes; then edits drawn from the input, each either
// refused with no byte changed or taken, and the save the write would stamp
// shows none of the game's findings at what was edited.
//
// Input: see DocumentInput.h.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "DocumentInput.h"
#include "EditedPlaces.h"
#include "FuzzCheck.h"
#include "game/ItemTable.h"
#include "game/MoveTable.h"
#include "game/SpeciesTable.h"
#include "save/Bcd.h"
#include "save/ExperienceCurve.h"
#include "save/GameText.h"
#include "save/ItemList.h"
#include "save/MoveSlots.h"
#include "save/Pokedex.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"
#include "save/StatFormula.h"

namespace {

// Encoded once: the name codec has a fuzzer of its own.
save::NameSlot NameOf(uint8_t seed) {
    static const std::vector<save::NameSlot> kSlots = [] {
        std::vector<save::NameSlot> slots;
        for (const char* name : {"A", "RED", "BLUE", "PIKACHU", "ABCDEFGHIJ", "MEW"}) {
            save::NameSlot& slot = slots.emplace_back();
            slot.fill(save::kNameTerminator);
            save::EncodeName(name, slot.data());
        }
        return slots;
    }();
    return kSlots[seed % kSlots.size()];
}

// A member as the game makes it: level from 1 to 100, the experience of that
// level, the formula's stats, up to four packed moves with full PP.
save::Member SoundMember(const uint8_t* e, bool party) {
    const game::Species& species = game::kSpecies[e[0] % std::size(game::kSpecies)];
    save::Member m;
    save::PartyRecord& r = m.record;
    r.species = species.internal;
    r.type1 = species.type1;
    r.type2 = species.type2;
    r.catchRate = species.catchRate;
    const uint8_t level = uint8_t(1 + e[1] % save::kMostLevel);
    r.experience = save::LeastExperienceOfLevel(species.growth, level);
    r.boxLevel = level;
    r.dvs = {uint8_t(e[2] >> 4), uint8_t(e[2] & 15), uint8_t(e[3] >> 4), uint8_t(e[3] & 15)};
    r.statExp = {uint16_t(e[4] * 257), 0, uint16_t(e[5] * 100), 0, 0};
    for (size_t k = 0; k < 1u + e[5] % 4; ++k) {
        r.moves[k] = uint8_t(1 + (e[1] + 37 * k) % std::size(game::kMoves));
        r.pp[k] = save::FullPp(r.moves[k]);
    }
    r.otId = uint16_t(e[2] << 8 | e[4]);
    if (party) {
        r.level = level;
        save::SetStats(r, save::StatsByFormula(species.dex, r.dvs, r.statExp, level));
        r.currentHp = r.maxHp;
    }
    m.nickname = NameOf(e[3]);
    m.otName = NameOf(e[4]);
    return m;
}

std::vector<save::ItemStack> SoundItems(const uint8_t* e) {
    std::vector<save::ItemStack> stacks;
    for (size_t i = 0; i < e[1] % 4u; ++i)
        stacks.push_back({game::kItems[e[2 + i] % std::size(game::kItems)].id, uint8_t(1 + e[5] % 99)});
    return stacks;
}

// One region an input: every region is set back by some inputs, and an input
// that set back all of them would spend most of its time on regions it
// never laid a byte over.
void CheckARegionSetAsReadKeepsTheBytes(save::SaveDocument& d, const fuzz::DocumentInput& in,
                                        std::span<const uint8_t> loaded) {
    using fuzz::SetBack;
    switch (in.setBack) {
        case SetBack::Trainer: FUZZ_CHECK(!d.SetTrainer(d.GetTrainer()), "the trainer as read was refused"); break;
        case SetBack::Pokedex: FUZZ_CHECK(!d.SetPokedex(d.GetPokedex()), "the Pokedex as read was refused"); break;
        case SetBack::Bag: case SetBack::PcItems: {
            const auto store = in.setBack == SetBack::Bag ? save::ItemStore::Bag : save::ItemStore::PcItems;
            FUZZ_CHECK(!d.SetItems(store, d.GetItems(store)), "a list of items as read was refused");
            break;
        }
        case SetBack::Party: {
            const std::vector<save::Member> party = d.GetParty();
            if (party.empty()) break;
            const uint8_t i = uint8_t(in.slotA % party.size());
            FUZZ_CHECK(!d.EditMember(save::MemberSlot::Party(i), party[i]), "a party member as read was refused");
            break;
        }
        case SetBack::Box: {
            const uint8_t box = uint8_t(in.slotA % d.Layout().boxCount);
            const auto members = d.GetBox(box);
            if (!members || members->empty()) break;
            const uint8_t i = uint8_t(in.slotB % members->size());
            FUZZ_CHECK(!d.EditMember(save::MemberSlot::Box(box, i), (*members)[i]), "a box member as read was refused");
            break;
        }
        case SetBack::Daycare:
            if (const auto daycare = d.GetDaycare())
                FUZZ_CHECK(!d.EditMember(save::MemberSlot::Daycare(), *daycare), "the Day Care as read was refused");
            break;
        case SetBack::Pikachu:
            if (auto pikachu = d.GetPikachu()) FUZZ_CHECK(!d.SetPikachu(*pikachu), "Pikachu as read was refused");
            break;
        case SetBack::Count: break;
    }
    FUZZ_CHECK(std::equal(loaded.begin(), loaded.end(), d.Bytes().begin(), d.Bytes().end()),
               "a region set as it was read changed the save");
    FUZZ_CHECK(!d.HasChanges(), "a save set as read tells of changes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<fuzz::DocumentInput> in = fuzz::ReadDocumentInput({data, size});
    if (!in) return 0;
    static fuzz::LaidSave laid;
    const std::span<const uint8_t> file = laid.Lay(*in);

    // One document for every input: each load replaces all it holds.
    static save::SaveDocument d;
    if (!save::TakesImage(d.LoadBytes(file, "fuzzed.sav").verdict)) return 0;
    const save::SaveLayout& layout = d.Layout();
    CheckARegionSetAsReadKeepsTheBytes(d, *in, file);

    fuzz::Edited edited;
    // The bytes before each edit: those loaded, until an edit is taken.
    static std::array<uint8_t, save::kMostSaveSize> afterTaken;
    const uint8_t* before = file.data();
    const size_t edits = in->edits.size() / fuzz::kEditSize;
    for (size_t n = 0; n < edits; ++n) {
        const uint8_t* e = in->edits.data() + n * fuzz::kEditSize;
        save::EditVerdict verdict;
        std::optional<fuzz::Edited::What> what;
        uint8_t box = 0, index = 0;
        switch (e[0] % 9) {
            case 0: {
                save::Trainer t = d.GetTrainer();
                save::WriteBcd((e[1] << 16 | e[2] << 8 | e[3]) % 1000000, t.money);
                save::WriteBcd((e[4] << 8 | e[5]) % 10000, t.coins);
                verdict = d.SetTrainer(t);
                what = fuzz::Edited::What::MoneyAndCoins;
                break;
            }
            case 1: {
                const auto store = e[1] & 1 ? save::ItemStore::Bag : save::ItemStore::PcItems;
                const auto stacks = SoundItems(e);
                // A list set as it was is no edit: its bytes stay as they are.
                if (stacks != d.GetItems(store)) what = e[1] & 1 ? fuzz::Edited::What::Bag : fuzz::Edited::What::PcItems;
                verdict = d.SetItems(store, stacks);
                break;
            }
            case 2: case 3: {
                index = uint8_t(e[1] % 7);
                verdict = d.EditMember(save::MemberSlot::Party(index), SoundMember(e + 1, true));
                what = fuzz::Edited::What::PartyMember;
                break;
            }
            case 4: case 5: {
                // One slot past a full box, and one box past the last, are refused.
                box = uint8_t(e[2] % (layout.boxCount + 1));
                index = uint8_t(e[3] % (layout.boxCapacity + 1));
                verdict = d.EditMember(save::MemberSlot::Box(box, index), SoundMember(e + 1, false));
                what = fuzz::Edited::What::BoxMember;
                break;
            }
            case 6:
                verdict = d.EditMember(save::MemberSlot::Daycare(), SoundMember(e + 1, false));
                what = fuzz::Edited::What::Daycare;
                break;
            case 7:
                d.ClearHallOfFame();
                break;
            case 8:
                // Members moved are as the input held them: only the refusal's
                // promise (nothing written) is held here.
                verdict = d.MoveBox(uint8_t(e[1] % layout.boxCount), uint8_t(e[2] % layout.boxCount));
                break;
        }
        if (verdict) {
            FUZZ_CHECK(std::memcmp(before, d.Bytes().data(), d.Bytes().size()) == 0, "a refused edit changed the save");
            continue;
        }
        if (what) edited.Add(*what, box, index);
        // A memcpy: AddressSanitizer's memmove, which a copy of a vector
        // calls, moves a byte at a time.
        if (n + 1 < edits) {
            std::memcpy(afterTaken.data(), d.Bytes().data(), d.Bytes().size());
            before = afterTaken.data();
        }
    }

    // With no edit taken there is nothing an edit could have left behind.
    if (!edited.Any()) return 0;
    auto changed = [&](size_t first, size_t end) {
        return end <= file.size() && !std::equal(file.begin() + long(first), file.begin() + long(end), d.Bytes().begin() + long(first));
    };
    // Only the regions the edits touched: the others were never written. A
    // bank's checksums are looked at with its boxes, so the boxes of a bank
    // whose bytes changed are looked at too, touched or not.
    save::Regions looked = d.TouchedRegions();
    if (changed(layout.checksumFirst, layout.checksumByte)) edited.AddMainChecksum();
    const uint8_t perBank = layout.BoxesPerBank();
    for (uint8_t bank = 0; bank < save::kBoxBanks; ++bank) {
        if (!changed(layout.banks[bank], layout.BankChecksumAt(bank))) continue;
        edited.AddBankChecksums(bank);
        for (uint8_t k = 0; k < perBank; ++k) looked.Add(save::BoxRegion(uint8_t(bank * perBank + k)));
    }
    FUZZ_CHECK(d.Stamp(), "the stamp without the party's failed");
    std::optional<fuzz::Written> written;
    for (const save::Finding& f : save::FindingsOf(d.Bytes(), d.Layout(), d.GameEdition(), looked)) {
        if (save::IsInformation(f.kind)) continue;
        if (!written) written = edited.Named(layout);
        if (!written->Touched(f.where)) continue;
        std::fprintf(stderr, "finding where an edit wrote: %s: kind %d\n", f.where.c_str(), int(f.kind));
        FUZZ_CHECK(false, "an edit left a finding where it wrote");
    }
    return 0;
}
