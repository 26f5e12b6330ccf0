/*
 * Turns a save finding into two phrases: WhatText says what is wrong, and GameDoesText says what
 * the game does about it. Both switch on the finding's kind. Each kind keeps its numbers in
 * `values` in a fixed order, such as the stored then the computed checksum, or a count then a
 * capacity. The document supplies the layout's counts and the game language in which type and move
 * names are printed. The helpers above print numbers as decimal or as fixed-width uppercase hex, a
 * pair of types, or a list of letters.
 */
#include "cli/FindingText.h"

#include <algorithm>

#include "cli/LanguageWords.h"
#include "save/DocumentFindings.h"
#include "save/ExperienceCurve.h"
#include "save/NameLookup.h"
#include "save/NameText.h"

namespace cli {

namespace {

std::string Number(uint32_t n) { return std::to_string(n); }

// Writes exactly `digits` hex digits, most significant first, taking each 4-bit group by shifting.
// Hex(0x1F3) with 2 digits gives "0xF3", dropping the higher digits. Hex(0x1F3, 4) gives "0x01F3".
std::string Hex(uint32_t n, int digits = 2) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string text = "0x";
    for (int d = digits - 1; d >= 0; --d) text += kDigits[(n >> (4 * d)) & 0xF];
    return text;
}

// Two type codes as the game's status screen names them: one name for a
// single type, else both.
std::string Types(uint32_t type1, uint32_t type2, game::Language language) {
    // A type code with no name in this language falls back to its two-digit hex form, so an
    // unknown type still prints.
    auto name = [&](uint32_t code) { return save::TypeName(uint8_t(code), language).value_or(Hex(code)); };
    // The same code in both slots is printed as one name. Codes 5 and 5 print one name, while 5
    // and 8 print the two names joined by "/".
    return type1 == type2 ? name(type1) : name(type1) + "/" + name(type2);
}

// The letters a LettersNotTyped finding names, as its games print them: "ß and ç".
std::string Letters(const save::LettersNotTypedIn& letters) {
    std::string text;
    // The first letter gets no separator, the last gets " and ", and the others get ", ": three
    // codes print as "a, b and c". Each code is converted on its own with the character set of the
    // finding's language.
    for (size_t k = 0; k < letters.codes.size(); ++k)
        text += (k == 0 ? "" : k + 1 == letters.codes.size() ? " and " : ", ") +
                save::NameText({&letters.codes[k], 1}, game::CharacterSetOf(letters.language));
    return text;
}

}  // namespace

std::string WhatText(const save::Finding& f, const save::SaveDocument& document) {
    using K = save::FindingKind;
    // `v` holds the finding's numbers. Each case below reads only the positions its kind fills.
    const auto& v = f.values;
    const save::SaveLayout& layout = document.Layout();
    const game::Language language = document.GameLanguage().language;
    switch (f.kind) {
        case K::MainChecksum:
        // v[0] is the stored sum and v[1] the computed one, both printed as two hex digits.
        case K::BankChecksum: return "stored " + Hex(v[0]) + " but the data sums to " + Hex(v[1]);
        case K::BoxChecksum: return "stored " + Hex(v[0]) + " but the box sums to " + Hex(v[1]);
        case K::NoEndInPlayerName: return "no end mark in the player's name";
        // The limit comes from the layout rather than from the finding, so the text follows
        // whichever name length the save's layout has.
        case K::NoEndInName: return "no end mark after 1 to " + Number(layout.NameLength()) + " characters";
        // The raw value is shown as six hex digits for money and four for coins, so a nibble above
        // 9 shows up as a letter, as in 0x0012A5.
        case K::MoneyNotDecimal: return "not decimal digits (" + Hex(v[0], 6) + ")";
        case K::CoinsNotDecimal: return "not decimal digits (" + Hex(v[0], 4) + ")";
        case K::PlayTimeBeyond59: return "minutes, seconds or frames above 59";
        case K::ListOverCapacity: return Number(v[0]) + " entries, more than the " + Number(v[1]) + " it holds";
        case K::NoEndAfterItems: return "no end mark after the last entry";
        case K::NoEndAfterSpecies: return "no end mark after the species list";
        case K::NoSuchItem: return "item " + Hex(v[0]) + " is no item of the games";
        case K::QuantityOutOfRange:
            return "quantity " + Number(v[0]) + " outside " + Number(v[1]) + " to " + Number(v[2]);
        case K::NoSuchSpecies: return "species byte " + Hex(v[0]) + " is no species";
        // v[0] is the stored experience and v[1] is the experience that level kMaxLevel needs.
        case K::ExperienceBeyondLevel100: return "experience " + Number(v[0]) + " above level " + Number(save::kMaxLevel) + "'s " + Number(v[1]);
        case K::LevelNotOfExperience:
            return "level " + Number(v[0]) + " but experience " + Number(v[1]) + " gives level " + Number(v[2]);
        // Only v[1], the least allowed value, is printed. v[0] is not used here.
        case K::StatBelowLeast: return "Defense or Special below " + Number(v[1]);
        case K::StatsNotOfFormula: return "stats are not what the formula gives for level " + Number(v[0]);
        case K::HpAboveMost: return "HP " + Number(v[0]) + " above its maximum " + Number(v[1]);
        case K::MoveAfterEmptySlot: return "a move after an empty slot";
        case K::NoSuchMove: return "move " + Number(v[0]) + " is no move of the games";
        case K::PpAboveMost:
            return "move " + Number(v[0]) + " has " + Number(v[1]) + " PP, more than its " + Number(v[2]);
        case K::MoveKnownTwice:
            // The move is named in the save's language, or printed by its number if it has no name
            // there. v[1] and v[2] are the two slot numbers that hold it.
            return "knows " + save::MoveName(uint8_t(v[0]), language).value_or(Number(v[0])) + " twice, as moves " +
                   Number(v[1]) + " and " + Number(v[2]);
        case K::SpeciesListDiffers: return "the species list says " + Hex(v[0]) + " but the record " + Hex(v[1]);
        // Box numbers count from 0, so the highest allowed is boxCount - 1. With a boxCount of 12,
        // a stored 12 prints "box number 12 above 11".
        case K::CurrentBoxBroken: return "box number " + Number(v[0]) + " above " + Number(layout.boxCount - 1u);
        case K::UnformattedBoxHolds: return "holds members, but the game has never formatted the boxes";
        case K::CurrentBoxSlotFilled: return "its bank slot is not empty while it is the current box";
        case K::NoStarterPikachu: return "no PIKACHU here carries the trainer's OT name and ID";
        case K::ObeysNot:
            return "level " + Number(v[0]) + " with another trainer's OT ID, above the level " + Number(v[1]) +
                   " the badges make it obey to";
        case K::TypesNotOfSpecies:
            return "types " + Types(v[0], v[1], language) + ", not its species' " + Types(v[2], v[3], language);
        case K::LettersNotTyped: {
            // LettersOf reads the letter codes and their language back out of the finding. The
            // braces keep `letters` local to this case.
            const save::LettersNotTypedIn letters = save::LettersOf(f);
            return "holds " + Letters(letters) + ", which the naming screen of the " + LanguageName(letters.language) +
                   " games does not offer";
        }
    }
    // Reached only for a kind the switch does not handle, and gives an empty text.
    return {};
}

