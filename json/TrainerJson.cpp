/*
 * Turns a save's trainer record into JSON and reads a trainer patch back. The writer spells out
 * money and coins from BCD, badges as names, the options byte as words and play time as its parts.
 * ReadTrainerPatch starts from the record as it was and replaces only the keys that are given,
 * each through a helper that refuses values the game cannot store. Names go through PutName, and
 * numbers through the caller's ValueReader, whose notes the caller then acts on.
 */
#include "json/TrainerJson.h"

#include <algorithm>

#include "game/Badges.h"
#include "json/NumberSet.h"
#include "save/Bcd.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/Options.h"
#include "save/SaveLayout.h"

namespace savejson {

namespace {

struct TextSpeed {
    uint8_t frames;
    const char* name;
};
// The game's option menu offers these three; a save may hold other frame
// counts, which are shown and taken as numbers.
constexpr TextSpeed kTextSpeeds[] = {{save::kTextFast, "fast"}, {save::kTextMedium, "medium"}, {save::kTextSlow, "slow"}};
// Kept in the order of kTextSpeeds, so an index from OneOf picks the matching frame count.
const std::vector<std::string> kTextSpeedNames = [] {
    std::vector<std::string> names;
    for (const TextSpeed& s : kTextSpeeds) names.push_back(s.name);
    return names;
}();
// The position of each name is the sound value that OptionsOf and WriteOptions convert between.
const std::vector<std::string> kSounds = {"mono", "earphone1", "earphone2", "earphone3"};

template <size_t N>
Json BcdJson(const std::array<uint8_t, N>& bytes) {
    // Bytes that read as BCD give their number. Otherwise the bytes are written as text after 0x,
    // with the first two characters of each byte's ByteText dropped.
    if (const auto value = save::BcdValue(bytes)) return *value;
    std::string raw = "0x";
    for (uint8_t b : bytes) raw += ByteText(b).substr(2);
    return raw;
}

template <size_t N>
std::array<uint8_t, N> BcdOf(const Json& value, const std::string& key, const std::array<uint8_t, N>& before) {
    // Digits the game cannot count with stay only as they were.
    if (value.is_string() && value == BcdJson(before)) return before;
    // A fresh reader holds only this value's saturations, so a number past most is refused rather
    // than capped.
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
    // A frame count equal to one of the three menu speeds is written by name; any other count is
    // written as its number.
    const auto speed = std::find_if(std::begin(kTextSpeeds), std::end(kTextSpeeds),
                                    [&](const TextSpeed& s) { return s.frames == options.textFrames; });
    out.Key("text_speed");
    if (speed != std::end(kTextSpeeds)) out.Text(speed->name);
    else out.Whole(options.textFrames);
    out.Field("battle_animation", options.animationOff ? "off" : "on");
    out.Field("battle_style", options.battleStyleSet ? "set" : "shift");
    out.Field("sound", kSounds[size_t(options.sound)]);
    out.End();
}

// "fast, medium or slow".
std::string Choices(const std::vector<std::string>& names) {
    std::string text;
    // Joins with commas and puts " or " before the last name: {"on", "off"} gives "on or off", and
    // a single name stands alone.
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return text;
}

// The position found in names is what callers store: for battle_style, "set" gives 1. Matching is
// exact, case included.
size_t OneOf(const Json& value, const std::string& key, const std::vector<std::string>& names, const ValueReader& reader) {
    const std::string allowed = Choices(names);
    const std::string text = reader.Text(value, key, allowed);
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) throw BadValue{key, text, allowed};
    return size_t(found - names.begin());
}

uint8_t OptionsOf(const Json& patch, uint8_t byte, ValueReader& reader) {
    // Starting from the current byte keeps the options the patch leaves out when the byte is
    // rebuilt.
    save::Options options = save::OptionsOf(byte);
    OnlyKnownKeys(patch, "trainer.options", {"text_speed", "battle_animation", "battle_style", "sound"});
    if (patch.contains("text_speed")) {
        const Json& v = patch["text_speed"];
        const std::string key = "trainer.options.text_speed";
        uint8_t frames = 0;
        // A speed may be a menu name or a raw frame count up to kMostTextFrames. A strict reader
        // refuses a count past that limit instead of capping it.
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
    if (patch.contains("battle_animation"))
        options.animationOff = OneOf(patch["battle_animation"], "trainer.options.battle_animation", {"on", "off"}, reader) == 1;
    if (patch.contains("battle_style"))
        options.battleStyleSet = OneOf(patch["battle_style"], "trainer.options.battle_style", {"shift", "set"}, reader) == 1;
    if (patch.contains("sound"))
        options.sound = save::Sound(OneOf(patch["sound"], "trainer.options.sound", kSounds, reader));
    return save::ByteOf(options);
}

uint8_t BadgesOf(const Json& value) {
    const std::string key = "trainer.badges";
    std::string names;
    for (const std::string& n : BadgeNames()) names += (names.empty() ? "" : ", ") + n;
    const std::string allowed = "badges by name (" + names + ") or number 1 to 8: all, none, or names, numbers and ranges as 1-3,5";
    // Names match in any case, and a trailing BADGE is dropped: "boulderBadge" becomes BOULDER,
    // badge 1. An unknown name throws at once, naming the nearest badge, instead of returning
    // none.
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
    // Badge n sets bit n-1, so "1-3" gives 0b111, that is 7. The result replaces the stored badges
    // whole.
    for (uint32_t n : NumbersOfSet(value, key, uint32_t(BadgeNames().size()), allowed, named)) badges |= uint8_t(1u << (n - 1));
    return badges;
}

save::PlayTime PlayTimeOf(const Json& patch, save::PlayTime t, ValueReader& reader) {
    const std::string key = "trainer.play_time";
    OnlyKnownKeys(patch, key, {"hours", "minutes", "seconds", "frames", "maxed"});
    // Each part is read up to 0xFF through the shared reader, and the others keep their values
    // when absent.
    for (auto [name, field] : {std::pair("hours", &t.hours), std::pair("minutes", &t.minutes),
                               std::pair("seconds", &t.seconds), std::pair("frames", &t.frames)})
        if (patch.contains(name)) *field = uint8_t(reader.Number(patch[name], Child(key, name), 0xFF));
    if (patch.contains("maxed")) {
        const bool maxed = reader.Flag(patch["maxed"], Child(key, "maxed"));
        // The game writes 0xFF; another nonzero byte stops the clock as well and is kept.
        if (maxed != (t.maxed != 0)) t.maxed = maxed ? 0xFF : 0x00;
    }
    return t;
}

}  // namespace

const std::vector<std::string>& BadgeNames() {
    // Built once from game::kBadges in their order, so an index plus one is the badge's number.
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
    out.Field("name", save::NameText(t.name, letters));
    out.Field("id", t.id);
    out.Field("money", BcdJson(t.money));
    out.Field("coins", BcdJson(t.coins));
    out.Key("badges");
    out.BeginArray();
    // Bit b of the badges byte is badge b+1. Only set bits are written, in badge order.
    for (size_t b = 0; b < BadgeNames().size(); ++b)
        if (t.badges & (1u << b)) out.Text(BadgeNames()[b]);
    out.End();
    out.Field("rival", save::NameText(t.rival, letters));
    out.Key("options");
    WriteOptions(out, t.options);
    const save::PlayTime& p = t.playTime;
    out.Key("play_time");
    out.BeginObject();
    out.Field("hours", p.hours);
    out.Field("minutes", p.minutes);
    out.Field("seconds", p.seconds);
    out.Field("frames", p.frames);
    // Any nonzero maxed byte is written as true, which PlayTimeOf then keeps as it is.
    out.Field("maxed", p.maxed != 0);
    out.End();
    out.End();
}

save::Trainer ReadTrainerPatch(const Json& patch, const save::Trainer& before, const save::SaveLayout& layout,
                               ValueReader& reader, const NameReading& names) {
    OnlyKnownKeys(patch, "trainer", {"name", "id", "money", "coins", "badges", "rival", "options", "play_time"});
    // Copying the record as it was lets keys the patch omits keep their values.
    save::Trainer t = before;
    for (auto [name, slot] : {std::pair("name", &t.name), std::pair("rival", &t.rival)}) {
        if (!patch.contains(name)) continue;
        const std::string key = Child("trainer", name);
        // Trainer and rival names share layout.trainerNameLength as their limit.
        PutName(reader.Text(patch[name], key, "text"), layout.trainerNameLength, key, *slot, names);
    }
    if (patch.contains("id")) t.id = uint16_t(reader.Number(patch["id"], "trainer.id", 0xFFFF));
    // Money and coins pass their old bytes along, so the hex text an export wrote for unreadable
    // BCD applies back unchanged.
    if (patch.contains("money")) t.money = BcdOf(patch["money"], "trainer.money", before.money);
    if (patch.contains("coins")) t.coins = BcdOf(patch["coins"], "trainer.coins", before.coins);
    if (patch.contains("badges")) t.badges = BadgesOf(patch["badges"]);
    // Options and play time start from the current values, so a partial object changes only the
    // subkeys it names.
    if (patch.contains("options")) t.options = OptionsOf(patch["options"], t.options, reader);
    if (patch.contains("play_time")) t.playTime = PlayTimeOf(patch["play_time"], t.playTime, reader);
    return t;
}

}  // namespace savejson
