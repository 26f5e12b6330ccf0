#pragma once
#include <string>

#include "cli/BadInput.h"
#include "save/EditFollowUp.h"
#include "save/Refusal.h"
#include "save/SaveLanguage.h"

// Refusals as this program says them, each one line:
// "quorvane-save: party.2.level=101 refused: allowed 1 to 100"
namespace cli {

std::string RefusalLine(const BadInput& refused);

// text as a terminal shows it without being moved by it: every control
// character (a line break, ESC, BEL, NUL, DEL) shown as \x1b, those of
// UTF-8's own as \u009b, so that a value given cannot clear the screen,
// ring, or break its line.
std::string Printable(const std::string& text);

// What was given as a refusal quotes it: whole when no longer than longest
// bytes, else its start and its length, so that a line stays a line however
// much was given. The default is enough to know a key or value by.
std::string Quoted(const std::string& given, size_t longest = 60);
std::string RefusalLine(const save::Refusal& refused);

// A value an edit gave that the game's rule did not take, one line:
// "quorvane-save: party.3.exp=125000 not taken: ...; took 166375 ...", the
// species, types and moves it names as the games of language name them.
std::string NotTakenLine(const save::Overruled& overruled, game::Language language);
// Stats given with a member put into a box or the Day Care, which keeps none.
std::string StatsNotKeptLine(const std::string& key, const std::string& given);

// What the refused field allows, in words.
std::string AllowedText(const save::Refusal& refused);
// The same for a name refused in a save of language, whose games' names
// hold no such letter: which language, and how it is known.
std::string NameAllowedText(const save::Refusal& refused, const save::SaveLanguage& language);

}  // namespace cli
