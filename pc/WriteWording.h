#pragma once
#include <QString>
#include "file/SaveWrite.h"
#include "save/SaveDocument.h"

// What a write that wrote nothing, or not all, says.
namespace pc {

// What a write that wrote nothing, or not all, says; empty for Written.
QString WriteOutcomeText(const file::SaveWriteResult& result);
QString WriteRefusalText(save::WriteRefusal refusal);

}  // namespace pc
