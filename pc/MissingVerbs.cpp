/*
 * Carries out member edits, member file import and export, and backup restore over SaveDocument's
 * GetMember, SetMember and Image. An edit compares the new member with the one held to decide
 * which fields count as given, then FollowTheGame brings the rest into line with the game's rules.
 * Import and export go through the party form, using Deposited and Withdrawn for other slots,
 * because member files carry party members.
 */
#include "pc/MissingVerbs.h"

#include "member/MemberImport.h"
#include "save/EditFollowUp.h"
#include "save/PcTransfer.h"

namespace pc {

namespace {

// Daycare leaves the switch and reaches the final return.
save::MemberPlace PlaceOf(const save::MemberSlot& slot) {
    switch (slot.place) {
        case save::MemberSlot::Place::Party: return save::MemberPlace::Party;
        case save::MemberSlot::Place::Box: return save::MemberPlace::Box;
        case save::MemberSlot::Place::Daycare: break;
    }
    return save::MemberPlace::Daycare;
}

}  // namespace

save::EditVerdict EditMember(save::SaveDocument& document, const save::MemberSlot& slot, const save::Member& member) {
    const std::optional<save::Member> held = document.GetMember(slot);
    // An empty slot has nothing to compare against, so the member is stored as passed, without
    // FollowTheGame.
    if (!held) return document.SetMember(slot, member);
    const save::PartyRecord &was = held->record, &now = member.record;
    save::GivenFields given;
    // A change to either level field counts, so editing the box level alone is still followed.
    given.level = was.level != now.level || was.boxLevel != now.boxLevel;
    given.exp = was.experience != now.experience;
    given.stats = save::StatsOf(was) != save::StatsOf(now);
    given.hp = was.currentHp != now.currentHp;
    for (size_t k = 0; k < given.pp.size(); ++k) given.pp[k] = was.pp[k] != now.pp[k];
    return document.SetMember(slot, save::FollowTheGame(*held, member, given, PlaceOf(slot)));
}

ImportVerdict ImportMemberFile(save::SaveDocument& document, const save::MemberSlot& slot,
                               std::span<const uint8_t> bytes) {
    const member::DecodeResult decoded = member::DecodeMemberFile(bytes);
    if (decoded.check != member::MemberFileCheck::Ok) return decoded.check;
    // An empty slot starts from a default Member, so FollowTheGame still has a before to compare
    // against.
    const save::Member before = document.GetMember(slot).value_or(save::Member{});
    save::Member imported = before;
    member::ImportMember(decoded.member, imported);
    // The file carries every field but the types, which follow the species.
    const save::GivenFields everything{true, true, true, true, {true, true, true, true}};
    // Followed as a party member because the file holds one; a box or Day Care slot then receives
    // its deposited form.
    imported = save::FollowTheGame(before, imported, everything, save::MemberPlace::Party);
    if (slot.place != save::MemberSlot::Place::Party) imported = save::Deposited(imported);
    return document.SetMember(slot, imported);
}

std::optional<member::MemberFile> ExportMemberFile(const save::SaveDocument& document, const save::MemberSlot& slot) {
    std::optional<save::Member> held = document.GetMember(slot);
    if (!held) return std::nullopt;
    // A member file carries a party member, as the game's PC takes one out.
    if (slot.place != save::MemberSlot::Place::Party) held = save::Withdrawn(*held);
    return member::EncodeMemberFile(*held);
}

}  // namespace pc

namespace pc {

save::EditVerdict RestoreBackup(save::SaveDocument& document, std::span<const uint8_t> bytes) {
    const std::span<uint8_t> image = document.Image();
    // Accepted only when the length matches the open image and CheckLoad, treating the bytes as
    // read successfully, gives a verdict TakesImage accepts; the copy then overwrites the whole
    // image in place.
    if (bytes.size() != image.size() || !save::TakesImage(save::CheckLoad(file::FileReadStatus::Ok, bytes).verdict))
        return save::Refusal{"backup", std::to_string(bytes.size()) + " bytes",
                             "a save of these games of " + std::to_string(image.size()) + " bytes"};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return std::nullopt;
}

}  // namespace pc
