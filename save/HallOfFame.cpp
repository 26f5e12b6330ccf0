/*
 * Reads and writes the Hall of Fame teams between a save image and a HallOfFame value, and clears
 * them. Each entry is a species byte, a level byte, a name slot and the layout's unused bytes,
 * placed by team and entry index. ReadHallOfFame and WriteHallOfFame walk every slot of every
 * team, not only the counted ones, so all those bytes come back as they were read. Shown picks
 * what the game lists.
 */
#include "save/HallOfFame.h"

#include <algorithm>

#include "save/NameSlotBytes.h"

namespace save {

namespace {

// Team 1, entry 2 sits at the Hall of Fame's offset plus one team's size plus two entries' sizes.
size_t EntryAt(size_t team, size_t entry) {
    return kHallOfFameOffset + kHallOfFameTeamSize * team + kHallOfFameEntrySize * entry;
}

}  // namespace

// Only the first count teams, capped at the teams held; each team keeps its first entry, then
// entries until a kListEnd species.
std::vector<std::vector<HallOfFameEntry>> HallOfFame::Shown() const {
    std::vector<std::vector<HallOfFameEntry>> shown;
    for (size_t t = 0; t < std::min<size_t>(count, teams.size()); ++t) {
        std::vector<HallOfFameEntry> team{teams[t][0]};
        for (size_t e = 1; e < teams[t].size() && teams[t][e].species != kListEnd; ++e) team.push_back(teams[t][e]);
        shown.push_back(team);
    }
    return shown;
}

HallOfFame ReadHallOfFame(std::span<const uint8_t> image, const SaveLayout& layout) {
    HallOfFame h;
    h.count = image[layout.hallOfFameCount];
    for (size_t t = 0; t < h.teams.size(); ++t)
        for (size_t e = 0; e < h.teams[t].size(); ++e) {
            const uint8_t* b = &image[EntryAt(t, e)];
            HallOfFameEntry& entry = h.teams[t][e];
            entry.species = b[0];
            entry.level = b[1];
            entry.nickname = ReadNameSlot(b + 2, layout.nameSlot);
            // The bytes past the name are kept as read, so a write puts them back.
            std::copy_n(b + 2 + layout.nameSlot, layout.HallOfFameUnused(), entry.unused.begin());
        }
    return h;
}

void WriteHallOfFame(std::span<uint8_t> image, const SaveLayout& layout, const HallOfFame& h) {
    image[layout.hallOfFameCount] = h.count;
    for (size_t t = 0; t < h.teams.size(); ++t)
        for (size_t e = 0; e < h.teams[t].size(); ++e) {
            uint8_t* b = &image[EntryAt(t, e)];
            const HallOfFameEntry& entry = h.teams[t][e];
            b[0] = entry.species;
            b[1] = entry.level;
            WriteNameSlot(b + 2, layout.nameSlot, entry.nickname);
            std::copy_n(entry.unused.begin(), layout.HallOfFameUnused(), b + 2 + layout.nameSlot);
        }
}

// Returns whether bytes changed: a count of zero with every team byte zero writes nothing and
// returns false.
bool ClearHallOfFame(std::span<uint8_t> image, const SaveLayout& layout) {
    const auto teams = image.subspan(kHallOfFameOffset, kHallOfFameTeams * kHallOfFameTeamSize);
    const bool clear = image[layout.hallOfFameCount] == 0 && std::all_of(teams.begin(), teams.end(), [](uint8_t b) { return b == 0; });
    if (clear) return false;
    image[layout.hallOfFameCount] = 0;
    std::fill(teams.begin(), teams.end(), 0);
    return true;
}

}  // namespace save
