/*
 * Turns the model's verdict and any number the reader clamped into one thrown refusal, with the
 * clamped number taking precedence.
 */
#include "json/EditVerdict.h"

namespace savejson {

namespace {

void RefuseSaturated(const ValueReader& reader, const save::EditVerdict& modelVerdict) {
    if (reader.Saturations().empty()) return;
    const Saturated& s = reader.Saturations().front();
    // Same field: the model's reason, but with the number as the user wrote it rather than the
    // clamped one.
    if (modelVerdict && modelVerdict->field == s.key) {
        save::Refusal refused = *modelVerdict;
        refused.value = s.given;
        throw refused;
    }
    throw BadValue{s.key, s.given, s.allowed};
}

}  // namespace

void RefuseUnlessTaken(const save::EditVerdict& verdict, const ValueReader& reader) {
    RefuseSaturated(reader, verdict);
    if (verdict) throw *verdict;
}

}  // namespace savejson
