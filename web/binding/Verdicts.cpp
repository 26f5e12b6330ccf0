/*
 * Builds the JSON answers the verbs give, each one starting with "taken", since ordered_json keeps
 * keys in the order they were inserted.
 */
#include "Verdicts.h"

#include "EnumNames.h"

namespace web {

Json Taken(bool changed) { return {{"taken", true}, {"changed", changed}}; }

Json Refused(const save::Refusal& refusal) {
    Json refused = {{"reason", EnumName(refusal.reason)}, {"field", refusal.field}, {"value", refusal.value},
                    {"least", refusal.least},             {"most", refusal.most}};
    // "letter" is present only when the refusal names one.
    if (!refusal.letter.empty()) refused["letter"] = refusal.letter;
    return {{"taken", false}, {"refused", refused}};
}

Json VerdictOf(const save::EditVerdict& verdict, bool changed) { return verdict ? Refused(*verdict) : Taken(changed); }

Json BadValue(const std::string& field, const std::string& value, const std::string& allowed) {
    // The reason is always "BadValue", with no bounds.
    return {{"taken", false}, {"refused", {{"reason", "BadValue"}, {"field", field}, {"value", value}, {"allowed", allowed}}}};
}

}  // namespace web
