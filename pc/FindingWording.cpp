/*
 * Turns save findings into sentences for the user. WhereText reads a document key and names the
 * place it points to, trying member slots first, then whole lists, trainer keys, bag and PC items,
 * and checksums, and falls back to the key itself. FindingText joins that place with one sentence
 * per finding kind, built from the finding's numeric values as decimal, hex, type, move or letter
 * text. Both word the member by the document's language.
 */
#include "pc/FindingWording.h"

#include "pc/MemberFieldWording.h"
#include "pc/SlotNames.h"
#include "pc/TrainerFieldWording.h"
#include "pc/TypeColours.h"
#include "pc/WordingContext.h"
#include "save/DocumentFindings.h"
#include "save/DocumentKeys.h"
#include "save/ExperienceCurve.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/PlaceKeys.h"

namespace pc {

namespace {

// A member's place and who is there: "Party, slot 2: GYARADOS Leviathan".
QString MemberPlaceText(const save::MemberSlot& slot, const save::SaveDocument& document) {
    const auto member = document.GetMember(slot);
    return member ? Words::tr("%1: %2").arg(PlaceText(slot), WhoText(*member, LanguageOf(document))) : PlaceText(slot);
}

// The part of a member a key names after its slot ("nickname", "ot_name").
QString MemberPartText(const std::string& part) {
    // A part with no known wording is shown as the raw key text.
    return MemberFieldTextAtEndOf(part).value_or(QString::fromStdString(part));
}

}  // namespace

QString WhereText(const std::string& where, const save::SaveDocument& document) {
    const save::SaveLayout& layout = document.Layout();
    const QString key = QString::fromStdString(where);
    const QStringList parts = key.split(QLatin1Char('.'));
    // A key starting with a member slot is named by its place and member, and then by the field
    // that follows, if any.
    if (const auto start = save::SlotAtStartOf(where, layout)) {
        const QString place = MemberPlaceText(start->slot, document);
        if (start->field.empty()) return place;
        return Words::tr("%1, %2").arg(place, MemberPartText(start->field));
    }
    const save::PlaceKeyReading list = save::ReadPlaceKey(where, layout);
    // Only a key for a whole list is named here; a single-slot reading falls through to the checks
    // below.
    if (const auto* named = std::get_if<save::PlaceKey>(&list); named && named->wholeList)
        return named->slot.place == save::MemberPlace::Party ? Words::tr("Party") : Words::tr("Box %1").arg(named->slot.box + 1);
    using K = save::DocumentKey;
    if (where == save::KeyOf(K::CurrentBox)) return Words::tr("The current box");
    if (const auto field = save::TrainerFieldOf(where)) return Words::tr("Trainer, %1").arg(TrainerFieldText(*field));
    if (where == save::kTrainerKey) return Words::tr("Trainer");
    // Bag and PC item keys are told apart by their first dot-separated part; any second part is
    // shown as written, as the entry.
    const auto head = save::DocumentKeyOf(parts.value(0).toStdString());
    if (head == K::Bag) return parts.size() > 1 ? Words::tr("Bag, entry %1").arg(parts[1]) : Words::tr("Bag");
    if (head == K::PcItems) return parts.size() > 1 ? Words::tr("PC items, entry %1").arg(parts[1]) : Words::tr("PC items");
    if (where == save::KeyOf(K::MainChecksum)) return Words::tr("Checksum");
    // Bank 0 covers boxes 1 to perBank and bank 1 the rest: with perBank 6 and 12 boxes they read
    // "boxes 1 to 6" and "boxes 7 to 12".
    const int perBank = layout.BoxesPerBank();
    if (where == save::BankChecksumKey(0)) return Words::tr("Checksum of boxes %1 to %2").arg(1).arg(perBank);
    if (where == save::BankChecksumKey(1))
        return Words::tr("Checksum of boxes %1 to %2").arg(perBank + 1).arg(layout.boxCount);
    // Box checksum keys count from 0, but boxes are named from 1.
    for (size_t box = 0; box < layout.boxCount; ++box)
        if (where == save::BoxChecksumKey(box)) return Words::tr("Checksum of box %1").arg(box + 1);
    // An unrecognised key is shown unchanged, so every finding still names some place.
    return key;
}

QString FindingText(const save::Finding& f, const QString& where, game::Language language) {
    using K = save::FindingKind;
    const auto n = [&](size_t i) { return QString::number(f.values[i]); };
    // Uppercase hex, left-padded to digits without truncation: 58 with 2 digits reads "0x3A", and
    // 5 with 6 digits reads "0x000005".
    const auto hex = [&](size_t i, int digits = 2) {
        return QStringLiteral("0x") + QString::number(f.values[i], 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    };
    // Two type codes from i on, one name for a single type.
    const auto types = [&](size_t i) {
        // Reads two codes at i and i + 1; a species with one type stores it twice, so equal names
        // collapse to one.
        const QString first = TypeText(uint8_t(f.values[i]), language), second = TypeText(uint8_t(f.values[i + 1]), language);
        return first == second ? first : Words::tr("%1 / %2").arg(first, second);
    };
    QString what;
    switch (f.kind) {
        case K::MainChecksum:
            what = Words::tr("the checksum is %1 but the data sums to %2: the game says \"The file data is destroyed!\" and "
                      "offers no CONTINUE").arg(hex(0), hex(1));
            break;
        case K::BankChecksum:
            what = Words::tr("the boxes' checksum is %1 but they sum to %2: the game ignores it, other programs may not").arg(hex(0), hex(1));
            break;
        case K::BoxChecksum:
            what = Words::tr("the box's checksum is %1 but it sums to %2: the game ignores it, other programs may not").arg(hex(0), hex(1));
            break;
        case K::NoEndInPlayerName: what = Words::tr("the player's name has no end mark: the game sees no save at all"); break;
        case K::NoEndInName: what = Words::tr("the name has no end mark: the game prints on into the bytes after it"); break;
        case K::MoneyNotDecimal: what = Words::tr("the money is not decimal digits (%1): the game miscounts it").arg(hex(0, 6)); break;
        case K::CoinsNotDecimal: what = Words::tr("the coins are not decimal digits (%1): the game miscounts them").arg(hex(0, 4)); break;
        case K::PlayTimeBeyond59:
            what = Words::tr("minutes, seconds or frames above 59: the clock counts on to 255 and wraps to 0");
            break;
        case K::ListOverCapacity:
            what = Words::tr("%1 entries, more than the %2 it holds: the game writes past the list").arg(n(0), n(1));
            break;
        case K::NoEndAfterItems: what = Words::tr("no end mark after the last entry: the game lists what follows as items"); break;
        case K::NoEndAfterSpecies: what = Words::tr("no end mark after the species list: the game's menus run on"); break;
        case K::NoSuchItem: what = Words::tr("item %1 is no item of the games: the game shows garbage").arg(hex(0)); break;
        case K::QuantityOutOfRange:
            what = Words::tr("quantity %1 outside %2 to %3: the game never keeps such an entry").arg(n(0), n(1), n(2));
            break;
        case K::NoSuchSpecies: what = Words::tr("species byte %1 is no species: the game reads garbage for it").arg(hex(0)); break;
        case K::ExperienceBeyondLevel100:
            // %3 appears twice and gets the level cap: with values 1250000 and 1000000 it reads
            // "experience 1250000 above level 100's 1000000".
            what = Words::tr("experience %1 above level %3's %2: the game computes a level above %3")
                       .arg(n(0), n(1), QString::number(save::kMostLevel));
            break;
        case K::LevelNotOfExperience:
            what = Words::tr("level %1 but experience %2 gives level %3: the game sets level %3 at its next experience gain")
                       .arg(n(0), n(1), n(2));
            break;
        // The least value is taken from values[1]; values[0] is not used in this text.
        case K::StatBelowLeast: what = Words::tr("Defense or Special below %1: the game can freeze in battle").arg(n(1)); break;
        case K::StatsNotOfFormula:
            what = Words::tr("the stats are not what the formula gives for level %1; the game keeps them until the next level up")
                       .arg(n(0));
            break;
        case K::HpAboveMost: what = Words::tr("HP %1 above its maximum %2").arg(n(0), n(1)); break;
        case K::MoveAfterEmptySlot: what = Words::tr("a move after an empty slot: the game cannot choose it in battle"); break;
        case K::NoSuchMove: what = Words::tr("move %1 is no move of the games: the game reads garbage for it").arg(n(0)); break;
        case K::PpAboveMost: what = Words::tr("move %1 has %2 PP, more than its %3").arg(n(0), n(1), n(2)); break;
        case K::MoveKnownTwice:
            what = Words::tr("knows %1 twice, as moves %2 and %3: the game never teaches a move twice, but battles with both")
                       .arg(QString::fromStdString(save::MoveName(uint8_t(f.values[0]), language).value_or(std::to_string(f.values[0]))),
                            n(1), n(2));
            break;
        case K::SpeciesListDiffers:
            what = Words::tr("the species list says %1 but the record %2: menus follow the list, battles the record").arg(hex(0), hex(1));
            break;
        case K::CurrentBoxBroken:
            what = Words::tr("box number %1 is none of the save's boxes: the game corrupts memory at the next box change").arg(n(0));
            break;
        case K::UnformattedBoxHolds:
            what = Words::tr("holds members, but the game has never formatted the boxes: it wipes them at the first box change");
            break;
        case K::CurrentBoxSlotFilled:
            what = Words::tr("its bank slot is not empty while it is the current box: the game overwrites it at the next box change");
            break;
        case K::NoStarterPikachu:
            what = Words::tr("no PIKACHU carries the trainer's OT name and ID: the game has no starter PIKACHU, whose happiness changes");
            break;
        case K::ObeysNot:
            what = Words::tr("level %1 with another trainer's OT ID, above the level %2 the badges make it obey to: it may disobey")
                       .arg(n(0), n(1));
            break;
        case K::TypesNotOfSpecies:
            // values 0 and 1 hold the stored types, and values 2 and 3 hold the species' types.
            what = Words::tr("types %1, not its species' %2: the game battles with the stored types until it evolves")
                       .arg(types(0), types(2));
            break;
        case K::LettersNotTyped: {
            // Each code is decoded alone in the character set of the letters' own language, then
            // the letters are joined with spaces.
            const save::LettersNotTypedIn letters = save::LettersOf(f);
            QStringList shown;
            for (uint8_t code : letters.codes)
                shown << QString::fromStdString(save::NameText({&code, 1}, game::CharacterSetOf(letters.language)));
            what = Words::tr("holds %1, which the naming screen of its games does not offer: the game shows and keeps it")
                       .arg(shown.join(QStringLiteral(" ")));
            break;
        }
    }
    // Every finding reads as its place, a dash, then what is wrong and what the game does about
    // it.
    return Words::tr("%1 — %2").arg(where, what);
}

}  // namespace pc
