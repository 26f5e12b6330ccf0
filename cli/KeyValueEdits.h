#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/BadInput.h"
#include "cli/SaveFile.h"
#include "json/JsonValues.h"
#include "save/Refusal.h"

// `set`'s KEY=VALUE arguments as the edit document `apply` takes: the key a
// path through the export ("party.2.level", "boxes.3.7.nickname",
// "bag.POTION", "party.1.moves.2"), "*" for every member of a place
// ("party.*.dvs", "boxes.3.*.level"); the value a number, text, a set
// ("all", "1-10,25"), an object or list in JSON, or null as that key takes
// it. A later KEY=VALUE of the same key wins.
namespace cli {

using savejson::Json;

// Throws UsageError for an argument without "=", BadInput for a value that
// is no JSON where it looks like it.
Json EditsOfAssignments(const std::vector<std::string>& assignments);

// How a "*" typed is shown in a refusal: kept (a key no member has is
// refused for all of them), or as the slot the refusal names (a value one
// member cannot take).
enum class Stars { Named, Kept };

// A refusal of those edits named as the player typed them: the first
// KEY=VALUE whose key is the refusal's, lies within the part it refuses
// (Party.1.level=50 for a refused Party), or holds it as one value for all
// (party.1.dvs=16 for party.1.dvs.attack), as typed; any other as it is.
BadInput AsTyped(const BadInput& refused, const std::vector<std::string>& assignments, Stars stars = Stars::Named);
// The model's refusal so named, when it is of a KEY=VALUE given; else none,
// and it is said as the model gave it.
std::optional<BadInput> AsTyped(const save::Refusal& refused, const std::vector<std::string>& assignments);

// Runs edit, which puts assignments into save; a refusal it throws is thrown
// again named as typed, a key that is none with the nearest key of save.
void RefusedAsTyped(const SaveFile& save, const std::vector<std::string>& assignments, const std::function<void()>& edit);

}  // namespace cli
