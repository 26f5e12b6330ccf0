#pragma once
#include <string>
#include <vector>

#include "cli/SaveFile.h"

// An edit document put into the save named on the command line, through
// the document's JSON (json/SaveEdits.h), with the --game, --language and
// --no-carry given; its refusals thrown as BadInput (cli/JsonRefusals.h)
// or save::Refusal, the save then possibly part-edited.
namespace cli {

// Answers a line for each value given that the save does not keep as given
// (a member's experience its level overruled, stats a box keeps none of),
// and one when the document's language is not the save's.
std::vector<std::string> ApplyEdits(SaveFile& save, const Json& edits);

}  // namespace cli
