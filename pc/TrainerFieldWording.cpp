#include "pc/TrainerFieldWording.h"

#include "pc/WordingContext.h"

namespace pc {

QString TrainerFieldText(save::TrainerField field) {
    using F = save::TrainerField;
    switch (field) {
        case F::Name: return Words::tr("name");
        case F::Id: return Words::tr("ID");
        case F::Money: return Words::tr("money");
        case F::Coins: return Words::tr("coins");
        case F::Badges: return Words::tr("badges");
        case F::Rival: return Words::tr("rival's name");
        case F::Options: return Words::tr("options");
        case F::TextSpeed: return Words::tr("text speed");
        case F::BattleAnimation: return Words::tr("battle animation");
        case F::BattleStyle: return Words::tr("battle style");
        case F::Sound: return Words::tr("sound");
        case F::PlayTime: return Words::tr("play time");
        case F::Hours: return Words::tr("hours");
        case F::Minutes: return Words::tr("minutes");
        case F::Seconds: return Words::tr("seconds");
        case F::Frames: return Words::tr("frames");
        case F::ClockMaxed: return Words::tr("clock stopped");
    }
    return {};
}

}  // namespace pc
