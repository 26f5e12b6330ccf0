#include "WebDocument.h"

#include <algorithm>

#include "ByteArrays.h"
#include "EnumNames.h"
#include "game/Language.h"
#include "save/LayoutOfSave.h"

namespace web {

namespace {

std::vector<uint8_t> CopyOf(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

std::string_view LayoutName(const save::LoadCheck& check) {
    if (check.layoutBasis == save::LayoutBasis::Either) return "either";
    return check.layout->kind == save::LayoutKind::Japanese ? "japanese" : "international";
}

}  // namespace

// Taken as Quorvane PC takes a save: a file the model reads, in which the
// game sees a save; else the page keeps what it had open.
std::string WebDocument::Load(const emscripten::val& bytes) {
    save::SaveDocument next;
    const save::LoadCheck check = next.LoadBytes(BytesOf(bytes));
    const bool taken = save::TakesImage(check.verdict) && check.game == save::GameSees::ASave;
    Json answer = {{"taken", taken}};
    if (check.verdict != save::LoadVerdict::Loaded) answer["why"] = EnumName(check.verdict);
    answer["layout"] = LayoutName(check);
    answer["gameSees"] = EnumName(check.game);
    answer["checksumTaken"] = check.checksumAccepted;
    if (!taken) return answer.dump();
    next.TakeRememberedLanguage();
    document_ = std::move(next);
    steps_.Clear();
    written_ = CopyOf(document_.Bytes());
    return answer.dump();
}

std::string WebDocument::Language() const {
    const save::SaveLanguage language = document_.GameLanguage();
    Json possible = Json::array();
    for (const game::LanguageRow& row : game::kLanguages)
        if (document_.FitsLanguage(row.language)) possible.push_back(row.code);
    const bool said = language.basis == save::LanguageBasis::Given || language.basis == save::LanguageBasis::Layout;
    return Json{{"language", game::CodeOf(language.language)},
                {"basis", EnumName(language.basis)},
                {"said", said},
                {"possible", possible}}
        .dump();
}

bool WebDocument::ChooseLanguage(const std::string& code) {
    const std::optional<game::Language> language = game::LanguageOfCode(code);
    return language && document_.ChooseLanguage(*language);
}

bool WebDocument::HasChanges() const {
    const std::span<const uint8_t> now = document_.Bytes();
    return !std::equal(now.begin(), now.end(), written_.begin(), written_.end());
}

emscripten::val WebDocument::Bytes() const { return ArrayOf(document_.AsWritten()); }

void WebDocument::Written() {
    document_.Stamp();
    written_ = CopyOf(document_.Bytes());
}

bool WebDocument::Undo() {
    if (!steps_.CanUndo()) return false;
    return document_.Restore(steps_.Undo());
}

bool WebDocument::Redo() {
    if (!steps_.CanRedo()) return false;
    return document_.Restore(steps_.Redo());
}

Json WebDocument::Change(const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    std::vector<uint8_t> before = CopyOf(document_.Bytes());
    const save::EditVerdict verdict = verb(document_);
    const std::span<const uint8_t> now = document_.Bytes();
    const bool changed = !std::equal(before.begin(), before.end(), now.begin(), now.end());
    if (changed) steps_.Push(std::move(before), CopyOf(now));
    return VerdictOf(verdict, changed);
}

std::variant<save::PlaceKey, Json> WebDocument::Place(const std::string& text, const std::string& field) const {
    const save::PlaceKeyReading reading = save::ReadPlaceKey(text, document_.Layout());
    if (const auto* key = std::get_if<save::PlaceKey>(&reading)) return *key;
    const save::PlaceKeyBounds& b = std::get<save::PlaceKeyRefusal>(reading).allowed;
    return BadValue(field, text,
                    "party.1-" + std::to_string(b.partySlots) + ", boxes.1-" + std::to_string(b.boxes) + ".1-" +
                        std::to_string(b.boxSlots) + ", daycare");
}

}  // namespace web
