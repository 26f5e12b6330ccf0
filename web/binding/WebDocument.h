#pragma once
#include <emscripten/val.h>

#include <functional>
#include <string>
#include <vector>

#include "ByteSteps.h"
#include "Verdicts.h"
#include "save/PlaceKeys.h"
#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

// The save open in the page: the model's document, one call of it per verb,
// each change one undo step of whole bytes, as Quorvane PC's session keeps
// them. Every answer that is more than a flag is JSON text
// (web/src/model.d.ts); the page words it.
namespace web {

class WebDocument {
public:
    std::string Load(const emscripten::val& bytes);
    std::string Language() const;
    bool ChooseLanguage(const std::string& code);

    // A string of JavaScript's (TextOf).
    emscripten::val ExportJson() const;
    std::string Apply(const std::string& json);

    std::string Move(const std::string& from, const std::string& to);
    std::string Release(const std::string& place);
    std::string NewMember(const std::string& place, int species, int level);

    emscripten::val MemberFile(const std::string& place) const;
    std::string NamesToGive(const emscripten::val& bytes) const;
    std::string ImportMemberFile(const std::string& place, const emscripten::val& bytes, const std::string& nickname,
                                 const std::string& otName);

    std::string Findings() const;
    std::string Fix(int index);
    std::string Heal(const std::string& what);
    std::string Find(const std::string& query) const;
    std::string SortBox(int box, const std::string& order);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return steps_.CanUndo(); }
    bool CanRedo() const { return steps_.CanRedo(); }
    // Whether the save holds bytes the file was not last given (Written).
    bool HasChanges() const;

    // Why the model's write would write nothing ("GameSeesNoSave",
    // "LayoutUnknown", "ChecksumRefused"); empty where it would write.
    std::string WriteRefusal() const;
    // The bytes to write, stamped as the model's write stamps them.
    emscripten::val Bytes() const;
    // The page put Bytes() into the file: the document holds them stamped,
    // as after the model's own write, and has no changes to write.
    void Written();

    std::string JudgeBackup(const emscripten::val& bytes) const;
    std::string Restore(const emscripten::val& bytes);

private:
    // Runs verb on the document; where it changed the bytes, the change is
    // one undo step. Answers the verdict, with whether the bytes changed.
    Json Change(const std::function<save::EditVerdict(save::SaveDocument&)>& verb);
    // The place key text names, or the page's value refused.
    std::variant<save::PlaceKey, Json> Place(const std::string& text, const std::string& field) const;
    std::vector<save::Finding> CurrentFindings() const;

    save::SaveDocument document_;
    ByteSteps steps_;
    // What the file holds as far as the page knows: the bytes loaded, or
    // last written.
    std::vector<uint8_t> written_;
};

}  // namespace web
