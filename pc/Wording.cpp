#include "pc/Wording.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>
#include <variant>

#include "pc/SlotNames.h"
#include "pc/TypeColours.h"
#include "save/DocumentFindings.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/PlaceKeys.h"
#include "save/UnseenLetter.h"

namespace pc {

namespace {

// The texts' context for the translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(pc::Wording)
};

QString Why(const std::optional<file::FileError>& error) {
    if (!error) return {};
    return Words::tr(" (%1: %2)").arg(QString::fromStdString(error->path), QString::fromLocal8Bit(std::strerror(error->error)));
}

}  // namespace

Notice NotWritableNotice(const file::FileError& error) {
    return {Words::tr("This save cannot be written where it is%1.").arg(Why(error)),
            Words::tr("Keep your changes by writing them under another name: File, Write as… (Ctrl+Shift+S).")};
}

Notice LoadNotice(save::LoadVerdict verdict) {
    switch (verdict) {
        case save::LoadVerdict::Loaded: return {};
        case save::LoadVerdict::Unreadable:
            return {Words::tr("The file cannot be read."),
                    Words::tr("Check that it is there and that you may read it, then open it again.")};
        case save::LoadVerdict::WrongLength:
            return {Words::tr("This file is not a battery save of Pokemon Red, Blue or Yellow: a save has 13604 to 50000 bytes."),
                    Words::tr("Open the .sav file your emulator keeps beside the game.")};
        // Quorvane PC takes the saves of every layout (Session::Open).
        case save::LoadVerdict::JapaneseSave: return {};
        case save::LoadVerdict::NoMembers:
            return {Words::tr("The party is empty: no game has been saved in this file yet, or the party was lost."),
                    Words::tr("Save once in the game after receiving your first Pokemon, or add a member in the Party and boxes page.")};
        case save::LoadVerdict::TooManyMembers:
            return {Words::tr("The party counts more than six members, which the game cannot hold."),
                    Words::tr("Look at the findings: the game would write past the party. A backup of an earlier write may hold it sound.")};
        case save::LoadVerdict::BadSpecies:
            return {Words::tr("A party member's species is no species of the games."),
                    Words::tr("Look at the findings and the Party and boxes page; the member can be given a species.")};
    }
    return {};
}

namespace {

// "16 KiB", "13.3 KiB", "100 bytes".
QString SizeText(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, bytes % 1024 == 0 ? 0 : 1, QLocale::DataSizeIecFormat);
}

}  // namespace

Notice RefusedLoadNotice(const save::LoadCheck& check, qint64 fileSize) {
    if (check.verdict == save::LoadVerdict::WrongLength) {
        const Notice n = LoadNotice(check.verdict);
        return {Words::tr("%1 This file is %2.").arg(n.what, SizeText(fileSize)), n.todo};
    }
    if (!save::TakesImage(check.verdict)) return LoadNotice(check.verdict);
    switch (check.game) {
        case save::GameSees::NoGameSaved:
            return {Words::tr("No game has been saved in this file yet: every byte is alike, as an emulator makes a new file."),
                    Words::tr("Play until you can save, save once in the game, then open the file again.")};
        case save::GameSees::NoSave:
            return {Words::tr("The game sees no save in this file: the player's name has no end mark, so it offers no CONTINUE."),
                    Words::tr("A file that is no save looks the same. If Quorvane wrote this file before, a backup of it may "
                              "hold the save sound.")};
        case save::GameSees::ASave: break;
    }
    return {};
}

