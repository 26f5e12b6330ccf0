#include "json/TrainerJson.h"

#include <algorithm>

#include "game/Badges.h"
#include "json/NumberSet.h"
#include "save/Bcd.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/Options.h"
#include "save/SaveLayout.h"
#include "save/TrainerFields.h"

namespace savejson {

namespace {

using save::TrainerField;

std::string Key(TrainerField field) { return std::string(save::KeyOf(field)); }
std::string Leaf(TrainerField field) { return std::string(save::LeafOf(field)); }

// The names of the fields within parent, as its object holds them.
std::vector<std::string> LeavesOf(std::string_view parent) {
    const std::string within = std::string(parent) + ".";
    std::vector<std::string> leaves;
    for (const save::TrainerFieldRow& row : save::kTrainerFields)
        if (row.key.starts_with(within) && row.key.find('.', within.size()) == std::string_view::npos)
            leaves.push_back(std::string(row.key.substr(within.size())));
    return leaves;
}

struct TextSpeed {
    uint8_t frames;
    const char* name;
};
// The game's option menu offers these three; a save may hold other frame
// counts, which are shown and taken as numbers.
constexpr TextSpeed kTextSpeeds[] = {{save::kTextFast, "fast"}, {save::kTextMedium, "medium"}, {save::kTextSlow, "slow"}};
const std::vector<std::string> kTextSpeedNames = [] {
    std::vector<std::string> names;
    for (const TextSpeed& s : kTextSpeeds) names.push_back(s.name);
    return names;
}();
const std::vector<std::string> kSounds = {"mono", "earphone1", "earphone2", "earphone3"};

template <size_t N>
Json BcdJson(const std::array<uint8_t, N>& bytes) {
    if (const auto value = save::BcdValue(bytes)) return *value;
    std::string raw = "0x";
    for (uint8_t b : bytes) raw += ByteText(b).substr(2);
    return raw;
}

template <size_t N>
std::array<uint8_t, N> BcdOf(const Json& value, const std::string& key, const std::array<uint8_t, N>& before) {
    // Digits the game cannot count with stay only as they were.
    if (value.is_string() && value == BcdJson(before)) return before;
    const uint32_t most = save::BcdMax(N);
    const std::string allowed = "0 to " + std::to_string(most);
    if (!value.is_number_integer()) throw NotAWholeNumber(value, key, allowed);
    ValueReader strict;
    const uint32_t n = strict.Number(value, key, most);
    if (!strict.Saturations().empty()) throw BadValue{key, Shown(value), allowed};
    std::array<uint8_t, N> bytes;
    save::WriteBcd(n, bytes);
    return bytes;
}

void WriteOptions(JsonWriter& out, uint8_t byte) {
    const save::Options options = save::OptionsOf(byte);
    out.BeginObject();
    const auto speed = std::find_if(std::begin(kTextSpeeds), std::end(kTextSpeeds),
                                    [&](const TextSpeed& s) { return s.frames == options.textFrames; });
    out.Key(Leaf(TrainerField::TextSpeed));
    if (speed != std::end(kTextSpeeds)) out.Text(speed->name);
    else out.Whole(options.textFrames);
    out.Field(Leaf(TrainerField::BattleAnimation), options.animationOff ? "off" : "on");
    out.Field(Leaf(TrainerField::BattleStyle), options.battleStyleSet ? "set" : "shift");
    out.Field(Leaf(TrainerField::Sound), kSounds[size_t(options.sound)]);
    out.End();
}

// "fast, medium or slow".
std::string Choices(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

size_t OneOf(const Json& value, const std::string& key, const std::vector<std::string>& names, const ValueReader& reader) {
    const std::string allowed = Choices(names);
    const std::string text = reader.Text(value, key, allowed);
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) throw BadValue{key, text, allowed};
    return size_t(found - names.begin());
}

uint8_t OptionsOf(const Json& patch, uint8_t byte, ValueReader& reader) {
    save::Options options = save::OptionsOf(byte);
    OnlyKnownKeys(patch, Key(TrainerField::Options), LeavesOf(save::KeyOf(TrainerField::Options)));
    if (patch.contains(Leaf(TrainerField::TextSpeed))) {
        const Json& v = patch[Leaf(TrainerField::TextSpeed)];
        const std::string key = Key(TrainerField::TextSpeed);
        uint8_t frames = 0;
        if (v.is_string()) {
            const size_t k = OneOf(v, key, kTextSpeedNames, reader);
            frames = kTextSpeeds[k].frames;
        } else {
            ValueReader strict;
            frames = uint8_t(strict.Number(v, key, save::kMostTextFrames));
            if (!strict.Saturations().empty()) throw BadValue{key, Shown(v), Choices(kTextSpeedNames)};
        }
        options.textFrames = frames;
    }
    const auto chosen = [&](TrainerField field, const std::vector<std::string>& names) {
        return OneOf(patch[Leaf(field)], Key(field), names, reader);
    };
    if (patch.contains(Leaf(TrainerField::BattleAnimation)))
        options.animationOff = chosen(TrainerField::BattleAnimation, {"on", "off"}) == 1;
    if (patch.contains(Leaf(TrainerField::BattleStyle)))
        options.battleStyleSet = chosen(TrainerField::BattleStyle, {"shift", "set"}) == 1;
    if (patch.contains(Leaf(TrainerField::Sound))) options.sound = save::Sound(chosen(TrainerField::Sound, kSounds));
    return save::ByteOf(options);
}

uint8_t BadgesOf(const Json& value) {
    const std::string key = Key(TrainerField::Badges);
    std::string names;
    for (const std::string& n : BadgeNames()) names += (names.empty() ? "" : ", ") + n;
    const std::string allowed = "badges by name (" + names + ") or number 1 to 8: all, none, or names, numbers and ranges as 1-3,5";
    auto named = [&](const std::string& typed) -> std::optional<uint32_t> {
        std::string name = typed;
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::toupper(uint8_t(c))); });
        if (name.size() > 5 && name.substr(name.size() - 5) == "BADGE") name.resize(name.size() - 5);
        const auto found = std::find(BadgeNames().begin(), BadgeNames().end(), name);
        if (found == BadgeNames().end())
            throw BadValue{key, typed, allowed + NearestText(save::NearestName(name, BadgeNames()))};
        return uint32_t(found - BadgeNames().begin() + 1);
    };
    uint8_t badges = 0;
    for (uint32_t n : NumbersOfSet(value, key, uint32_t(BadgeNames().size()), allowed, named)) badges |= uint8_t(1u << (n - 1));
    return badges;
}

