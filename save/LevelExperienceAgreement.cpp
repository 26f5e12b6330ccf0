/*
 * Reconciles a member's entered level and experience: depending on which one the user changed, the
 * other is derived from the species' growth rate. AgreeLevelAndExperience converts the form's text
 * to numbers, applies Agree, and writes back only the values that changed.
 */
#include "save/LevelExperienceAgreement.h"

#include <algorithm>
#include <string>

#include "game/SpeciesTable.h"
#include "save/ExperienceCurve.h"
#include "save/TextToNumber.h"

namespace save {

LevelAndExperience Agree(game::GrowthRate rate, LevelAndExperience now, const AgreementOf& edit) {
    LevelAndExperience agreed = now;
    const bool experienceInRange = now.experience >= edit.leastExperience && now.experience <= edit.mostExperience;
    // When only experience changed, the level follows it, provided the experience lies within the
    // edit's bounds.
    if (edit.experienceGiven && !edit.levelGiven) {
        if (experienceInRange) agreed.level = LevelOfExperience(rate, now.experience);
        return agreed;
    }
    if (edit.experienceGiven && !edit.levelDecides) return agreed;
    if (!(edit.levelGiven || edit.otherSpecies)) return agreed;
    if (now.level < 1 || now.level > kMostLevel) return agreed;
    // A level that already matches its experience keeps both values, so a consistent edit is not
    // reset.
    if (experienceInRange && LevelOfExperience(rate, now.experience) == now.level) return agreed;
    // Otherwise experience drops to the level's least, raised to the edit's floor: level 5 on a
    // rate whose level 5 starts at 125 gives 125.
    agreed.experience = std::max(LeastExperienceOfLevel(rate, uint8_t(now.level)), edit.leastExperience);
    return agreed;
}

MemberEntries AgreeLevelAndExperience(const MemberEntries& entered, const MemberEntries& shown) {
    MemberEntries agreed = entered;
    if (!entered.dex) return agreed;
    const AgreementOf edit{entered.level != shown.level, entered.experience != shown.experience,
                           entered.dex != shown.dex, kWindowLeastExperience, kWindowMostExperience};
    const LevelAndExperience now{TextToNumber(entered.level), TextToNumber(entered.experience)};
    const LevelAndExperience after = Agree(game::kSpecies[*entered.dex - 1].growth, now, edit);
    if (after.level != now.level) agreed.level = std::to_string(after.level);
    if (after.experience != now.experience) agreed.experience = std::to_string(after.experience);
    return agreed;
}

}  // namespace save
