#pragma once
#include <QString>
#include "game/Language.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

// The findings, where they are and what the game does with them, in the
// window's words.
namespace pc {

// Where a finding is, as the window names the place: "Party, slot 2:
// GYARADOS Leviathan", "Trainer, money", "Bag, entry 3".
QString WhereText(const std::string& where, const save::SaveDocument& document);
// One finding: where (as WhereText words it), what is wrong and what the
// game does with it, types named as the games of language name them.
QString FindingText(const save::Finding& finding, const QString& where, game::Language language);

}  // namespace pc
