#pragma once
#include <QColor>
#include <QString>
#include <cstdint>

#include "game/Language.h"

// The colour a slot is drawn in for a type: our own choice, one for each
// type the games know, so that a member shows its types without artwork.
namespace pc {

QColor ColourOfType(uint8_t typeCode);
// The type's name as the games of language print it; codes that are no type
// print as NORMAL does.
QString TypeText(uint8_t typeCode, game::Language language);

}  // namespace pc
