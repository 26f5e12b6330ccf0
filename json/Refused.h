#pragma once
#include <string>

#include "save/Refusal.h"
#include "save/SaveLanguage.h"

// What the document's JSON refuses before the model ever sees it, as data
// a front end words: the key, the value as given, and what the key allows
// in the words of the format (docs/quorvane-save-format.md). Thrown from
// wherever it is found; the model's own refusals (save::Refusal) are thrown
// as they are.
namespace savejson {

struct BadValue {
    std::string key;
    std::string value;
    std::string allowed;
};

// A key the document has nowhere: a front end that knows every key of the
// save may name the nearest.
struct UnknownKey : BadValue {};

// A "game" that is not the save's; allowed names the save's.
struct NotThisGame : BadValue {};

// A "language" that is no code of the games' languages, or is the code of
// games that lay their saves out otherwise than this save is laid out.
struct LanguageRefused : BadValue {
    enum class Why { NoSuchLanguage, OtherLayout } why;
};

// A name the model refused (too long, a letter the save's games lack), with
// the language the save is taken for, which says which letters it has.
struct NameRefused {
    save::Refusal refusal;
    save::SaveLanguage language;
};

}  // namespace savejson
