/*
 * Turns the save layer's refusals and member-file checks into the sentences the pages say, each
 * refusal starting with "Not changed:". RefusalText words a field key through FieldText, which
 * tries trainer fields, then a member field at the key's end, and otherwise falls back to the raw
 * key. A letter in a name is shown through LetterShown. BeyondRangeText builds the same sentence
 * as OutOfRange, so a typed number that is out of range reads like a refused edit. Every sentence
 * goes through Words::tr.
 */
#include "pc/RefusalWording.h"

#include "pc/MemberFieldWording.h"
#include "pc/TrainerFieldWording.h"
#include "pc/WordingContext.h"
#include "save/DocumentKeys.h"
#include "save/UnseenLetter.h"

namespace pc {

namespace {

// The field a key names, in words, or the key itself.
QString FieldText(const std::string& key) {
    const QString k = QString::fromStdString(key);
    const QString keyShown = QStringLiteral(" (") + k + QLatin1Char(')');
    // Trainer fields are tried first; a known key reads as "the <field> (<key>)", keeping the key
    // visible.
    if (const auto trainer = save::TrainerFieldOf(key)) return Words::tr("the %1").arg(TrainerFieldText(*trainer)) + keyShown;
    if (const auto member = MemberFieldTextAtEndOf(key)) return Words::tr("the %1").arg(*member) + keyShown;
    return k;
}

// A letter as it can be seen (save/UnseenLetter.h).
QString LetterShown(const std::string& letter) {
    const QString text = QString::fromStdString(letter);
    const std::optional<uint32_t> unseen = save::UnseenCodePoint(letter);
    if (!unseen) return text;
    // A code point is shown as at least four uppercase hex digits: 0x2a shows as "U+002A", and a
    // longer value keeps all of its digits.
    return QStringLiteral("\"%1\" (U+%2)").arg(text, QStringLiteral("%1").arg(*unseen, 4, 16, QLatin1Char('0')).toUpper());
}

}  // namespace

QString RefusalText(const save::Refusal& r) {
    using R = save::Reason;
    // least and most are turned into text once, although many cases use neither.
    const QString field = FieldText(r.field), value = QString::fromStdString(r.value);
    const QString least = QString::number(r.least), most = QString::number(r.most);
    QString why;
    // A reason that no case names leaves why empty, so the sentence ends right after the colon.
    switch (r.reason) {
        case R::OutOfRange: why = Words::tr("%1 takes %2 to %3, not %4.").arg(field, least, most, value); break;
        case R::NoSuchSpecies: why = Words::tr("%1 is no species of the games.").arg(value); break;
        case R::NoSuchItem: why = Words::tr("%1 is no item of the games.").arg(value); break;
        case R::NoSuchMove: why = Words::tr("%1 is no move of the games.").arg(value); break;
        case R::NoSuchType: why = Words::tr("%1 is no type of the games.").arg(value); break;
        case R::NameLength: why = Words::tr("%1 takes %2 to %3 characters: \"%4\" does not fit.").arg(field, least, most, value); break;
        case R::NameCharacter:
            why = Words::tr("\"%1\" holds %2, a letter this game's names cannot hold.").arg(value, LetterShown(r.letter));
            break;
        case R::LetterOfLanguageUnsaid:
            why = Words::tr("\"%1\" holds %2, which the games this save may be of write differently: say its language "
                            "first (Game, Language of the game).")
                      .arg(value, LetterShown(r.letter));
            break;
        case R::NotDecimalDigits: why = Words::tr("%1 takes %2 to %3 in decimal digits, not %4.").arg(field, least, most, value); break;
        case R::DexNumber: why = Words::tr("the Pokedex has numbers %1 to %2, not %3.").arg(least, most, value); break;
        case R::StatusCondition: why = Words::tr("the game keeps one condition at a time, not %1.").arg(value); break;
        case R::PpOfEmptySlot: why = Words::tr("a move slot without a move has no PP."); break;
        case R::MovesPacked: why = Words::tr("the game cannot choose a move after an empty slot."); break;
        case R::MoveKnownAlready:
            // least is the slot the move already holds, and the third argument is the raw key
            // rather than FieldText's wording.
            why = Words::tr("%1 is already move %2 of this member (%3): the game never teaches a move twice.")
                      .arg(value, least, QString::fromStdString(r.field));
            break;
        case R::PartyKeepsOneMember: why = Words::tr("the party keeps at least one member."); break;
        case R::PartyFull: why = Words::tr("the party is full: it holds %1 members.").arg(most); break;
        case R::BoxFull: why = Words::tr("the box is full: it holds %1 members.").arg(most); break;
        case R::BoxLacksRoom:
            why = Words::tr("the box has room for %1 more members, not %2.").arg(least, value);
            break;
        case R::PlaceLacksRoom:
            // The wording is chosen by comparing the field to the Day Care key; any other field is
            // worded as the party.
            why = r.field == save::KeyOf(save::DocumentKey::Daycare) ? Words::tr("the Day Care keeps %1 Pokemon, not %2.").arg(most, value)
                                       : Words::tr("the party has room for %1 more members, not %2.").arg(least, value);
            break;
        case R::DaycareFull: why = Words::tr("the Day Care keeps one Pokemon, and has one."); break;
        case R::DaycareRefusesHm:
            why = Words::tr("the game's Day Care takes no member that knows an HM move (%1).").arg(value);
            break;
        case R::SlotEmpty: why = Words::tr("%1 is empty.").arg(field); break;
        case R::SlotBeyondList: why = Words::tr("members go into slots %1 to %2 there.").arg(least, most); break;
        case R::BoxNumber: why = Words::tr("there are boxes %1 to %2.").arg(least, most); break;
        case R::CurrentBoxBroken: why = Words::tr("the save's current box number is none of its %1 boxes.").arg(most); break;
        case R::FileTooShort: why = Words::tr("this file is too short to hold %1.").arg(field); break;
        case R::YellowOnly: why = Words::tr("only Pokemon Yellow keeps this (choose the game in the Game menu)."); break;
        case R::ListTooLong: why = Words::tr("the list holds at most %1 entries.").arg(most); break;
    }
    // Each reason's text starts in lower case or with a field or value, since it follows "Not
    // changed:".
    return Words::tr("Not changed: %1").arg(why);
}

QString BeyondRangeText(const QString& field, int least, int most, const QString& typed) {
    return Words::tr("Not changed: %1")
        .arg(Words::tr("%1 takes %2 to %3, not %4.").arg(field, QString::number(least), QString::number(most), typed));
}

// Ok gives an empty string, so a caller can test for emptiness; the final return covers a value
// that no case names.
QString MemberFileText(save::MemberFileCheck check) {
    switch (check) {
        case save::MemberFileCheck::Ok: return {};
        case save::MemberFileCheck::Unreadable: return Words::tr("The member file cannot be read.");
        case save::MemberFileCheck::WrongLength: return Words::tr("This is no member file: a member file has 75 bytes.");
        case save::MemberFileCheck::WrongMagic: return Words::tr("This is no member file: a member file starts with PKMN.");
        case save::MemberFileCheck::BadCheckBytes:
            return Words::tr("The member file is damaged: its check bytes do not match its contents.");
        case save::MemberFileCheck::NoSuchSpecies: return Words::tr("The member file holds no species of the games.");
        case save::MemberFileCheck::NoSuchMove: return Words::tr("The member file holds a move that is no move of the games.");
    }
    return {};
}

}  // namespace pc
