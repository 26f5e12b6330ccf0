#pragma once
#include <functional>

#include "cli/BadInput.h"
#include "json/Refused.h"
#include "save/SaveDocument.h"

// The refusals of the document's JSON (json/Refused.h) as this program
// says them: each a BadInput, worded for the save it was put into.
namespace cli {

// A key the document has nowhere: the command, knowing every key of the
// save, names the nearest (cli/NearestKey.h).
struct UnknownKey : BadInput {};

BadInput BadInputOf(const savejson::BadValue& refused);

// Runs work, which puts JSON into document; a refusal of the JSON it throws
// is thrown again as a BadInput (UnknownKey for a key that is none).
void WordJsonRefusals(const save::SaveDocument& document, const std::function<void()>& work);

}  // namespace cli
