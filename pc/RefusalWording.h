#pragma once
#include <QString>
#include "save/MemberFile.h"
#include "save/Refusal.h"

// Why an edit or an import was refused, in the window's words.
namespace pc {

// An edit the model refused: the field, the value and what it allows.
QString RefusalText(const save::Refusal& refusal);
// A number typed into field beyond what it takes.
QString BeyondRangeText(const QString& field, int least, int most, const QString& typed);

// A member file the import refused.
QString MemberFileText(save::MemberFileCheck check);

}  // namespace pc
