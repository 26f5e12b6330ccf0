// The findings and their fixes, and the chores of Quorvane PC's Edit menu:
// heal, find, sort.
#include "EnumNames.h"
#include "WebDocument.h"
#include "save/BoxOrder.h"
#include "save/DocumentFindings.h"
#include "save/FindingFix.h"
#include "save/MemberSearch.h"
#include "save/PlaceKeys.h"
#include "save/SaveFindings.h"

namespace web {

namespace {

// The name the page sees for each way a member matched; any other value gives "".
std::string_view FoundByName(save::FindBy by) {
    switch (by) {
    case save::FindBy::Species: return "species";
    case save::FindBy::Nickname: return "nickname";
    case save::FindBy::Ot: return "ot";
    }
    return "";
}

// The page's names for box orders; any other name gives nullopt, which SortBox answers with
// BadValue.
std::optional<save::BoxOrder> OrderNamed(const std::string& name) {
    if (name == "dex") return save::BoxOrder::Dex;
    if (name == "name") return save::BoxOrder::Name;
    if (name == "level") return save::BoxOrder::Level;
    return std::nullopt;
}

}  // namespace

// Judged on the bytes the write would put on disk, as Quorvane PC judges
// them: the document's own checksums are stale until then.
std::vector<save::Finding> WebDocument::CurrentFindings() const {
    return save::FindingsOf(document_, document_.AsWritten({.stampRefusedChecksum = true}));
}

// Each finding becomes an object. fixable is true only where FixOf offers a fix for it.
std::string WebDocument::Findings() const {
    Json list = Json::array();
    for (const save::Finding& f : CurrentFindings())
        list.push_back({{"key", f.where},
                        {"kind", EnumName(f.kind)},
                        {"values", f.values},
                        {"information", save::IsInformation(f.kind)},
                        {"fixable", document_.FixOf(f).has_value()}});
    return list.dump();
}

std::string WebDocument::Fix(int index) {
    const std::vector<save::Finding> findings = CurrentFindings();
    // The index is checked against findings computed afresh, so it refers to the list as it stands
    // at this call.
    const auto fix = index >= 0 && size_t(index) < findings.size() ? document_.FixOf(findings[size_t(index)]) : std::nullopt;
    if (!fix) return BadValue("index", std::to_string(index), "a finding with a fix").dump();
    // A fix is applied as an edit of its one member, through Change like any other edit.
    return Change([&](save::SaveDocument& d) { return d.EditMember(fix->slot, fix->member); }).dump();
}

std::string WebDocument::Heal(const std::string& what) {
    // Place gives either the key or a ready error answer.
    const auto place = Place(what, "place");
    if (const Json* bad = std::get_if<Json>(&place)) return bad->dump();
    std::vector<save::MemberSlot> healed;
    // The healed slots are collected inside the change, because only the outcome's verdict goes
    // back to Change.
    Json answer = Change([&](save::SaveDocument& d) {
        save::HealOutcome outcome = d.Heal(std::get<save::PlaceKey>(place));
        healed = std::move(outcome.healed);
        return outcome.verdict;
    });
    // healed is always present, as an empty array when nothing was healed.
    answer["healed"] = Json::array();
    for (const save::MemberSlot& slot : healed) answer["healed"].push_back(save::NameOf(slot));
    return answer.dump();
}

std::string WebDocument::Find(const std::string& query) const {
    Json list = Json::array();
    for (const save::MemberFound& found : save::FindMembers(document_, query)) {
        Json matched = Json::array();
        // One entry per field the query matched, so a member found by name and by OT lists both.
        for (const save::FindBy by : found.matched) matched.push_back(FoundByName(by));
        list.push_back({{"place", save::NameOf(found.slot)}, {"matched", matched}});
    }
    return list.dump();
}

std::string WebDocument::SortBox(int box, const std::string& orderName) {
    const std::optional<save::BoxOrder> order = OrderNamed(orderName);
    if (!order) return BadValue("order", orderName, "dex, name, level").dump();
    // The page counts boxes from 1, and the model from 0. The range keeps box - 1 within uint8_t:
    // box 1 becomes 0, and box 0 or 256 is refused.
    if (box < 1 || box > 255) return BadValue("box", std::to_string(box), "a box from 1").dump();
    return Change([&](save::SaveDocument& d) { return d.SortBox(uint8_t(box - 1), *order); }).dump();
}

}  // namespace web