Notice LengthNotice(const save::SaveDocument& document) {
    const qint64 size = qint64(document.Bytes().size());
    if (size == save::kGameSaveSize) return {};
    const QString what = Words::tr("This file is %1, not the %2 the games write.").arg(SizeText(size), SizeText(save::kGameSaveSize));
    if (size > save::kGameSaveSize) return {what, Words::tr("The bytes after the save are kept as they are.")};
    // The boxes missing, as runs: "7 to 12", or "1 to 2, 4 to 12" around the
    // current box, which the file holds apart.
    QStringList runs;
    int missing = 0;
    for (int b = 0; b < document.Layout().boxCount;) {
        if (document.HasBox(uint8_t(b))) {
            ++b;
            continue;
        }
        int end = b;
        while (end + 1 < document.Layout().boxCount && !document.HasBox(uint8_t(end + 1))) ++end;
        runs << (end == b ? QString::number(b + 1) : Words::tr("%1 to %2").arg(b + 1).arg(end + 1));
        missing += end - b + 1;
        b = end + 1;
    }
    if (missing == 0) return {what, Words::tr("It holds every part of the save all the same.")};
    return {what, Words::tr("Box %1 is not in it; a write keeps the file as long as it is.", nullptr, missing)
                      .arg(runs.join(QStringLiteral(", ")))};
}

Notice GameSeesNotice(const save::LoadCheck& check) {
    if (!check.checksumAccepted)
        return {Words::tr("The game refuses this save's checksum: it would say \"The file data is destroyed!\" and load nothing."),
                Words::tr("The save may be damaged. Look at the pages before you write: the write asks before it gives the "
                   "save a new checksum the game takes.")};
    return {};
}

Notice UnfinishedWriteNotice(const QString& backup) {
    if (backup.isEmpty())
        return {Words::tr("The last write of this save did not finish: it may hold part of the new bytes and part of the old."),
                Words::tr("Look at the party and the boxes before you write it again.")};
    return {Words::tr("The last write of this save did not finish: it may hold part of the new bytes and part of the old."),
            Words::tr("If it is not what you wrote, restore the newest backup (File, Backups…), which holds the save from before that write.")};
}

Notice LanguageNotice(const save::SaveLanguage& language) {
    if (!language.Guessed() || language.language == game::Language::English) return {};
    return {Words::tr("Its names do not tell the language of the game that wrote it: they are read as the %1 games "
                      "write them.")
                .arg(LanguageText(language.language)),
            Words::tr("If the game is of another language, choose it in Game, Language of the game.")};
}

QString LanguageText(game::Language language) {
    switch (language) {
        case game::Language::English: return Words::tr("English");
        case game::Language::French: return Words::tr("French");
        case game::Language::German: return Words::tr("German");
        case game::Language::Spanish: return Words::tr("Spanish");
        case game::Language::Italian: return Words::tr("Italian");
        case game::Language::Japanese: break;
    }
    return Words::tr("Japanese");
}

QString LanguageMenuText(game::Language language) {
    switch (language) {
        case game::Language::English: return Words::tr("&English");
        case game::Language::French: return Words::tr("&French");
        case game::Language::German: return Words::tr("&German");
        case game::Language::Spanish: return Words::tr("&Spanish");
        case game::Language::Italian: return Words::tr("&Italian");
        case game::Language::Japanese: break;
    }
    return Words::tr("&Japanese");
}

QString LanguageMenuText(game::Language language, save::LanguageBasis basis) {
    switch (basis) {
        case save::LanguageBasis::Guess: return Words::tr("%1 (guessed)").arg(LanguageMenuText(language));
        case save::LanguageBasis::Names: return Words::tr("%1 (as its names tell)").arg(LanguageMenuText(language));
        case save::LanguageBasis::Given:
        case save::LanguageBasis::Layout: break;
    }
    return LanguageMenuText(language);
}

