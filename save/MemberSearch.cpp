/*
 * Searches a save document for a text across the party, every box the layout counts and the Day
 * Care, gathered into one list in that order. The text is resolved to a species once, in the
 * save's language, before the loop. Names are decoded with that language's character set and
 * matched by folded containment. Each member is tested by species, nickname and OT name in that
 * order, and kept when any test matches.
 */
#include "save/MemberSearch.h"

#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveDocument.h"

namespace save {

namespace {

// Every member of the document, where it is, in the order found members are given.
std::vector<std::pair<MemberSlot, Member>> EveryMember(const SaveDocument& document) {
    std::vector<std::pair<MemberSlot, Member>> all;
    const std::vector<Member> party = document.GetParty();
    for (size_t i = 0; i < party.size(); ++i) all.emplace_back(MemberSlot::Party(uint8_t(i)), party[i]);
    for (uint8_t box = 0; box < document.Layout().boxCount; ++box) {
        // A box the document cannot give is taken as empty, so the search goes on past it.
        const std::vector<Member> members = document.GetBox(box).value_or(std::vector<Member>{});
        for (size_t i = 0; i < members.size(); ++i) all.emplace_back(MemberSlot::Box(box, uint8_t(i)), members[i]);
    }
    if (const std::optional<Member> d = document.GetDaycare()) all.emplace_back(MemberSlot::Daycare(), *d);
    return all;
}

}  // namespace

std::vector<MemberFound> FindMembers(const SaveDocument& document, std::string_view text, std::optional<FindBy> by) {
    const game::Language language = document.GameLanguage().language;
    const game::CharacterSet set = game::CharacterSetOf(language);
    // A text that names no species leaves species empty, so no member matches by species.
    const std::optional<uint8_t> species = FindSpecies(text, language).code;
    std::vector<MemberFound> found;
    for (const auto& [slot, m] : EveryMember(document)) {
        MemberFound f{slot, {}};
        // A match is recorded only when no field was asked for, or the asked field is this one.
        auto look = [&](FindBy what, bool matches) {
            if ((!by || *by == what) && matches) f.matched.push_back(what);
        };
        look(FindBy::Species, species && m.record.species == *species);
        look(FindBy::Nickname, NameHolds(NameText(m.nickname, set), text));
        look(FindBy::Ot, NameHolds(NameText(m.otName, set), text));
        if (!f.matched.empty()) found.push_back(std::move(f));
    }
    return found;
}

}  // namespace save