std::string GameDoesText(const save::Finding& f, const save::SaveDocument& document) {
    using K = save::FindingKind;
    const game::Language language = document.GameLanguage().language;
    switch (f.kind) {
        case K::MainChecksum: return "the game says \"The file data is destroyed!\" and offers no CONTINUE";
        case K::BankChecksum: return "the game ignores it; software that reads the boxes may take them as damaged";
        case K::BoxChecksum: return "the game ignores it; software that reads the boxes may take the box as damaged";
        case K::NoEndInPlayerName: return "the game sees no save at all (no CONTINUE)";
        case K::NoEndInName: return "the game prints on into the bytes after the name";
        case K::MoneyNotDecimal: return "the game prints wrong digits and miscounts money";
        case K::CoinsNotDecimal: return "the game prints wrong digits and miscounts coins";
        case K::PlayTimeBeyond59: return "the clock counts on to 255 and wraps to 0 before it carries";
        case K::ListOverCapacity: return "the game believes there is room and writes past the list";
        case K::NoEndAfterItems: return "the game lists what follows as items";
        case K::NoEndAfterSpecies: return "the game's menus run on into the records";
        case K::NoSuchItem: return "the game shows garbage";
        case K::QuantityOutOfRange: return "the game never keeps such an entry and prints it wrong";
        case K::NoSuchSpecies: return "the game reads garbage data for it";
        case K::ExperienceBeyondLevel100:
            return "the game computes a level above " + Number(save::kMaxLevel) +
                   " on withdrawal, and freezes for the largest values";
        // values[2] is the level the stored experience gives, the same number WhatText prints
        // after "gives level".
        case K::LevelNotOfExperience: return "the game sets level " + Number(f.values[2]) + " at its next experience gain";
        case K::StatBelowLeast: return "the game can freeze dividing by it in battle";
        case K::StatsNotOfFormula: return "the game keeps them until the next level up, vitamin or evolution";
        case K::HpAboveMost: return "the game keeps the extra HP until it is lost, and shows more HP than the bar holds";
        case K::MoveAfterEmptySlot: return "the game cannot choose it in battle";
        case K::NoSuchMove: return "the game reads garbage for it";
        case K::PpAboveMost: return "the game keeps the extra PP until they are spent or restored";
        case K::MoveKnownTwice: return "the game never teaches a move twice, but battles with both";
        case K::SpeciesListDiffers: return "menus and names follow the list, battles the record";
        case K::CurrentBoxBroken: return "the game corrupts memory at the next box change";
        case K::UnformattedBoxHolds: return "the game wipes it at the player's first box change";
        case K::CurrentBoxSlotFilled: return "the game ignores the slot and overwrites it at the next box change";
        case K::NoStarterPikachu:
            return "the game has no starter PIKACHU: happiness no longer changes (a rename or a new ID without its "
                   "members does this)";
        case K::ObeysNot: return "a traded Pokemon: the game lets it disobey in battle";
        case K::TypesNotOfSpecies: {
            // The species' own types, from values[2] and values[3], as WhatText prints them.
            const std::string species = Types(f.values[2], f.values[3], language);
            std::string key = species;
            // The types key takes a comma-separated list, so "/" becomes ",". For a member at
            // party.2 whose species prints as "A/B", the hint reads "set party.2.types=A,B gives
            // it A/B".
            std::replace(key.begin(), key.end(), '/', ',');
            return "the game battles with the stored types until it evolves (set " + f.where + ".types=" + key +
                   " gives it " + species + ")";
        }
        case K::LettersNotTyped:
            // The wording is singular for one letter code and plural for more.
            return save::LettersOf(f).codes.size() == 1 ? "the game shows and keeps it" : "the game shows and keeps them";
    }
    return {};
}

}  // namespace cli
