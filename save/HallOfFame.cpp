#include "save/HallOfFame.h"

#include <algorithm>

#include "save/SaveLayout.h"

namespace save {

namespace {

size_t EntryAt(size_t team, size_t entry) {
    return kHallOfFameOffset + kHallOfFameTeamSize * team + kHallOfFameEntrySize * entry;
}

}  // namespace

std::vector<std::vector<HallOfFameEntry>> HallOfFame::Shown() const {
    std::vector<std::vector<HallOfFameEntry>> shown;
    for (size_t t = 0; t < std::min<size_t>(count, teams.size()); ++t) {
        std::vector<HallOfFameEntry> team{teams[t][0]};
        for (size_t e = 1; e < teams[t].size() && teams[t][e].species != kListEnd; ++e) team.push_back(teams[t][e]);
        shown.push_back(team);
    }
    return shown;
}

HallOfFame ReadHallOfFame(std::span<const uint8_t> image) {
    HallOfFame h;
    h.count = image[kHallOfFameCountOffset];
    for (size_t t = 0; t < h.teams.size(); ++t)
        for (size_t e = 0; e < h.teams[t].size(); ++e) {
            const uint8_t* b = &image[EntryAt(t, e)];
            HallOfFameEntry& entry = h.teams[t][e];
            entry.species = b[0];
            entry.level = b[1];
            std::copy_n(b + 2, kNameSlotSize, entry.nickname.begin());
            std::copy_n(b + 2 + kNameSlotSize, entry.unused.size(), entry.unused.begin());
        }
    return h;
}

void WriteHallOfFame(std::span<uint8_t> image, const HallOfFame& h) {
    image[kHallOfFameCountOffset] = h.count;
    for (size_t t = 0; t < h.teams.size(); ++t)
        for (size_t e = 0; e < h.teams[t].size(); ++e) {
            uint8_t* b = &image[EntryAt(t, e)];
            const HallOfFameEntry& entry = h.teams[t][e];
            b[0] = entry.species;
            b[1] = entry.level;
            std::copy(entry.nickname.begin(), entry.nickname.end(), b + 2);
            std::copy(entry.unused.begin(), entry.unused.end(), b + 2 + kNameSlotSize);
        }
}

}  // namespace save
