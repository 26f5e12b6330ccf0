#include "cli/NearestKey.h"

#include <algorithm>
#include <utility>

#include "cli/SaveFile.h"
#include "json/MemberJson.h"
#include "save/DocumentKeys.h"
#include "save/MemberFields.h"
#include "save/NameLookup.h"

namespace cli {

using savejson::Child;
using savejson::MemberJson;

namespace {

// The letter that stands for the slots of a list, by the list's key.
std::string SlotLetter(const std::string& key) {
    if (key == save::KeyOf(save::DocumentKey::Party)) return "N";
    if (key.ends_with("." + save::FieldKey(save::MemberField::Moves))) return "K";
    return {};
}

void Walk(const Json& node, const std::string& key, std::vector<std::string>& keys) {
    if (!key.empty()) keys.push_back(key);
    if (node.is_object()) {
        for (const auto& [name, child] : node.items()) {
            // `set` names a box's slots as boxes.B.S, apply's list left out.
            if (key == save::KeyOf(save::DocumentKey::Boxes) && name == save::LeafOf(save::DocumentKey::BoxList)) {
                keys.push_back("boxes.B");
                Walk(child[0][0], "boxes.B.S", keys);
            } else {
                Walk(child, Child(key, name), keys);
            }
        }
    } else if (node.is_array() && !node.empty() && !SlotLetter(key).empty()) {
        Walk(node[0], key + "." + SlotLetter(key), keys);
    }
}

std::vector<std::string> Parts(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t dot; (dot = key.find('.', start)) != std::string::npos; start = dot + 1) parts.push_back(key.substr(start, dot - start));
    parts.push_back(key.substr(start));
    return parts;
}

// A slot as typed: its number, or "*" for every one.
bool IsSlotTyped(const std::string& text) {
    return text == "*" || (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Upper case, without the marks NameDistance leaves out, for finding one part within another.
std::string Folded(const std::string& part) {
    std::string folded;
    for (char c : part)
        if (c != '_' && c != '.' && c != '-' && c != ' ') folded += char(std::toupper(uint8_t(c)));
    return folded;
}

bool IsSlotLetter(const std::string& part) { return part == "N" || part == "B" || part == "S" || part == "K"; }

// key with each slot letter that stands where typed has a number shown as that number.
std::string AsTyped(const std::string& key, const std::vector<std::string>& typed) {
    std::vector<std::string> parts = Parts(key);
    std::string shown;
    for (size_t i = 0; i < parts.size(); ++i) {
        shown += (i ? "." : "") + (IsSlotLetter(parts[i]) && i < typed.size() && IsSlotTyped(typed[i]) ? typed[i] : parts[i]);
    }
    return shown;
}

}  // namespace

size_t KnownParts(const UnknownKey& unknown) { return Parts(unknown.key).size() - 1; }

std::vector<std::string> KeysOf(const SaveFile& save) {
    Json document = SaveJson(save);
    // A member's keys alone count, whatever its values are named in.
    const auto member = [](save::MemberPlace place) { return MemberJson(save::Member{}, place, game::Language::English); };
    const auto key = [](save::DocumentKey k) { return std::string(save::LeafOf(k)); };
    using K = save::DocumentKey;
    document[key(K::Party)] = Json::array({member(save::MemberPlace::Party)});
    document[key(K::Boxes)][key(K::BoxList)] = Json::array({Json::array({member(save::MemberPlace::Box)})});
    document[key(K::Daycare)] = member(save::MemberPlace::Daycare);
    std::vector<std::string> keys;
    Walk(document, "", keys);
    return keys;
}

std::string NearestKey(const std::string& typed, size_t known, const std::vector<std::string>& keys) {
    const std::vector<std::string> typedParts = Parts(typed);
    const std::string& typedLast = typedParts.back();
    const std::string a = Folded(typedLast);
    auto lastDistance = [&](const std::string& last) {
        // A slot's letter stands for numbers, and for nothing else typed.
        if (IsSlotLetter(last)) return IsSlotTyped(typedLast) ? 0 : SIZE_MAX;
        // The same part first, then one that holds the other, then by the edits between them.
        const std::string b = Folded(last);
        if (a == b) return size_t(0);
        // Shorter parts are held by too many; a part typed far longer than
        // any key's holds them by chance.
        constexpr size_t kShortest = 3, kLongest = 64;
        if (a.size() >= kShortest && a.size() <= kLongest && b.size() >= kShortest &&
            (a.find(b) != std::string::npos || b.find(a) != std::string::npos))
            return size_t(1);
        return 1 + save::NameDistance(typedLast, last);
    };
    std::string nearest;
    std::pair<size_t, size_t> best{SIZE_MAX, SIZE_MAX};
    for (const std::string& key : keys) {
        const std::vector<std::string> parts = Parts(key);
        if (parts.size() <= known) continue;
        bool within = true;
        for (size_t i = 0; i < known && within; ++i)
            within = parts[i] == typedParts[i] || (IsSlotLetter(parts[i]) && IsSlotTyped(typedParts[i]));
        if (!within) continue;
        const std::pair<size_t, size_t> distance{lastDistance(parts.back()), save::NameDistance(typed, AsTyped(key, typedParts))};
        if (distance < best) best = distance, nearest = AsTyped(key, typedParts);
    }
    return nearest;
}

}  // namespace cli
