// The page's backups, kept in the browser's storage: judged as the model
// judges a backup on disk, and put back as one undoable step.
#include <bit>

#include "ByteArrays.h"
#include "EnumNames.h"
#include "WebDocument.h"
#include "save/Bcd.h"
#include "save/BackupJudgement.h"
#include "save/NameText.h"
#include "save/SaveDifference.h"

namespace web {

namespace {

// The number the BCD bytes stand for, or JSON null where BcdValue gives none.
Json BcdJson(std::span<const uint8_t> bytes) {
    const std::optional<uint32_t> value = save::BcdValue(bytes);
    return value ? Json(*value) : Json(nullptr);
}

// What a player tells their saves apart by, as the backup holds it.
Json Holds(const save::SaveDocument& held) {
    const save::Trainer trainer = held.GetTrainer();
    Json party = Json::array();
    // Each party member as its species and level.
    for (const save::Member& m : held.GetParty()) party.push_back({{"species", m.record.species}, {"level", m.record.level}});
    // The player's name is decoded by the character set of the backup's own language. The badges
    // count is the number of set bits, so 0b101 gives 2.
    return {{"player", save::NameText(trainer.name, game::CharacterSetOf(held.GameLanguage().language))},
            {"money", BcdJson(trainer.money)},
            {"coins", BcdJson(trainer.coins)},
            {"badges", std::popcount(trainer.badges)},
            {"playTime", {trainer.playTime.hours, trainer.playTime.minutes, trainer.playTime.seconds}},
            {"party", party}};
}

Json Differs(const save::SaveDifference& d) {
    return {{"name", d.name}, {"money", d.money}, {"coins", d.coins}, {"badges", d.badges}, {"party", d.party}, {"levels", d.levels}};
}

}  // namespace

std::string WebDocument::JudgeBackup(const emscripten::val& bytes) const {
    // The backup is judged against the bytes of the document loaded now.
    const save::BackupJudgement judgement = save::JudgeBackupBytes(BytesOf(bytes), false, document_.Bytes());
    Json answer = {{"verdict", EnumName(judgement.verdict)},
                   {"taken", judgement.verdict == save::BackupVerdict::GameTakes},
                   {"otherGame", judgement.otherGame.has_value()},
                   {"findings", judgement.findings.size()}};
    // A backup the judgement could not load, or one the game would see as never saved, shows no
    // contents.
    const bool holdsASave = judgement.document.IsLoaded() && judgement.verdict != save::BackupVerdict::NoGameSaved;
    if (holdsASave) answer["holds"] = Holds(judgement.document);
    // Differences need a current save to compare with as well.
    if (holdsASave && document_.IsLoaded()) answer["differs"] = Differs(save::DifferenceOf(judgement.document, document_));
    return answer.dump();
}

std::string WebDocument::Restore(const emscripten::val& bytes) {
    const std::vector<uint8_t> backup = BytesOf(bytes);
    bool restored = false;
    // restored is set inside the change so the answer can tell a refused backup from a taken one.
    Json answer = Change([&](save::SaveDocument& d) {
        restored = d.Restore(backup);
        return save::EditVerdict{};
    });
    // A refused backup answers with BadValue, and the answer Change made is dropped.
    if (!restored) return BadValue("backup", "", "a save of this one's length that the model takes").dump();
    return answer.dump();
}

}  // namespace web