save::PlayTime PlayTimeOf(const Json& patch, save::PlayTime t, ValueReader& reader) {
    OnlyKnownKeys(patch, Key(TrainerField::PlayTime), LeavesOf(save::KeyOf(TrainerField::PlayTime)));
    for (auto [field, value] : {std::pair(TrainerField::Hours, &t.hours), std::pair(TrainerField::Minutes, &t.minutes),
                                std::pair(TrainerField::Seconds, &t.seconds), std::pair(TrainerField::Frames, &t.frames)})
        if (patch.contains(Leaf(field))) *value = uint8_t(reader.Number(patch[Leaf(field)], Key(field), 0xFF));
    if (patch.contains(Leaf(TrainerField::ClockMaxed))) {
        const bool maxed = reader.Flag(patch[Leaf(TrainerField::ClockMaxed)], Key(TrainerField::ClockMaxed));
        // The game writes 0xFF; another nonzero byte stops the clock as well and is kept.
        if (maxed != (t.maxed != 0)) t.maxed = maxed ? 0xFF : 0x00;
    }
    return t;
}

}  // namespace

const std::vector<std::string>& BadgeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const game::Badge& b : game::kBadges) list.push_back(b.name);
        return list;
    }();
    return names;
}

void WriteTrainerJson(JsonWriter& out, const save::Trainer& t, game::Language language) {
    const game::CharacterSet letters = game::CharacterSetOf(language);
    out.BeginObject();
    out.Field(Leaf(TrainerField::Name), save::NameText(t.name, letters));
    out.Field(Leaf(TrainerField::Id), t.id);
    out.Field(Leaf(TrainerField::Money), BcdJson(t.money));
    out.Field(Leaf(TrainerField::Coins), BcdJson(t.coins));
    out.Key(Leaf(TrainerField::Badges));
    out.BeginArray();
    for (size_t b = 0; b < BadgeNames().size(); ++b)
        if (t.badges & (1u << b)) out.Text(BadgeNames()[b]);
    out.End();
    out.Field(Leaf(TrainerField::Rival), save::NameText(t.rival, letters));
    out.Key(Leaf(TrainerField::Options));
    WriteOptions(out, t.options);
    const save::PlayTime& p = t.playTime;
    out.Key(Leaf(TrainerField::PlayTime));
    out.BeginObject();
    out.Field(Leaf(TrainerField::Hours), p.hours);
    out.Field(Leaf(TrainerField::Minutes), p.minutes);
    out.Field(Leaf(TrainerField::Seconds), p.seconds);
    out.Field(Leaf(TrainerField::Frames), p.frames);
    out.Field(Leaf(TrainerField::ClockMaxed), p.maxed != 0);
    out.End();
    out.End();
}

save::Trainer ReadTrainerPatch(const Json& patch, const save::Trainer& before, const save::SaveLayout& layout,
                               ValueReader& reader, const NameReading& names) {
    OnlyKnownKeys(patch, std::string(save::kTrainerKey), LeavesOf(save::kTrainerKey));
    save::Trainer t = before;
    for (auto [field, slot] : {std::pair(TrainerField::Name, &t.name), std::pair(TrainerField::Rival, &t.rival)}) {
        if (!patch.contains(Leaf(field))) continue;
        PutName(reader.Text(patch[Leaf(field)], Key(field), "text"), layout.trainerNameLength, Key(field), *slot, names);
    }
    const auto given = [&](TrainerField field) { return patch.contains(Leaf(field)); };
    const auto value = [&](TrainerField field) -> const Json& { return patch[Leaf(field)]; };
    if (given(TrainerField::Id)) t.id = uint16_t(reader.Number(value(TrainerField::Id), Key(TrainerField::Id), 0xFFFF));
    if (given(TrainerField::Money)) t.money = BcdOf(value(TrainerField::Money), Key(TrainerField::Money), before.money);
    if (given(TrainerField::Coins)) t.coins = BcdOf(value(TrainerField::Coins), Key(TrainerField::Coins), before.coins);
    if (given(TrainerField::Badges)) t.badges = BadgesOf(value(TrainerField::Badges));
    if (given(TrainerField::Options)) t.options = OptionsOf(value(TrainerField::Options), t.options, reader);
    if (given(TrainerField::PlayTime)) t.playTime = PlayTimeOf(value(TrainerField::PlayTime), t.playTime, reader);
    return t;
}

}  // namespace savejson
