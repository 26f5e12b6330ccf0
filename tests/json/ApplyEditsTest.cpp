// An edit document put into a save answers data, for each front end to word:
// the values the game's rules did not take, the language the document named
// things in, and each refusal as what it is (a value the document's JSON
// cannot read, a key it has nowhere, a name the model refused with the
// save's language, the model's own refusal with the number as given).
#include <gtest/gtest.h>

#include "json/JsonParse.h"
#include "json/SaveEdits.h"
#include "support/SoundSave.h"

namespace {

using savejson::Json;

save::SaveDocument SoundDocument() {
    save::SaveDocument document;
    document.LoadBytes(fixture::SoundSave(), "red.sav");
    return document;
}

// The refusal edits meet in the sound save, as "kind key=value".
std::string Refusal(const Json& edits) {
    save::SaveDocument document = SoundDocument();
    try {
        savejson::ApplyEdits(document, edits, {});
        return "taken";
    } catch (const savejson::UnknownKey& r) {
        return "UnknownKey " + r.key + "=" + r.value;
    } catch (const savejson::NotThisGame& r) {
        return "NotThisGame " + r.key + "=" + r.value;
    } catch (const savejson::LanguageRefused& r) {
        const bool noSuch = r.why == savejson::LanguageRefused::Why::NoSuchLanguage;
        return std::string(noSuch ? "NoSuchLanguage " : "OtherLayout ") + r.key + "=" + r.value;
    } catch (const savejson::BadValue& r) {
        return "BadValue " + r.key + "=" + r.value;
    } catch (const savejson::NameRefused& r) {
        return "NameRefused " + r.refusal.field + " in " + std::string(game::CodeOf(r.language.language));
    } catch (const save::Refusal& r) {
        return "Refusal " + r.field + "=" + r.value;
    }
}

TEST(ApplyEdits, RefusesEachWayAsData) {
    struct Case {
        const char* edits;
        std::string refusal;
    } cases[] = {
        {R"({"trainer": {"money": 999}})", "taken"},
        {R"({"trainer": {"monney": 999}})", "UnknownKey trainer.monney=999"},
        {R"({"trainer": {"money": "lots"}})", "BadValue trainer.money=\"lots\""},
        {R"({"game": "yellow"})", "NotThisGame game=yellow"},
        {R"({"language": "xx"})", "NoSuchLanguage language=xx"},
        {R"({"language": "ja"})", "OtherLayout language=ja"},
        {R"({"trainer": {"name": "ЖЖ"}})", "NameRefused trainer.name in en"},
        // Kept at 255, the most its byte holds, and refused by the model as given.
        {R"({"party": {"1": {"level": 300}}})", "Refusal party.1.level=300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edits);
        EXPECT_EQ(Refusal(Json::parse(c.edits)), c.refusal);
    }
}

TEST(ApplyEdits, AnswersTheValuesNotTakenInTheOrderGiven) {
    save::SaveDocument document = SoundDocument();
    const savejson::EditsApplied applied = savejson::ApplyEdits(
        document,
        Json::parse(R"({"party": {"1": {"level": 7, "exp": 9999}},
                        "boxes": {"list": {"1": {"1": {"species": "PIDGEY", "level": 5, "stats": {"hp": 20}}}}}})"),
        {});
    EXPECT_FALSE(applied.language);
    ASSERT_EQ(applied.notTaken.size(), 2u);
    const auto* overruled = std::get_if<save::Overruled>(&applied.notTaken[0]);
    ASSERT_TRUE(overruled);
    EXPECT_EQ(overruled->rule, save::Overruled::Rule::LevelDecides);
    EXPECT_EQ(overruled->field, "party.1.exp");
    EXPECT_EQ(overruled->given, 9999u);
    EXPECT_EQ(overruled->taken, 236u);  // the least experience of level 7 on the medium slow curve
    const auto* stats = std::get_if<savejson::StatsNotKept>(&applied.notTaken[1]);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->key, "boxes.1.1.stats");
    EXPECT_EQ(stats->given, R"({"hp":20})");
}

TEST(ApplyEdits, AnswersTheLanguageADocumentNamesThingsIn) {
    save::SaveDocument document = SoundDocument();
    const savejson::EditsApplied applied = savejson::ApplyEdits(document, Json::parse(R"({"language": "de", "bag": {"TRANK": 7}})"), {});
    ASSERT_TRUE(applied.language);
    EXPECT_EQ(applied.language->given, "de");
    EXPECT_EQ(applied.language->names, game::Language::German);
    EXPECT_EQ(applied.language->before, game::Language::English);
    EXPECT_TRUE(applied.language->saveReadAsIt);
    EXPECT_EQ(applied.names, game::Language::German);
}

TEST(ParseJson, SaysWhyATextIsNoDocumentAsData) {
    struct Case {
        const char* text;
        savejson::NotJson::Why why;
        std::string said;
    } cases[] = {
        {R"({"party": [{"level": 5, "level": 6}]})", savejson::NotJson::Why::KeyTwice, "party.1.level"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", savejson::NotJson::Why::TooDeep, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            savejson::ParseJson(c.text, "");
            ADD_FAILURE() << "taken";
        } catch (const savejson::NotJson& notJson) {
            EXPECT_EQ(notJson.why, c.why);
            EXPECT_EQ(notJson.text, c.said);
        }
    }
}

}  // namespace
