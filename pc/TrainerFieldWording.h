#pragma once
#include <QString>

#include "save/TrainerFields.h"

// A field of the trainer in the window's words, as a refusal or a finding
// names it: "money", "rival's name".
namespace pc {

QString TrainerFieldText(save::TrainerField field);

}  // namespace pc