namespace {

// The field a key names, in words: its last part, or the slot itself.
QString FieldText(const std::string& key) {
    const QString k = QString::fromStdString(key);
    const QString last = k.section(QLatin1Char('.'), -1);
    static const std::pair<const char*, const char*> kFields[] = {
        {"name", QT_TRANSLATE_NOOP("pc::Wording", "the name")},
        {"rival", QT_TRANSLATE_NOOP("pc::Wording", "the rival's name")},
        {"money", QT_TRANSLATE_NOOP("pc::Wording", "the money")},
        {"coins", QT_TRANSLATE_NOOP("pc::Wording", "the coins")},
        {"minutes", QT_TRANSLATE_NOOP("pc::Wording", "the minutes")},
        {"seconds", QT_TRANSLATE_NOOP("pc::Wording", "the seconds")},
        {"frames", QT_TRANSLATE_NOOP("pc::Wording", "the frames")},
        {"species", QT_TRANSLATE_NOOP("pc::Wording", "the species")},
        {"nickname", QT_TRANSLATE_NOOP("pc::Wording", "the nickname")},
        {"ot_name", QT_TRANSLATE_NOOP("pc::Wording", "the OT name")},
        {"level", QT_TRANSLATE_NOOP("pc::Wording", "the level")},
        {"exp", QT_TRANSLATE_NOOP("pc::Wording", "the experience")},
        {"hp", QT_TRANSLATE_NOOP("pc::Wording", "the HP")},
        {"status", QT_TRANSLATE_NOOP("pc::Wording", "the status")},
        {"pp", QT_TRANSLATE_NOOP("pc::Wording", "the PP")},
        {"attack", QT_TRANSLATE_NOOP("pc::Wording", "the Attack")},
        {"defense", QT_TRANSLATE_NOOP("pc::Wording", "the Defense")},
        {"speed", QT_TRANSLATE_NOOP("pc::Wording", "the Speed")},
        {"special", QT_TRANSLATE_NOOP("pc::Wording", "the Special")},
    };
    for (const auto& [name, text] : kFields)
        if (last == QLatin1String(name)) return Words::tr(text) + QStringLiteral(" (") + k + QLatin1Char(')');
    return k;
}

// A letter as it can be seen (save/UnseenLetter.h).
QString LetterShown(const std::string& letter) {
    const QString text = QString::fromStdString(letter);
    const std::optional<uint32_t> unseen = save::UnseenCodePoint(letter);
    if (!unseen) return text;
    return QStringLiteral("\"%1\" (U+%2)").arg(text, QStringLiteral("%1").arg(*unseen, 4, 16, QLatin1Char('0')).toUpper());
}

}  // namespace

QString RefusalText(const save::Refusal& r) {
    using R = save::Reason;
    const QString field = FieldText(r.field), value = QString::fromStdString(r.value);
    const QString least = QString::number(r.least), most = QString::number(r.most);
    QString why;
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
            why = Words::tr("%1 is already move %2 of this member (%3): the game never teaches a move twice.")
                      .arg(value, least, QString::fromStdString(r.field));
            break;
        case R::PartyKeepsOneMember: why = Words::tr("the party keeps at least one member."); break;
        case R::PartyFull: why = Words::tr("the party is full: it holds %1 members.").arg(most); break;
        case R::BoxFull: why = Words::tr("the box is full: it holds %1 members.").arg(most); break;
        case R::BoxLacksRoom:
            why = Words::tr("the box has room for %1 more members, not %2.").arg(least, value);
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
    return Words::tr("Not changed: %1").arg(why);
}

QString BeyondRangeText(const QString& field, int least, int most, const QString& typed) {
    return Words::tr("Not changed: %1")
        .arg(Words::tr("%1 takes %2 to %3, not %4.").arg(field, QString::number(least), QString::number(most), typed));
}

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

