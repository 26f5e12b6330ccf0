// The export writes the keys the model's tables name, and no other: a front
// end that names a field or region by the tables finds it in the document.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "json/MemberJson.h"
#include "json/SaveJson.h"
#include "save/DocumentKeys.h"
#include "save/MemberFields.h"
#include "save/TrainerFields.h"
#include "support/SoundSave.h"

namespace {

using savejson::Json;

// The keys of object's objects, as paths: "dvs", "dvs.attack"; a list's
// entries are left to the keys of their own.
std::set<std::string> KeysOf(const Json& object, const std::string& within = "") {
    std::set<std::string> keys;
    for (const auto& [name, value] : object.items()) {
        const std::string key = within.empty() ? name : within + "." + name;
        keys.insert(key);
        if (value.is_object()) keys.merge(KeysOf(value, key));
    }
    return keys;
}

save::SaveDocument YellowDocument() {
    save::SaveDocument document;
    document.LoadBytes(fixture::PartyOfThreeAndBoxes(), "yellow.sav");
    document.SetEdition(save::Edition::Yellow);
    return document;
}

TEST(ExportKeys, AMemberHasTheTablesFieldsAndNoOther) {
    const save::SaveDocument document = YellowDocument();
    std::set<std::string> fields, moveSlot, stored;
    for (const save::MemberFieldRow& row : save::kMemberFields) fields.insert(std::string(row.key));
    for (const save::MoveSlotFieldRow& row : save::kMoveSlotFields) moveSlot.insert(std::string(row.key));
    // A box or the Day Care keeps no stats.
    for (const std::string& key : fields)
        if (key.substr(0, key.find('.')) != save::KeyOf(save::MemberField::Stats)) stored.insert(key);
    const save::Member member = document.GetParty().at(0);
    const Json party = savejson::MemberJson(member, save::MemberPlace::Party, game::Language::English);
    EXPECT_EQ(KeysOf(party), fields);
    EXPECT_EQ(KeysOf(party[std::string(save::KeyOf(save::MemberField::Moves))][0]), moveSlot);
    for (const save::MemberPlace place : {save::MemberPlace::Box, save::MemberPlace::Daycare})
        EXPECT_EQ(KeysOf(savejson::MemberJson(member, place, game::Language::English)), stored);
}

TEST(ExportKeys, ASaveHasTheTablesRegionsAndTrainersFields) {
    const Json document = savejson::SaveJson(YellowDocument(), std::nullopt);
    std::set<std::string> regions, trainer, written;
    for (const save::DocumentKeyRow& row : save::kDocumentKeys)
        if (row.exported) regions.insert(std::string(row.text));
    for (const save::TrainerFieldRow& row : save::kTrainerFields) trainer.insert(std::string(row.key));
    std::set<std::string> trainerWritten;
    for (const std::string& key : KeysOf(document)) {
        const std::string head = key.substr(0, key.find('.'));
        if (head == save::KeyOf(save::DocumentKey::Trainer) && key != head) trainerWritten.insert(key);
        else written.insert(key);
    }
    EXPECT_EQ(written, regions);
    EXPECT_EQ(trainerWritten, trainer);
}

}  // namespace
