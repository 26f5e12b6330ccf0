#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "save/DocumentKeys.h"
#include "save/KeyTable.h"

// The trainer's fields as the export names them: the one list of their keys,
// read by the model's checks and findings, the JSON both ways, the terminal
// program and Quorvane PC, so that a field renamed or taken away fails the
// build, not a run. A front end that words the fields switches over
// TrainerField, and so cannot miss one.
namespace save {

// The trainer's object in the export; every field's key starts with it.
inline constexpr std::string_view kTrainerKey = KeyOf(DocumentKey::Trainer);

enum class TrainerField : uint8_t {
    Name,
    Id,
    Money,
    Coins,
    Badges,
    Rival,
    Options,
    TextSpeed,
    BattleAnimation,
    BattleStyle,
    Sound,
    PlayTime,
    Hours,
    Minutes,
    Seconds,
    Frames,
    ClockMaxed,
};

struct TrainerFieldRow {
    TrainerField field;
    std::string_view key;  // the export's key
};

// In the export's order; a field within another follows it.
inline constexpr TrainerFieldRow kTrainerFields[] = {
    {TrainerField::Name,            "trainer.name"},
    {TrainerField::Id,              "trainer.id"},
    {TrainerField::Money,           "trainer.money"},
    {TrainerField::Coins,           "trainer.coins"},
    {TrainerField::Badges,          "trainer.badges"},
    {TrainerField::Rival,           "trainer.rival"},
    {TrainerField::Options,         "trainer.options"},
    {TrainerField::TextSpeed,       "trainer.options.text_speed"},
    {TrainerField::BattleAnimation, "trainer.options.battle_animation"},
    {TrainerField::BattleStyle,     "trainer.options.battle_style"},
    {TrainerField::Sound,           "trainer.options.sound"},
    {TrainerField::PlayTime,        "trainer.play_time"},
    {TrainerField::Hours,           "trainer.play_time.hours"},
    {TrainerField::Minutes,         "trainer.play_time.minutes"},
    {TrainerField::Seconds,         "trainer.play_time.seconds"},
    {TrainerField::Frames,          "trainer.play_time.frames"},
    {TrainerField::ClockMaxed,      "trainer.play_time.maxed"},
};

consteval bool EveryKeyIsTheTrainers() {
    for (const TrainerFieldRow& row : kTrainerFields)
        if (!row.key.starts_with(kTrainerKey) || row.key.substr(kTrainerKey.size(), 1) != ".") return false;
    return true;
}
static_assert(EveryKeyIsTheTrainers());

// "trainer.money".
constexpr std::string_view KeyOf(TrainerField field) {
    for (const TrainerFieldRow& row : kTrainerFields)
        if (row.field == field) return row.key;
    return {};
}

// The key's last part, the name within its object: "money", "hours".
constexpr std::string_view LeafOf(TrainerField field) { return LeafOfKey(KeyOf(field)); }

// The field key names, or the field key lies within ("trainer.options.x" is
// none: only the table's keys are fields).
constexpr std::optional<TrainerField> TrainerFieldOf(std::string_view key) {
    return ValueOfKey(kTrainerFields, &TrainerFieldRow::field, &TrainerFieldRow::key, key);
}

}  // namespace save
