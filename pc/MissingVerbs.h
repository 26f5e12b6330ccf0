#pragma once
#include <optional>
#include <span>
#include <variant>

#include "member/MemberFile.h"
#include "save/SaveDocument.h"

// The verbs this window needs that the document does not offer yet, each
// over the nearest the model has today. Nothing else in the window reaches
// past the document's own verbs; when the document gains these, each becomes
// a single call.
namespace pc {

// A member in any slot edited as the game would: level and experience kept
// in agreement, stats and HP following, a changed move with its full PP.
// A field counts as given when it differs from what the slot holds.
save::EditVerdict EditMember(save::SaveDocument& document, const save::MemberSlot& slot, const save::Member& member);

// A 75-byte member file put into slot; the file's own refusal, or the model's.
using ImportVerdict = std::variant<member::MemberFileCheck, save::EditVerdict>;
ImportVerdict ImportMemberFile(save::SaveDocument& document, const save::MemberSlot& slot,
                               std::span<const uint8_t> bytes);

// The member at slot as a member file; none for an empty slot.
std::optional<member::MemberFile> ExportMemberFile(const save::SaveDocument& document, const save::MemberSlot& slot);

}  // namespace pc

namespace pc {

// A backup's bytes put back into the document, to be written by the
// document's own write; refused when they are no save of the same length.
save::EditVerdict RestoreBackup(save::SaveDocument& document, std::span<const uint8_t> bytes);

}  // namespace pc
