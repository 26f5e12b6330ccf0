/*
 * Carries a model refusal into the key, value and allowed text this program prints, keeping the
 * refusal's own value when it has one, and joins them into one line.
 */
#include "cli/Refused.h"

namespace cli {

Refused FromModel(const save::Refusal& refusal, const std::string& valueGiven) {
    return {refusal.field, refusal.value.empty() ? valueGiven : refusal.value, refusal.allowed};
}

std::string RefusalLine(const Refused& refused) {
    std::string line = "quorvane-save: " + refused.key + "=" + refused.value + " refused: allowed " + refused.allowed;
    // One line, whatever a value given holds.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

}  // namespace cli
