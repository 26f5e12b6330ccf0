#include "cli/KeyValueEdits.h"

#include <algorithm>
#include <set>

#include "cli/RefusalText.h"
#include "cli/UsageError.h"

namespace cli {

namespace {

// Keys whose values are text even when they look like numbers.
const std::set<std::string> kTextKeys = {"name",    "rival", "nickname", "ot_name",        "species",
                                         "move",    "sound", "battle_style", "battle_animation"};
// Keys whose values are comma-separated lists, of text or of dex numbers.
const std::set<std::string> kTextListKeys = {"badges", "status"};
const std::set<std::string> kNumberListKeys = {"owned", "seen"};
const std::set<std::string> kFlagKeys = {"maxed", "formatted"};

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
    return digits > 0 && digits <= 18 && std::all_of(text.end() - long(digits), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Json Scalar(const std::string& text) { return IsWholeNumber(text) ? Json(std::stoll(text)) : Json(text); }

// Whether the path names a whole member: party.N, boxes.list.B.S or daycare.
bool IsSlot(const std::vector<std::string>& path) {
    return (path.size() == 2 && path[0] == "party") || (path.size() == 4 && path[0] == "boxes") ||
           (path.size() == 1 && path[0] == "daycare");
}

Json ValueFor(const std::vector<std::string>& path, const std::string& text) {
    const std::string& leaf = path.back();
    if (IsSlot(path) && (text.empty() || text == "null")) return nullptr;
    if (path[0] == "hall_of_fame" && (text.empty() || text == "[]")) return Json::array();
    // A move slot: a move's name, or none.
    if (path.size() >= 2 && path[path.size() - 2] == "moves") return text.empty() || text == "none" ? Json(nullptr) : Json(text);
    if (kTextKeys.count(leaf)) return text;
    if (leaf == "text_speed") return Scalar(text);
    if (kFlagKeys.count(leaf) && (text == "true" || text == "false")) return text == "true";
    if (kTextListKeys.count(leaf) || kNumberListKeys.count(leaf)) {
        Json list = Json::array();
        if (!text.empty())
            for (const std::string& entry : Split(text, ',')) list.push_back(kNumberListKeys.count(leaf) ? Scalar(entry) : Json(entry));
        return list;
    }
    return Scalar(text);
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
        if ((path[0] == "bag" || path[0] == "pc_items") && path.size() > 1) path = {path[0], key.substr(path[0].size() + 1)};
        if (path[0] == "boxes" && path.size() > 1 && IsWholeNumber(path[1])) path.insert(path.begin() + 1, "list");
        Json* at = &edits;
        for (const std::string& step : path) {
            if (!at->is_object()) *at = Json::object();
            at = &(*at)[step];
        }
        *at = ValueFor(path, text);
    }
    return edits;
}

BadInput AsTyped(const BadInput& refused, const std::vector<std::string>& assignments) {
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        const std::string key = assignment.substr(0, equals);
        if (key == refused.key || key.rfind(refused.key + ".", 0) == 0) return {key, assignment.substr(equals + 1), refused.allowed};
    }
    return refused;
}

std::optional<BadInput> AsTyped(const save::Refusal& refused, const std::vector<std::string>& assignments) {
    const BadInput typed = AsTyped(BadInput{refused.field, refused.value, AllowedText(refused)}, assignments);
    if (typed.key == refused.field && typed.value == refused.value) return std::nullopt;
    return typed;
}

}  // namespace cli
