/*
 * Turns the save code's refusals and overruled values into one line each for the terminal.
 * AllowedText words what a refused field takes for each Reason, NameAllowedText rewords the two
 * letter reasons for the save's language, and the line builders put key, value and that wording
 * after the program's prefix. Each finished line goes through Printable, with given keys and text
 * values first cut by Quoted.
 */
#include "cli/RefusalText.h"

#include <cstdio>

#include "cli/FileDescription.h"
#include "cli/LanguageWords.h"
#include "cli/LetterShown.h"
#include "game/TypeNames.h"
#include "save/DocumentKeys.h"
#include "save/NameLookup.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

// Both ends are inclusive in the wording: least 1 and most 100 give "1 to 100".
std::string Range(const save::Refusal& r) { return std::to_string(r.least) + " to " + std::to_string(r.most); }

// Every type by the name the games print.
std::string TypeList() {
    std::string list;
    // Names are joined in kTypeNames order, with a comma and space before every one but the first.
    for (const game::TypeName& t : game::kTypeNames) list += (list.empty() ? "" : ", ") + std::string(t.name);
    return list;
}

// Two types packed as an overruled value holds them: "WATER,FLYING".
std::string TypesText(uint32_t packed, game::Language language) {
    const auto name = [&](uint8_t type) { return save::TypeName(type, language).value_or("0x" + std::to_string(type)); };
    // Bits 8 to 15 are the first type and bits 0 to 7 the second: packed 0x1502 names type 0x15,
    // then type 0x02.
    return name(uint8_t(packed >> 8)) + "," + name(uint8_t(packed));
}

// A name of the refused letter's: what every name may hold, and what the
// games of the save's language lack.
std::string LettersAllowed(const save::Refusal& r, const std::string& lacking) {
    // Both name reasons share this wording; lacking is the clause saying why the letter was
    // refused.
    return Range(r) + " characters of the games' characters (" + lacking + "), or a code as <0xNN>";
}

}  // namespace

std::string Printable(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    char code[8];
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = uint8_t(text[i]);
        // Only the two-byte UTF-8 form of U+0080 to U+009F counts: lead 0xC2 followed by a byte
        // 0x80 to 0x9F; a lone 0xC2 at the end is copied as is.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && uint8_t(text[i + 1]) >= 0x80 && uint8_t(text[i + 1]) <= 0x9F;
        // C0 controls and DEL become \x escapes: ESC, byte 0x1B, is shown as \x1b.
        if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            shown += code;
        } else if (c1) {
            // A control character of UTF-8's own (U+0080 to U+009F): 0x9B starts a sequence as ESC [ does.
            std::snprintf(code, sizeof code, "\\u%04x", uint8_t(text[++i]));
            shown += code;
        } else {
            shown += char(byte);
        }
    }
    return shown;
}

std::string Quoted(const std::string& given, size_t longest) {
    // Text no longer than longest bytes comes back unchanged, with no length added.
    if (given.size() <= longest) return given;
    size_t cut = longest;
    // Not within a character of several bytes.
    while (cut > 0 && (uint8_t(given[cut]) & 0xC0) == 0x80) --cut;
    // With longest 60 and a 200-byte value, up to 60 bytes are kept, then "... (", SizeText of 200
    // and ")".
    return given.substr(0, cut) + "... (" + SizeText(given.size()) + ")";
}

