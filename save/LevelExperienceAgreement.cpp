#include "save/LevelExperienceAgreement.h"

#include <algorithm>
#include <string>

#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/TextToNumber.h"

namespace save {

namespace {

// The experience the commit accepts; level 1 thus starts at 1, not 0.
constexpr uint32_t kLeastExperience = 1;
constexpr uint32_t kMostExperience = 16777215;

bool IsExperience(uint32_t value) { return value >= kLeastExperience && value <= kMostExperience; }
bool IsLevel(uint32_t value) { return value >= 1 && value <= kMaxLevel; }

}  // namespace

MemberEntries AgreeLevelAndExperience(const MemberEntries& entered, const MemberEntries& shown) {
    MemberEntries agreed = entered;
    const bool levelTyped = entered.level != shown.level;
    const bool experienceTyped = entered.experience != shown.experience;
    if (!entered.dex || (levelTyped && experienceTyped)) return agreed;
    const game::GrowthRate rate = game::kSpecies[*entered.dex - 1].growth;

    if (experienceTyped) {
        const uint32_t experience = TextToNumber(entered.experience);
        if (IsExperience(experience)) agreed.level = std::to_string(LevelOfExperience(rate, experience));
        return agreed;
    }
    if (!levelTyped && entered.dex == shown.dex) return agreed;

    const uint32_t level = TextToNumber(entered.level);
    const uint32_t experience = TextToNumber(entered.experience);
    if (!IsLevel(level)) return agreed;
    if (IsExperience(experience) && LevelOfExperience(rate, experience) == level) return agreed;
    agreed.experience = std::to_string(std::max(LeastExperienceOfLevel(rate, uint8_t(level)), kLeastExperience));
    return agreed;
}

}  // namespace save
