// Member files (.pkm) in and out of the save, as bytes: the page reads and
// writes the files, the document decodes and encodes them.
#include "ByteArrays.h"
#include "EnumNames.h"
#include "WebDocument.h"
#include "save/GameText.h"
#include "save/MemberFields.h"
#include "save/NameText.h"
#include "save/PlaceKeys.h"

namespace web {

namespace {

// Both names are answered as the model gives them, so the page can ask for whichever of them is
// still needed.
Json NamesJson(const save::NamesNeeded& needed) { return {{"nickname", needed.nickname}, {"otName", needed.otName}}; }

// A name the player gave, in the save's letters; empty when none was given.
save::EditVerdict PutGivenName(const std::string& text, const std::string& field, const save::SaveDocument& document,
                               std::optional<save::NameSlot>& given) {
    // An empty text gives no name and is no refusal: given stays unset, and the import is asked
    // for no name in this field.
    if (text.empty()) return std::nullopt;
    // The slot starts as all terminators, so every byte past the text PutNameText writes stays a
    // terminator.
    save::NameSlot slot{};
    slot.fill(save::kNameTerminator);
    if (save::EditVerdict refused =
            save::PutNameText(text, document.Layout().NameLength(), field, slot, document.GameLanguage()))
        return refused;
    // given is set only once the whole text was put; on a refusal it keeps whatever it held.
    given = slot;
    return std::nullopt;
}

}  // namespace

// A place text that names no slot answers an empty array, as does a slot the document gives no
// file for, so the page cannot tell these two apart.
emscripten::val WebDocument::MemberFile(const std::string& placeText) const {
    const auto place = Place(placeText, "place");
    const std::optional<save::MemberFile> file =
        std::holds_alternative<save::PlaceKey>(place) ? document_.MemberFileOf(std::get<save::PlaceKey>(place).slot)
                                                      : std::nullopt;
    return file ? ArrayOf(*file) : ArrayOf({});
}

std::string WebDocument::NamesToGive(const emscripten::val& bytes) const {
    const save::DecodeResult decoded = save::DecodeMemberFile(BytesOf(bytes));
    Json answer = NamesJson(document_.NamesToGive(decoded));
    // The decode's check is answered whatever it is, and the species only for an Ok check.
    answer["file"] = EnumName(decoded.check);
    if (decoded.check == save::MemberFileCheck::Ok) answer["species"] = decoded.member.record.species;
    return answer.dump();
}

// Into the place the document gives a member from outside (LandingOf), as
// Quorvane PC imports one.
std::string WebDocument::ImportMemberFile(const std::string& placeText, const emscripten::val& bytes,
                                          const std::string& nickname, const std::string& otName) {
    const auto place = Place(placeText, "place");
    if (const Json* bad = std::get_if<Json>(&place)) return bad->dump();
    const save::MemberSlot chosen = std::get<save::PlaceKey>(place).slot;
    // LandingOf may move the member away from the slot the page chose; where it answers nothing,
    // the chosen slot is the target.
    const save::MemberSlot target = document_.LandingOf(chosen).value_or(chosen);
    save::GivenNames names;
    // Both names are read before the file is decoded, so a refused name answers before the save is
    // touched.
    if (const save::EditVerdict refused = PutGivenName(nickname, save::FieldKey(save::MemberField::Nickname), document_, names.nickname))
        return Refused(*refused).dump();
    if (const save::EditVerdict refused = PutGivenName(otName, save::FieldKey(save::MemberField::OtName), document_, names.otName))
        return Refused(*refused).dump();
    const save::DecodeResult decoded = save::DecodeMemberFile(BytesOf(bytes));
    save::ImportVerdict verdict;
    // The import runs inside Change, so any change it makes to the bytes is one undo step, and the
    // member's refusal becomes the answer.
    Json answer = Change([&](save::SaveDocument& d) {
        verdict = d.ImportMemberFile(target, decoded, names);
        return verdict.member;
    });
    // A file that failed its check, or names still needed, replace Change's answer with one that
    // says not taken; the check is worded as the reason, with the field "file".
    if (verdict.file != save::MemberFileCheck::Ok)
        return Json{{"taken", false}, {"refused", {{"reason", EnumName(verdict.file)}, {"field", "file"}, {"value", ""}}}}.dump();
    if (verdict.names.Any()) return Json{{"taken", false}, {"namesNeeded", NamesJson(verdict.names)}}.dump();
    // landed names the target, which can differ from the slot the page chose.
    if (answer["taken"].get<bool>()) answer["landed"] = save::NameOf(target);
    return answer.dump();
}

}  // namespace web