std::string AllowedText(const save::Refusal& r) {
    using save::Reason;
    // Each Reason has its own phrase; the empty return after the switch is reached only by a value
    // outside the enumerators.
    switch (r.reason) {
        case Reason::OutOfRange: return Range(r);
        case Reason::NoSuchSpecies: return "a species of the games (quorvane-save list species)";
        case Reason::NoSuchItem: return "an item of the games (quorvane-save list items)";
        case Reason::NoSuchMove: return "a move of the games, or none (quorvane-save list moves)";
        case Reason::NoSuchType: return "a type of the games: " + TypeList();
        case Reason::NameLength: return Range(r) + " characters";
        case Reason::NameCharacter: return LettersAllowed(r, "their names hold no " + LetterShown(r.letter));
        case Reason::LetterOfLanguageUnsaid:
            return LettersAllowed(r, "the games of the languages this save may be of write " + LetterShown(r.letter) +
                                         " in different bytes: --language says which");
        case Reason::NotDecimalDigits: return Range(r) + " as decimal digits";
        case Reason::DexNumber: return "dex numbers " + Range(r);
        case Reason::StatusCondition: return "healthy, asleep 1 to 7 turns, PSN, BRN, FRZ or PAR";
        case Reason::PpOfEmptySlot: return "0 for an empty slot";
        case Reason::MovesPacked: return "moves packed from the first slot (no move after an empty one)";
        case Reason::MoveKnownAlready: {
            // The member's key is the field up to its last ".moves.": party.2.moves.3 gives
            // party.2; least is the move slot that already holds the value.
            const std::string member = r.field.substr(0, r.field.rfind(".moves."));
            return "a move " + member + " does not know yet (" + r.value + " is already move " + std::to_string(r.least) +
                   " of " + member + "; the game never teaches a move twice)";
        }
        case Reason::PartyKeepsOneMember: return "a party that keeps one member";
        case Reason::PartyFull: return "a party with room (it holds " + std::to_string(r.most) + ")";
        case Reason::BoxFull: return "a box with room (it holds " + std::to_string(r.most) + ")";
        case Reason::BoxLacksRoom:
            // value is the count of members still to place; the noun is singular only when it is
            // exactly "1".
            return "a box with room for " + r.value + (r.value == "1" ? " more member" : " more members") + " (this one has room for " + std::to_string(r.least) + "; a box holds " +
                   std::to_string(r.most) + ")";
        case Reason::PlaceLacksRoom:
            // Only a field equal to the Day Care key is worded as a Day Care; any other reads as a
            // party.
            return (r.field == save::KeyOf(save::DocumentKey::Daycare) ? "a Day Care" : "a party") + std::string(" with room for ") + r.value +
                   " more members (it has room for " + std::to_string(r.least) + "; it holds " + std::to_string(r.most) + ")";
        case Reason::DaycareFull: return "an empty Day Care (it keeps one Pokemon)";
        case Reason::DaycareRefusesHm:
            return "a member that knows no HM move (CUT, FLY, SURF, STRENGTH or FLASH) in the Day Care, as the game "
                   "refuses it; give --with-hm to put it there anyway";
        case Reason::SlotEmpty: return "a slot that holds a member";
        case Reason::SlotBeyondList: {
            // A list's slots have no gaps: the slot after the last member is the last one there is.
            const std::string list = r.field.substr(0, r.field.rfind('.') + 1);
            return r.least == r.most ? list + std::to_string(r.most) + ", the slot after the last member"
                                     : list + std::to_string(r.least) + " to " + list + std::to_string(r.most);
        }
        case Reason::BoxNumber: return "boxes " + Range(r);
        case Reason::CurrentBoxBroken: return "boxes " + Range(r) + " (the game's own box number is none of them)";
        case Reason::FileTooShort:
            return "a save long enough to hold it, 32 KiB as the games write it (this one is " + SizeText(std::stoull(r.value)) +
                   " and ends before it)";
        case Reason::YellowOnly: return "a save of Pokemon Yellow";
        case Reason::ListTooLong: return "at most " + std::to_string(r.most) + " item slots (" + r.value + " given)";
    }
    return {};
}

