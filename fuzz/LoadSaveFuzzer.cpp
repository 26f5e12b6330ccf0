// Arbitrary bytes as a save file, through the save's model as the editor
// uses it: the load's checks of the international layout alone, each member as the view shows it, a commit of
// what the view shows, and the stamp before a write. Whatever the bytes, the
// load refuses them for one of its reasons or lists a sound party; a party
// committed as shown and stamped differs from the file only where the editor
// may change a save; and the load takes what the editor would write.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "SaveRegions.h"
#include "save/LayoutOfSave.h"
#include "save/LoadCheck.h"
#include "save/MemberCommit.h"
#include "save/MemberList.h"
#include "save/SaveDocument.h"
#include "save/MemberView.h"
#include "save/SaveChecksum.h"
#include "save/SaveLayout.h"
#include "save/SaveStamp.h"

namespace {

using save::LoadVerdict;

bool IsPartyRefusal(LoadVerdict v) {
    return v == LoadVerdict::NoMembers || v == LoadVerdict::TooManyMembers || v == LoadVerdict::BadSpecies;
}

// The moves shown again: the same moves in the same order, the empty slots last.
bool PackedFrom(const std::array<std::optional<uint8_t>, 4>& shown, const std::array<std::optional<uint8_t>, 4>& again) {
    size_t k = 0;
    for (const auto& move : shown)
        if (*move != 0 && again[k++] != move) return false;
    for (; k < again.size(); ++k)
        if (*again[k] != 0) return false;
    return true;
}

// A member committed as shown shows the same values again, its moves packed.
void CheckShownAgain(const save::MemberEntries& shown, const save::MemberEntries& again) {
    save::MemberEntries withoutMoves = again;
    withoutMoves.moves = shown.moves;
    FUZZ_CHECK(withoutMoves == shown, "a member committed as shown shows other values");
    FUZZ_CHECK(PackedFrom(shown.moves, again.moves), "a member committed as shown shows other moves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    constexpr save::LayoutsTaken kTheWindows = save::LayoutsTaken::InternationalOnly;
    const save::LoadCheck check = save::CheckLoad(file::FileReadStatus::Ok, file, kTheWindows);
    if (size < save::kLeastSaveSize || size > save::kMostSaveSize) {
        FUZZ_CHECK(check.verdict == LoadVerdict::WrongLength, "a file of a wrong length was not refused for it");
        return 0;
    }
    if (check.verdict == LoadVerdict::JapaneseSave) {
        const save::LayoutDecision decided = save::DecideLayout(file);
        FUZZ_CHECK(decided.layout->kind == save::LayoutKind::Japanese || decided.basis == save::LayoutBasis::Either,
                   "a save was refused as Japanese that does not look so");
        return 0;
    }
    const uint8_t count = data[save::kInternational.party];
    if (check.verdict != LoadVerdict::Loaded) {
        FUZZ_CHECK(IsPartyRefusal(check.verdict), "a file of the right length was refused for no party reason");
        FUZZ_CHECK(check.verdict == LoadVerdict::BadSpecies ? check.listedDex.size() < count : check.listedDex.empty(),
                   "a refused party lists a member after the first bad species");
        return 0;
    }
    FUZZ_CHECK(count >= 1 && count <= save::kMostPartyCount, "a party count outside 1..6 was accepted");
    FUZZ_CHECK(check.listedDex.size() == count, "the party list does not name every member");

    // The editor window's commit of each member as shown, through the document it works on.
    static save::SaveDocument document;
    document.LoadBytes(file, "fuzzed.sav", kTheWindows);
    for (uint8_t member = 0; member < count; ++member) {
        const save::MemberEntries shown = save::ViewOfMember(save::ReadPartyMember(document.Bytes(), save::kInternational, member));
        if (document.CommitEntries(member, shown, shown) != save::CommitVerdict::Accepted) return 0;
        CheckShownAgain(shown, save::ViewOfMember(save::ReadPartyMember(document.Bytes(), save::kInternational, member)));
    }
    std::vector<uint8_t> image(document.Bytes().begin(), document.Bytes().end());
    if (!save::StampParty(image, save::kInternational)) return 0;
    image[save::kInternational.checksumByte] = save::SaveChecksum(image.data(), save::kInternational);

    const std::string fault = fuzz::FaultOfWrittenSave(file, image);
    if (!fault.empty()) std::fprintf(stderr, "written save: %s\n", fault.c_str());
    FUZZ_CHECK(fault.empty(), "the stamped save differs from the loaded one where the editor may not change it");
    const save::LoadCheck again = save::CheckLoad(file::FileReadStatus::Ok, image, kTheWindows);
    FUZZ_CHECK(again.verdict == LoadVerdict::Loaded && again.listedDex.size() == count,
               "the load refuses the save the editor would write");
    return 0;
}
