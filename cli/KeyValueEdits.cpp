#include "cli/KeyValueEdits.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "cli/ExportKeys.h"
#include "cli/JsonParse.h"
#include "cli/JsonRefusals.h"
#include "cli/NearestKey.h"
#include "cli/RefusalText.h"
#include "cli/UsageError.h"

namespace cli {

namespace {

using save::DocumentKey;
using save::MemberField;
using save::TrainerField;

// Keys whose values are text even when they look like numbers, by their last part.
const std::set<std::string> kTextKeys = {
    Leaf(TrainerField::Name),        Leaf(TrainerField::Rival),       Leaf(MemberField::Nickname),
    Leaf(MemberField::OtName),       Leaf(MemberField::Species),      Leaf(save::MoveSlotField::Move),
    Leaf(TrainerField::Sound),       Leaf(TrainerField::BattleStyle), Leaf(TrainerField::BattleAnimation)};
// Keys whose values are comma-separated lists of text, and sets of numbers
// as a player types them ("all", "1-10,25": json/NumberSet.h).
const std::set<std::string> kTextListKeys = {Leaf(MemberField::Status), Leaf(MemberField::Types)};
const std::set<std::string> kSetKeys = {Leaf(DocumentKey::Owned), Leaf(DocumentKey::Seen), Leaf(TrainerField::Badges)};
const std::set<std::string> kFlagKeys = {Leaf(TrainerField::ClockMaxed), Leaf(DocumentKey::BoxesFormatted)};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool IsWholeNumber(const std::string& text) {
    const size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    return digits > 0 && std::all_of(text.end() - long(digits), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number typed is one however long: past what 18 digits hold it is
// kept at the most (or least) a number holds, for the field to refuse as
// beyond its range.
Json Scalar(const std::string& text) {
    if (!IsWholeNumber(text)) return text;
    const bool negative = text[0] == '-';
    if (text.size() - (negative ? 1 : 0) > 18) return negative ? Json(INT64_MIN) : Json(UINT64_MAX);
    return std::stoll(text);
}

// Whether the path names a whole member: party.N, boxes.list.B.S or daycare,
// N and S a number or "*".
bool IsSlot(const std::vector<std::string>& path) {
    return (path.size() == 2 && path[0] == Leaf(DocumentKey::Party)) || (path.size() == 4 && path[0] == Leaf(DocumentKey::Boxes)) ||
           (path.size() == 1 && path[0] == Leaf(DocumentKey::Daycare));
}

bool IsJsonText(const std::string& text) { return !text.empty() && (text[0] == '{' || text[0] == '['); }

Json ValueFor(const std::vector<std::string>& path, const std::string& key, const std::string& text) {
    const std::string& leaf = path.back();
    if (IsSlot(path) && (text.empty() || text == "null")) return nullptr;
    if (path[0] == Leaf(DocumentKey::HallOfFame) && (text.empty() || text == "[]")) return Json::array();
    // An object or list as the export writes it, wherever a key takes one:
    // party.1.dvs={"attack":15}, party.3={"species":"PIKACHU","level":5}.
    if (IsJsonText(text) && !kTextKeys.count(leaf)) {
        try {
            return ParseJson(text, key);
        } catch (const NotJson& notJson) {
            // A shell takes the quotes of {"attack":15} typed without quotes around it.
            const std::string quoting = text.find('"') == std::string::npos ? "; put KEY=VALUE in single quotes for the shell" : "";
            throw BadInput{key, text, "an object or list in JSON (" + notJson.why + ")" + quoting};
        }
    }
    // A move slot: a move's name, or none (null, as a document gives it).
    if (path.size() >= 2 && path[path.size() - 2] == Leaf(MemberField::Moves))
        return text.empty() || text == "none" || text == "null" ? Json(nullptr) : Json(text);
    if (kTextKeys.count(leaf) || kSetKeys.count(leaf)) return text;
    if (leaf == Leaf(TrainerField::TextSpeed)) return Scalar(text);
    if (kFlagKeys.count(leaf) && (text == "true" || text == "false")) return text == "true";
    if (kTextListKeys.count(leaf)) {
        Json list = Json::array();
        if (!text.empty())
            for (const std::string& entry : Split(text, ',')) list.push_back(entry);
        return list;
    }
    return Scalar(text);
}

// Whether typed names the same place as refused up to the shorter of them,
// a "*" typed standing for any slot.
bool SamePlace(const std::vector<std::string>& typed, const std::vector<std::string>& refused) {
    for (size_t i = 0; i < std::min(typed.size(), refused.size()); ++i)
        if (typed[i] != refused[i] && typed[i] != "*") return false;
    return true;
}

}  // namespace

Json EditsOfAssignments(const std::vector<std::string>& assignments) {
    Json edits = Json::object();
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0)
            throw UsageError{"\"" + assignment + "\" is no KEY=VALUE (e.g. trainer.money=999999)"};
        const std::string key = assignment.substr(0, equals), text = assignment.substr(equals + 1);
        std::vector<std::string> path = Split(key, '.');
        // Item names may hold dots (S.S.TICKET): all after the list's name is the item.
        const bool itemList = path[0] == Leaf(DocumentKey::Bag) || path[0] == Leaf(DocumentKey::PcItems);
        if (itemList && path.size() > 1) path = {path[0], key.substr(path[0].size() + 1)};
        if (path[0] == Leaf(DocumentKey::Boxes) && path.size() > 1 && (IsWholeNumber(path[1]) || path[1] == "*"))
            path.insert(path.begin() + 1, Leaf(DocumentKey::BoxList));
        Json* at = &edits;
        for (const std::string& step : path) {
            if (!at->is_object()) *at = Json::object();
            at = &(*at)[step];
        }
        *at = ValueFor(path, key, text);
    }
    return edits;
}

BadInput AsTyped(const BadInput& refused, const std::vector<std::string>& assignments, Stars stars) {
    const std::vector<std::string> refusedParts = Split(refused.key, '.');
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        const std::string key = assignment.substr(0, equals), value = assignment.substr(equals + 1);
        std::vector<std::string> typed = Split(key, '.');
        if (!SamePlace(typed, refusedParts)) continue;
        // A refusal within an object or list typed whole names the part it
        // refuses, and one of the whole its own value.
        if (typed.size() < refusedParts.size() && IsJsonText(value)) continue;
        std::string shown;
        for (size_t i = 0; i < typed.size(); ++i) {
            const bool named = typed[i] == "*" && stars == Stars::Named && i < refusedParts.size();
            shown += (i ? "." : "") + (named ? refusedParts[i] : typed[i]);
        }
        return {shown, IsJsonText(value) ? refused.value : value, refused.allowed};
    }
    return refused;
}

std::optional<BadInput> AsTyped(const save::Refusal& refused, const std::vector<std::string>& assignments) {
    const BadInput typed = AsTyped(BadInput{refused.field, refused.value, AllowedText(refused)}, assignments);
    if (typed.key == refused.field && typed.value == refused.value) return std::nullopt;
    return typed;
}

void RefusedAsTyped(const SaveFile& save, const std::vector<std::string>& assignments, const std::function<void()>& edit) {
    try {
        edit();
    } catch (const UnknownKey& unknown) {
        BadInput typed = AsTyped(unknown, assignments, Stars::Kept);
        typed.allowed = "a known key (nearest: " + NearestKey(typed.key, KnownParts(unknown), KeysOf(save)) + ")";
        throw typed;
    } catch (const BadInput& refused) {
        throw AsTyped(refused, assignments);
    } catch (const save::Refusal& refused) {
        if (const auto typed = AsTyped(refused, assignments)) throw *typed;
        throw;
    }
}

}  // namespace cli