QString WriteOutcomeText(const file::SaveWriteResult& result) {
    switch (result.outcome) {
        case file::WriteOutcome::Written: return {};
        case file::WriteOutcome::ChangedOnDisk:
            return Words::tr("Nothing written: another program wrote the save since it was opened here.");
        case file::WriteOutcome::HeldOpen:
            return Words::tr("Nothing written: another program has the save open and may write over it.");
        case file::WriteOutcome::Locked:
            return Words::tr("Nothing written: another Quorvane is writing this save. Try again in a moment.");
        case file::WriteOutcome::BackupImpossible:
            return Words::tr("Nothing written: the backup of the save as it was cannot be made%1. Free some space or "
                      "check the permissions of your backup folder; or write again to write without a backup.")
                .arg(Why(result.error));
        case file::WriteOutcome::Failed:
            return Words::tr("Nothing written: the save cannot be written%1. It keeps its old bytes.").arg(Why(result.error));
        case file::WriteOutcome::LeftUnfinished:
            return Words::tr("The write did not finish%1: the save may be torn. Restore the newest backup (File, Backups…), "
                      "which holds the save from before this write.")
                .arg(Why(result.error));
    }
    return {};
}

QString WriteRefusalText(save::WriteRefusal refusal) {
    switch (refusal) {
        case save::WriteRefusal::None: return {};
        case save::WriteRefusal::BadPartySpecies:
            return Words::tr("Nothing written: a party member's species is no species of the games.");
        case save::WriteRefusal::ChecksumRefused:
            return Words::tr("Nothing written: the game refused this save's checksum when it was opened.");
        case save::WriteRefusal::GameSeesNoSave:
            return Words::tr("Nothing written: the game sees no save in this file, and Quorvane PC does not write into it.");
        case save::WriteRefusal::BackupIsNoSave:
            return Words::tr("Nothing written: the backup holds no save of these games.");
        case save::WriteRefusal::BackupOfAnotherGame:
            return Words::tr("Nothing written: the backup is a save of another game than the file holds.");
        case save::WriteRefusal::LayoutUnknown:
            return Words::tr("Nothing written: this save's bytes read alike as a save of the Japanese games and of the "
                             "others. Say its language first (Game, Language of the game).");
    }
    return {};
}

namespace {

// A member's place and who is there: "Party, slot 2: GYARADOS Leviathan".
QString MemberPlaceText(const save::MemberSlot& slot, const save::SaveDocument& document) {
    const auto member = document.GetMember(slot);
    return member ? Words::tr("%1: %2").arg(PlaceText(slot), WhoText(*member, LanguageOf(document))) : PlaceText(slot);
}

// The part of a member a key names after its slot ("nickname", "ot_name").
QString MemberPartText(const QString& part) {
    if (part == QLatin1String("nickname")) return Words::tr("nickname");
    if (part == QLatin1String("ot_name")) return Words::tr("OT name");
    return part;
}

}  // namespace

QString WhereText(const std::string& where, const save::SaveDocument& document) {
    const save::SaveLayout& layout = document.Layout();
    const QString key = QString::fromStdString(where);
    const QStringList parts = key.split(QLatin1Char('.'));
    const QString head = parts.value(0);
    if (const auto start = save::SlotAtStartOf(where, layout)) {
        const QString place = MemberPlaceText(start->slot, document);
        if (start->field.empty()) return place;
        return Words::tr("%1, %2").arg(place, MemberPartText(QString::fromStdString(start->field)));
    }
    const save::PlaceKeyReading list = save::ReadPlaceKey(where, layout);
    if (const auto* named = std::get_if<save::PlaceKey>(&list); named && named->wholeList)
        return named->slot.place == save::MemberPlace::Party ? Words::tr("Party") : Words::tr("Box %1").arg(named->slot.box + 1);
    if (key == QLatin1String("boxes.current")) return Words::tr("The current box");
    if (head == QLatin1String("trainer")) {
        const QString field = parts.value(1);
        if (field == QLatin1String("name")) return Words::tr("Trainer, name");
        if (field == QLatin1String("rival")) return Words::tr("Trainer, rival's name");
        if (field == QLatin1String("money")) return Words::tr("Trainer, money");
        if (field == QLatin1String("coins")) return Words::tr("Trainer, coins");
        if (field == QLatin1String("play_time")) return Words::tr("Trainer, play time");
        return Words::tr("Trainer");
    }
    if (head == QLatin1String("bag"))
        return parts.size() > 1 ? Words::tr("Bag, entry %1").arg(parts[1]) : Words::tr("Bag");
    if (head == QLatin1String("pc_items"))
        return parts.size() > 1 ? Words::tr("PC items, entry %1").arg(parts[1]) : Words::tr("PC items");
    if (key == QLatin1String("checksum.main")) return Words::tr("Checksum");
    const int perBank = layout.BoxesPerBank();
    if (key == QLatin1String("checksum.bank2")) return Words::tr("Checksum of boxes %1 to %2").arg(1).arg(perBank);
    if (key == QLatin1String("checksum.bank3"))
        return Words::tr("Checksum of boxes %1 to %2").arg(perBank + 1).arg(layout.boxCount);
    if (key.startsWith(QLatin1String("checksum.box"))) return Words::tr("Checksum of box %1").arg(key.mid(12));
    return key;
}

