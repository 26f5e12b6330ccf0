// The document's JSON as quorvane-save has it (json/): the whole save
// exported, and an edit document applied, so that the page's edit and the
// terminal program's `apply` of the same document write the same bytes.
#include "ByteArrays.h"
#include "EnumNames.h"
#include "WebDocument.h"
#include "json/JsonParse.h"
#include "json/JsonTextWriter.h"
#include "json/Refused.h"
#include "json/SaveEdits.h"
#include "json/SaveJson.h"

namespace web {

namespace {

Json NotTakenJson(const savejson::NotTaken& notTaken) {
    if (const auto* o = std::get_if<save::Overruled>(&notTaken))
        return {{"key", o->field}, {"rule", EnumName(o->rule)}, {"given", o->given}, {"took", o->taken}, {"basis", o->basis}};
    const auto& stats = std::get<savejson::StatsNotKept>(notTaken);
    return {{"key", stats.key}, {"rule", "StatsNotKept"}, {"given", stats.given}};
}

Json LanguageJson(const savejson::DocumentLanguage& language) {
    return {{"given", language.given},
            {"names", game::CodeOf(language.names)},
            {"before", game::CodeOf(language.before)},
            {"saveReadAsIt", language.saveReadAsIt}};
}

// The refusal thrown while the document was put in, as data.
Json RefusalOf(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const save::Refusal& refusal) {
        return Refused(refusal);
    } catch (const savejson::NameRefused& refused) {
        return Refused(refused.refusal);
    } catch (const savejson::UnknownKey& unknown) {
        return BadValue(unknown.key, unknown.value, unknown.allowed, "UnknownKey");
    } catch (const savejson::NotThisGame& refused) {
        return BadValue(refused.key, refused.value, refused.allowed, "NotThisGame");
    } catch (const savejson::LanguageRefused& refused) {
        return BadValue(refused.key, refused.value, refused.allowed, std::string(EnumName(refused.why)));
    } catch (const savejson::BadValue& refused) {
        return BadValue(refused.key, refused.value, refused.allowed);
    } catch (const savejson::NotJson& notJson) {
        return BadValue("", std::string(EnumName(notJson.why)), notJson.text, "NotJson");
    }
}

}  // namespace

emscripten::val WebDocument::ExportJson() const {
    // For the page to parse: without the indents, most of an indented text.
    savejson::JsonTextWriter out(savejson::JsonTextWriter::Spacing::Compact);
    savejson::WriteSaveJson(out, document_, std::nullopt);
    return TextOf(out.Written());
}

// A document is refused at its first value refused, with the save perhaps
// part-edited: it is put back whole, and no step is made.
std::string WebDocument::Apply(const std::string& text) {
    const std::vector<uint8_t> before = Copied(document_.Bytes());
    try {
        const savejson::Json edits = savejson::ParseJson(text, "");
        savejson::EditsApplied applied;
        Json answer = Change([&](save::SaveDocument& d) {
            applied = savejson::ApplyEdits(d, edits, {});
            return save::EditVerdict{};
        });
        answer["notTaken"] = Json::array();
        for (const savejson::NotTaken& n : applied.notTaken) answer["notTaken"].push_back(NotTakenJson(n));
        if (applied.language) answer["language"] = LanguageJson(*applied.language);
        return answer.dump();
    } catch (...) {
        const Json refused = RefusalOf(std::current_exception());
        document_.Restore(before);
        return refused.dump();
    }
}

}  // namespace web
