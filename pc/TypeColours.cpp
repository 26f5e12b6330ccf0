#include "pc/TypeColours.h"

#include <algorithm>
#include <iterator>

#include "save/NameLookup.h"

namespace pc {

namespace {

struct TypeColour {
    uint8_t code;
    QRgb colour;
};

constexpr TypeColour kColours[] = {
    {0x00, 0xa8a878},  // NORMAL
    {0x01, 0xc03028},  // FIGHTING
    {0x02, 0xa890f0},  // FLYING
    {0x03, 0xa040a0},  // POISON
    {0x04, 0xe0c068},  // GROUND
    {0x05, 0xb8a038},  // ROCK
    {0x06, 0x98a8d0},  // BIRD
    {0x07, 0xa8b820},  // BUG
    {0x08, 0x705898},  // GHOST
    {0x14, 0xf08030},  // FIRE
    {0x15, 0x6890f0},  // WATER
    {0x16, 0x78c850},  // GRASS
    {0x17, 0xf8d030},  // ELECTRIC
    {0x18, 0xf85888},  // PSYCHIC
    {0x19, 0x98d8d8},  // ICE
    {0x1A, 0x7038f8},  // DRAGON
};

}  // namespace

QColor ColourOfType(uint8_t typeCode) {
    const auto found = std::find_if(std::begin(kColours), std::end(kColours),
                                    [&](const TypeColour& c) { return c.code == typeCode; });
    return QColor::fromRgb(found != std::end(kColours) ? found->colour : kColours[0].colour);
}

QString TypeText(uint8_t typeCode, game::Language language) {
    // The game prints a code that is no type as NORMAL, the first colour's;
    // the Japanese games pad their shorter names with a wide space, which a
    // window's text does without.
    const auto name = save::TypeName(typeCode, language);
    return QString::fromStdString(name ? *name : *save::TypeName(kColours[0].code, language)).trimmed();
}

}  // namespace pc