QString FindingText(const save::Finding& f, const QString& where, game::Language language) {
    using K = save::FindingKind;
    const auto n = [&](size_t i) { return QString::number(f.values[i]); };
    const auto hex = [&](size_t i, int digits = 2) {
        return QStringLiteral("0x") + QString::number(f.values[i], 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    };
    // Two type codes from i on, one name for a single type.
    const auto types = [&](size_t i) {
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
            what = Words::tr("experience %1 above level 100's %2: the game computes a level above 100").arg(n(0), n(1));
            break;
        case K::LevelNotOfExperience:
            what = Words::tr("level %1 but experience %2 gives level %3: the game sets level %3 at its next experience gain")
                       .arg(n(0), n(1), n(2));
            break;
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
            what = Words::tr("types %1, not its species' %2: the game battles with the stored types until it evolves")
                       .arg(types(0), types(2));
            break;
        case K::LettersNotTyped: {
            const save::LettersNotTypedIn letters = save::LettersOf(f);
            QStringList shown;
            for (uint8_t code : letters.codes)
                shown << QString::fromStdString(save::NameText({&code, 1}, game::CharacterSetOf(letters.language)));
            what = Words::tr("holds %1, which the naming screen of its games does not offer: the game shows and keeps it")
                       .arg(shown.join(QStringLiteral(" ")));
            break;
        }
    }
    return Words::tr("%1 — %2").arg(where, what);
}

QString BackupVerdictText(const save::BackupJudgement& judgement) {
    using V = save::BackupVerdict;
    QString verdict;
    switch (judgement.verdict) {
        case V::GameTakes: {
            QStringList where;
            for (const save::Finding& f : judgement.findings) where << WhereText(f.where, judgement.document);
            verdict = where.isEmpty() ? Words::tr("the game takes it")
                                      : Words::tr("the game takes it (information: %1)").arg(where.join(QStringLiteral(", ")));
            break;
        }
        case V::Torn: verdict = Words::tr("torn: a write of the save did not finish"); break;
        case V::ChecksumRefused: verdict = Words::tr("the game refuses it: its checksum does not match its data"); break;
        case V::GameSeesNoSave:
            verdict = Words::tr("the game refuses it: the player's name has no end mark, so it sees no save");
            break;
        case V::NoGameSaved: verdict = Words::tr("the game refuses it: no game was saved in it yet"); break;
        case V::NoSave: verdict = Words::tr("no save of these games"); break;
        case V::Unreadable: verdict = Words::tr("cannot be read"); break;
    }
    if (!judgement.otherGame) return verdict;
    return Words::tr("%1; %2").arg(verdict, OtherGameText(*judgement.otherGame, LanguageOf(judgement.document)));
}

QString OtherGameText(const save::OtherGame& other, game::Language language) {
    const auto owner = [language](const save::SaveOwner& o) {
        return Words::tr("%1 (ID %2)").arg(NameSlotText(o.name, language)).arg(o.id);
    };
    return Words::tr("a save of %1, not of %2 as the save holds").arg(owner(other.bytes), owner(other.file));
}

}  // namespace pc
