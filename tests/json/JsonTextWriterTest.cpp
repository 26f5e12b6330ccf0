// The export's text written as it is made, held to what Json's own dump(2)
// and dump() make of the same document: every form of value, the escapes,
// the empty and nested containers, and whole saves.
#include <gtest/gtest.h>

#include "json/JsonTextWriter.h"
#include "json/SaveJson.h"
#include "support/FixtureSave.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

namespace {

using savejson::Json;

using Spacing = savejson::JsonTextWriter::Spacing;

std::string Written(const Json& document, Spacing spacing) {
    savejson::JsonTextWriter writer(spacing);
    writer.Value(document);
    return std::string(writer.Written());
}

TEST(JsonTextWriter, WritesWhatDumpWrites) {
    const Json documents[] = {
        Json::object(),
        Json::array(),
        Json(nullptr),
        Json("text"),
        Json(-7),
        Json(uint64_t(18446744073709551615u)),
        Json(int64_t(-9223372036854775807 - 1)),
        Json::parse(R"({"a": {}, "b": [], "c": [[], [{}], [1, [2, {"d": null}]]], "e": {"f": {"g": true, "h": false}}})"),
        Json::parse(R"([{"species": "NIDORAN♀", "nickname": "POKé"}, "<0x4A>", "0xFF", "MR.MIME"])"),
        // Characters of two, three and four bytes, the first and last of
        // each length, among the names of every language's games.
        Json::parse(R"({"KÄFER": ["ÑANDÚ", "フシギダネ", "くさ　", "\u0080\u07ff", "\u0800\uffff", "\ud800\udc00\udbff\udfff"]})"),
        // Quotes, backslashes, the control characters dump writes as
        // escapes of their own or as \u00XX, and DEL, which it leaves.
        Json::parse(R"({"quote\"key": "a\"b\\c/d", "controls": "\b\f\n\r\t\u0001\u001f\u007f"})"),
        Json::parse(R"({"z": 1, "a": 2, "m": {"y": 3, "b": [4, 5]}})"),
    };
    for (const Json& document : documents) {
        SCOPED_TRACE(document.dump());
        EXPECT_EQ(Written(document, Spacing::Indented), document.dump(2));
        EXPECT_EQ(Written(document, Spacing::Compact), document.dump());
    }
}

TEST(JsonTextWriter, RefusesTextThatIsNoUtf8AsDumpDoes) {
    // A lead byte without its follower, overlong forms, a surrogate, past
    // U+10FFFF, a lone follower, and a character cut off at the end.
    for (const char* notUtf8 : {"\xC3(", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF0\x8F\xBF\xBF",
                                "a\x80", "\xE3\x81"}) {
        SCOPED_TRACE(notUtf8);
        savejson::JsonTextWriter writer;
        EXPECT_THROW(writer.Text(notUtf8), Json::type_error);
    }
}

// Whole saves: a sound one with boxes and a full party, noise with a party
// over it, whose names and items are mostly bytes of no name, and saves of
// the German and the Japanese games, whose names are not ASCII.
TEST(JsonTextWriter, WritesTheExportOfASaveAsItsTreeDumps) {
    std::vector<uint8_t> boxes = fixture::SoundSave();
    fixture::PutBox(boxes, 0x4462, 20);
    for (const char* nickname : {"IVY", "VENUS", "SEED", "LEAF", "ROOT"}) fixture::AddPartyMember(boxes, nickname);
    const std::vector<uint8_t> images[] = {fixture::SoundSave(), boxes,
                                           fixture::MakeSave(std::vector<fixture::Member>(6), 32768, 3),
                                           fixture::SoundSaveOfLanguage("german"), fixture::japanese::SoundSave()};
    for (const std::vector<uint8_t>& image : images) {
        save::SaveDocument document;
        document.LoadBytes(image, "red.sav");
        const Json tree = savejson::SaveJson(document, std::nullopt);
        for (const auto& [spacing, dumped] :
             {std::pair(Spacing::Indented, tree.dump(2)), std::pair(Spacing::Compact, tree.dump())}) {
            savejson::JsonTextWriter writer(spacing);
            savejson::WriteSaveJson(writer, document, std::nullopt);
            EXPECT_EQ(writer.Written(), dumped);
        }
    }
}

}  // namespace