std::string NameAllowedText(const save::Refusal& r, const save::SaveLanguage& language) {
    // For a language left unsaid, the wording names the languages language.Alike() gives and the
    // --language codes for them.
    if (r.reason == save::Reason::LetterOfLanguageUnsaid)
        return LettersAllowed(r, "the save's names do not tell whether it is of the " + LanguagesSaid(language.Alike()) +
                                     " games, which write " + LetterShown(r.letter) + " in different bytes: --language " +
                                     CodesSaid(language.Alike()) + " says which");
    // Only the two letter reasons are worded by language; every other reason reads as AllowedText
    // gives it.
    if (r.reason != save::Reason::NameCharacter) return AllowedText(r);
    const std::string name = LanguageName(language.language);
    // A guessed language adds how to set it; a known one adds nothing.
    const std::string guessed = language.Guessed() ? "; " + name + " was guessed from the save's names: --language sets it" : "";
    return LettersAllowed(r, "the " + name + " games' names hold no " + LetterShown(r.letter) + guessed);
}

std::string RefusalLine(const BadInput& refused) {
    // Key and value are cut by Quoted before Printable escapes the whole line, so the 60-byte
    // limit counts raw bytes.
    return Printable("quorvane-save: " + Quoted(refused.key) + "=" + Quoted(refused.value) + " refused: allowed " + refused.allowed);
}

std::string NotTakenLine(const save::Overruled& o, game::Language language) {
    using Rule = save::Overruled::Rule;
    // taken and basis are plain numbers whose sense depends on the rule: a level, a stat or max
    // HP, or a species or move number.
    const std::string taken = std::to_string(o.taken), basis = std::to_string(o.basis);
    std::string why;
    switch (o.rule) {
        case Rule::LevelDecides:
            why = "it is not level " + basis + "'s experience, and the level given with it decides; took " + taken +
                  ", the least of level " + basis + " (to set the experience, leave the level out)";
            break;
        case Rule::StatFormula:
            why = "the game computes " + taken + " from the species, level " + basis + ", DVs and stat experience; took " + taken;
            break;
        case Rule::HpFollowsMaxHp:
            why = "the HP moves with the max HP, which the game computes as " + basis + "; took " + taken;
            break;
        case Rule::HpWithinMaxHp: why = "more than the max HP, " + basis + "; took " + taken; break;
        case Rule::SpeciesDecidesTypes:
            // Types are packed pairs, so this rule names them and builds its own line rather than
            // the numeric one below.
            return Printable("quorvane-save: " + Quoted(o.field) + "=" + TypesText(o.given, language) + " not taken: they are not " +
                           save::SpeciesName(uint8_t(o.basis), language).value_or("the species") +
                           "'s, and the species given with them decides; took " + TypesText(o.taken, language) +
                           " (to set other types, leave the species out)");
        case Rule::PpWithinMove:
            // basis is the move's number here, named in the save's language or worded as "the
            // move" when it has no name.
            why = "more than " + save::MoveName(uint8_t(o.basis), language).value_or("the move") + " holds with its PP Ups; took " + taken;
            break;
    }
    return Printable("quorvane-save: " + Quoted(o.field) + "=" + std::to_string(o.given) + " not taken: " + why);
}

std::string StatsNotKeptLine(const std::string& key, const std::string& given) {
    return Printable("quorvane-save: " + Quoted(key) + "=" + Quoted(given) +
                   " not taken: a box or the Day Care keeps no stats (the game computes them as the member joins the party)");
}

// An empty value is left off as well, leaving the key and the allowed text.
std::string RefusalLine(const save::Refusal& r) {
    // A file too short, a list too long or full, a slot past the list or an
    // empty slot refuses the place, not a value.
    const bool valueShown = !r.value.empty() && r.reason != save::Reason::FileTooShort && r.reason != save::Reason::BoxLacksRoom &&
                            r.reason != save::Reason::PlaceLacksRoom &&
                            r.reason != save::Reason::SlotBeyondList && r.reason != save::Reason::ListTooLong;
    return Printable("quorvane-save: " + Quoted(r.field) + (valueShown ? "=" + Quoted(r.value) : "") + " refused: allowed " +
                   AllowedText(r));
}

}  // namespace cli
