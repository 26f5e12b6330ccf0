#pragma once
#include <string>
#include <optional>
#include <vector>

#include "cli/JsonValues.h"
#include "save/Refusal.h"
#include "cli/BadInput.h"

// `set`'s KEY=VALUE arguments as the edit document `apply` takes: the key a
// path through the export ("party.2.level", "boxes.3.7.nickname",
// "bag.POTION", "party.1.moves.2"), the value a number, text, list or null
// as that key takes it. A later KEY=VALUE of the same key wins.
namespace cli {

// Throws UsageError for an argument without "=".
Json EditsOfAssignments(const std::vector<std::string>& assignments);

// A refusal of those edits named as the player typed them: the first
// KEY=VALUE whose key is the refusal's, or lies within the part it refuses
// (Party.1.level=50 for a refused Party), as typed; any other as it is.
BadInput AsTyped(const BadInput& refused, const std::vector<std::string>& assignments);
// The model's refusal so named, when it is of a KEY=VALUE given; else none,
// and it is said as the model gave it.
std::optional<BadInput> AsTyped(const save::Refusal& refused, const std::vector<std::string>& assignments);

}  // namespace cli
