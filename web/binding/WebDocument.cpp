/*
 * Holds the open save, its undo steps and a copy of the file's bytes, and answers each call from
 * the page with JSON text or a flag. Load checks new bytes in a separate document and swaps it in
 * only when it is taken, which also clears the undo steps and the written copy. Edits run through
 * Change, which compares the bytes before and after to decide whether to push an undo step.
 * HasChanges compares the save's bytes with written_, and Written refreshes written_ after the
 * page has written the file.
 */
#include "WebDocument.h"

#include <algorithm>

#include "ByteArrays.h"
#include "EnumNames.h"
#include "HomeFolder.h"
#include "game/Language.h"
#include "json/JsonTextWriter.h"
#include "save/LayoutOfSave.h"

namespace web {

namespace {

std::string_view LayoutName(const save::LoadCheck& check) {
    // A save readable in either layout is named so before the layout's kind is looked at.
    if (check.layoutBasis == save::LayoutBasis::Either) return "either";
    return check.layout->kind == save::LayoutKind::Japanese ? "japanese" : "international";
}

}  // namespace

// Taken as Quorvane PC takes a save: a file the model reads, in which the
// game sees a save; else the page keeps what it had open.
std::string WebDocument::Load(const emscripten::val& bytes) {
    std::vector<uint8_t> read = BytesOf(bytes);
    // next is a fresh document, so a refused file leaves document_, its undo steps and written_ as
    // they were.
    save::SaveDocument next;
    const save::LoadCheck check = next.LoadBytes(read);
    const bool taken = save::TakesImage(check.verdict) && check.game == save::GameSees::ASave;
    // Written as it is made, as the export is: a tree of Json's made and
    // dumped for five fields took a fifth of a load.
    savejson::JsonTextWriter answer(savejson::JsonTextWriter::Spacing::Compact);
    answer.BeginObject();
    answer.Field("taken", taken);
    // "why" is written only when the verdict is something other than Loaded.
    if (check.verdict != save::LoadVerdict::Loaded) answer.Field("why", EnumName(check.verdict));
    answer.Field("layout", LayoutName(check));
    answer.Field("gameSees", EnumName(check.game));
    answer.Field("checksumTaken", check.checksumAccepted);
    answer.End();
    if (!taken) return std::string(answer.Written());
    next.TakeRememberedLanguage();
    document_ = std::move(next);
    // The undo steps hold the old save's bytes, so they are dropped with it.
    steps_.Clear();
    // What the page gave is what the document took: kept as the file's
    // bytes without a copy of the document's.
    written_ = std::move(read);
    return std::string(answer.Written());
}

std::string WebDocument::Language() const {
    const save::SaveLanguage language = document_.GameLanguage();
    Json possible = Json::array();
    for (const game::LanguageRow& row : game::kLanguages)
        if (document_.FitsLanguage(row.language)) possible.push_back(row.code);
    // said is true only for the Given and Layout bases.
    const bool said = language.basis == save::LanguageBasis::Given || language.basis == save::LanguageBasis::Layout;
    return Json{{"language", game::CodeOf(language.language)},
                {"basis", EnumName(language.basis)},
                {"said", said},
                {"possible", possible}}
        .dump();
}

bool WebDocument::ChooseLanguage(const std::string& code) {
    const std::optional<game::Language> language = game::LanguageOfCode(code);
    if (!language || !document_.ChooseLanguage(*language)) return false;
    // The home folder is flushed only when the document took the choice.
    KeepHomeFolder();
    return true;
}

bool WebDocument::HasChanges() const {
    const std::span<const uint8_t> now = document_.Bytes();
    // Comparing with the written copy, not with the undo steps, means undoing back to the written
    // bytes shows no changes.
    return !std::equal(now.begin(), now.end(), written_.begin(), written_.end());
}

std::string WebDocument::WriteRefusal() const {
    const save::WriteRefusal refusal = document_.RefusalBeforeStamp();
    return refusal == save::WriteRefusal::None ? "" : std::string(EnumName(refusal));
}

emscripten::val WebDocument::Bytes() const { return ArrayOf(document_.AsWritten()); }

void WebDocument::Written() {
    // written_ is copied after WrittenByFrontEnd, so it holds the stamped bytes the file now has.
    document_.WrittenByFrontEnd();
    written_ = Copied(document_.Bytes());
}

bool WebDocument::Undo() {
    if (!steps_.CanUndo()) return false;
    // Answers Restore's result, not only whether an undo step existed.
    return document_.Restore(steps_.Undo());
}

bool WebDocument::Redo() {
    if (!steps_.CanRedo()) return false;
    return document_.Restore(steps_.Redo());
}

Json WebDocument::Change(const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    // before is copied rather than viewed through a span, since the verb rewrites the very bytes a
    // span would view.
    std::vector<uint8_t> before = Copied(document_.Bytes());
    const save::EditVerdict verdict = verb(document_);
    const std::span<const uint8_t> now = document_.Bytes();
    const bool changed = !std::equal(before.begin(), before.end(), now.begin(), now.end());
    // A verb that changes no byte, whether refused or taken, pushes no step, so an undo never
    // restores an identical save.
    if (changed) steps_.Push(std::move(before), Copied(now));
    return VerdictOf(verdict, changed);
}

std::variant<save::PlaceKey, Json> WebDocument::Place(const std::string& text, const std::string& field) const {
    const save::PlaceKeyReading reading = save::ReadPlaceKey(text, document_.Layout());
    if (const auto* key = std::get_if<save::PlaceKey>(&reading)) return *key;
    // The refusal names the ranges of this layout: with bounds 6, 12 and 20 it reads "party.1-6,
    // boxes.1-12.1-20, daycare".
    const save::PlaceKeyBounds& b = std::get<save::PlaceKeyRefusal>(reading).allowed;
    return BadValue(field, text,
                    "party.1-" + std::to_string(b.partySlots) + ", boxes.1-" + std::to_string(b.boxes) + ".1-" +
                        std::to_string(b.boxSlots) + ", daycare");
}

}  // namespace web
