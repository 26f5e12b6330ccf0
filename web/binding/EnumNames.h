#pragma once
#include <string_view>

#include "save/BackupJudgement.h"
#include "save/LoadCheck.h"
#include "save/MemberFile.h"
#include "save/Refusal.h"
#include "save/SaveFindings.h"
#include "save/SaveLanguage.h"

// The model's answers named for the page, which words them: each name is
// the enumerator's own, so the page's words and the model's cases pair up
// one for one. Every switch names every case, so a case the model adds
// does not compile until it is named here.
namespace web {

std::string_view EnumName(save::Reason reason);
std::string_view EnumName(save::LoadVerdict verdict);
std::string_view EnumName(save::GameSees sees);
std::string_view EnumName(save::FindingKind kind);
std::string_view EnumName(save::BackupVerdict verdict);
std::string_view EnumName(save::LanguageBasis basis);
std::string_view EnumName(save::MemberFileCheck check);

}  // namespace web
