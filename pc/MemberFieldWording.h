#pragma once
#include <QString>
#include <optional>
#include <string>

#include "save/MemberFields.h"

// A field of a member in the window's words, as the member page names its
// edits and a refusal or a finding names the field: "nickname", "Attack DV".
namespace pc {

QString MemberFieldText(save::MemberField field);
QString MoveSlotFieldText(save::MoveSlotField field);

// The member's field a key ends with after its slot ("party.2.stats.attack",
// "daycare.moves.1.pp", "level"), in words; none for any other key.
std::optional<QString> MemberFieldTextAtEndOf(const std::string& key);

}  // namespace pc
