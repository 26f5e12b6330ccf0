// Moving, releasing and creating members, as Quorvane PC's boxes page asks
// the document: where a member lands is the document's answer (LandingOf),
// never the page's.
#include <random>

#include "WebDocument.h"
#include "save/MemberFields.h"
#include "save/PlaceKeys.h"

namespace web {

namespace {

Json Landed(Json verdict, const save::MemberSlot& slot) {
    if (verdict["taken"].get<bool>()) verdict["landed"] = save::NameOf(slot);
    return verdict;
}

std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

}  // namespace

std::string WebDocument::Move(const std::string& fromText, const std::string& toText) {
    const auto from = Place(fromText, "from");
    if (const Json* bad = std::get_if<Json>(&from)) return bad->dump();
    const auto to = Place(toText, "to");
    if (const Json* bad = std::get_if<Json>(&to)) return bad->dump();
    const save::MemberSlot source = std::get<save::PlaceKey>(from).slot, onto = std::get<save::PlaceKey>(to).slot;
    const save::MemberSlot target = document_.LandingOf(source, onto).value_or(onto);
    if (target == source) return Landed(Taken(false), target).dump();
    return Landed(Change([&](save::SaveDocument& d) { return d.MoveMember(source, target); }), target).dump();
}

std::string WebDocument::Release(const std::string& placeText) {
    const auto place = Place(placeText, "place");
    if (const Json* bad = std::get_if<Json>(&place)) return bad->dump();
    const save::MemberSlot slot = std::get<save::PlaceKey>(place).slot;
    return Change([&](save::SaveDocument& d) { return d.ReleaseMember(slot); }).dump();
}

// A new member goes into an empty slot, as in Quorvane PC, so that no member
// is ever replaced by one the player did not see there.
std::string WebDocument::NewMember(const std::string& placeText, int species, int level) {
    const auto place = Place(placeText, "place");
    if (const Json* bad = std::get_if<Json>(&place)) return bad->dump();
    const save::MemberSlot chosen = std::get<save::PlaceKey>(place).slot;
    if (document_.GetMember(chosen)) return BadValue("place", placeText, "an empty slot").dump();
    const save::MemberSlot to = document_.LandingOf(chosen).value_or(chosen);
    const std::optional<save::Member> created =
        species < 0 || species > 255 || level < 0 || level > 255
            ? std::nullopt
            : document_.NewMember(to, uint8_t(species), uint8_t(level), {save::RandomDvs(Random())});
    if (!created) return BadValue(save::FieldKey(save::MemberField::Species), std::to_string(species) + " " + std::to_string(level), "a species and level of the games").dump();
    return Landed(Change([&](save::SaveDocument& d) { return d.EditMember(to, *created); }), to).dump();
}

}  // namespace web
