/*
 * Turns load and write checks into Notices, each a pair of what is wrong and what to do, in the
 * window's words. LoadNotice words a load verdict; RefusedLoadNotice builds on it for refused
 * files, adding the size or what the game would see. LengthNotice, GameSeesNotice,
 * UnfinishedWriteNotice and LanguageNotice word further cases of an opened save, and an empty
 * Notice means there is nothing to say.
 */
#include "pc/LoadWording.h"

#include <QLocale>

#include "pc/LanguageWording.h"
#include "pc/WordingContext.h"

namespace pc {

Notice NotWritableNotice(const file::FileError& error) {
    return {Words::tr("This save cannot be written where it is%1.").arg(Why(error)),
            Words::tr("Keep your changes by writing them under another name: File, Write as… (Ctrl+Shift+S).")};
}

Notice LoadNotice(save::LoadVerdict verdict) {
    switch (verdict) {
        // A verdict of Loaded has nothing to tell.
        case save::LoadVerdict::Loaded: return {};
        case save::LoadVerdict::Unreadable:
            return {Words::tr("The file cannot be read."),
                    Words::tr("Check that it is there and that you may read it, then open it again.")};
        case save::LoadVerdict::WrongLength:
            return {Words::tr("This file is not a battery save of Pokemon Red, Blue or Yellow: a save has %1 to %2 bytes.")
                        .arg(save::kLeastSaveSize)
                        .arg(save::kMostSaveSize),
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
    // Reached only by a value outside the listed verdicts.
    return {};
}

namespace {

// "16 KiB", "13.3 KiB", "100 bytes".
QString SizeText(qint64 bytes) {
    // One decimal only when the size is not a whole number of KiB: 16384 bytes gives "16 KiB",
    // 13619 gives "13.3 KiB".
    return QLocale().formattedDataSize(bytes, bytes % 1024 == 0 ? 0 : 1, QLocale::DataSizeIecFormat);
}

}  // namespace

Notice RefusedLoadNotice(const save::LoadCheck& check, qint64 fileSize) {
    // A wrong length adds the file's own size to LoadNotice's wording and keeps its advice.
    if (check.verdict == save::LoadVerdict::WrongLength) {
        const Notice n = LoadNotice(check.verdict);
        return {Words::tr("%1 This file is %2.").arg(n.what, SizeText(fileSize)), n.todo};
    }
    // Verdicts under which no image is taken get LoadNotice's words; the rest are worded by what
    // the game sees in the bytes.
    if (!save::TakesImage(check.verdict)) return LoadNotice(check.verdict);
    switch (check.game) {
        case save::GameSees::NoGameSaved:
            return {Words::tr("No game has been saved in this file yet: every byte is alike, as an emulator makes a new file."),
                    Words::tr("Play until you can save, save once in the game, then open the file again.")};
        case save::GameSees::NoSave:
            return {Words::tr("The game sees no save in this file: the player's name has no end mark, so it offers no CONTINUE."),
                    Words::tr("A file that is no save looks the same. If Quorvane wrote this file before, a backup of it may "
                              "hold the save sound.")};
        // A save the game sees needs no refusal notice here.
        case save::GameSees::ASave: break;
    }
    return {};
}

Notice LengthNotice(const save::SaveDocument& document) {
    const qint64 size = qint64(document.Bytes().size());
    // A file of exactly the games' size needs no notice; a longer one only says its extra bytes
    // are kept.
    if (size == save::kGameSaveSize) return {};
    const QString what = Words::tr("This file is %1, not the %2 the games write.").arg(SizeText(size), SizeText(save::kGameSaveSize));
    if (size > save::kGameSaveSize) return {what, Words::tr("The bytes after the save are kept as they are.")};
    // The boxes missing, as runs: "7 to 12", or "1 to 2, 4 to 12" around the
    // current box, which the file holds apart.
    QStringList runs;
    int missing = 0;
    // Each gap of missing boxes becomes one run: with boxes 1 and 5 present out of 6, the loop
    // gives "2 to 4, 6" and a missing count of 4.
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
    // A short file can still hold every box, and then only its length is told.
    if (missing == 0) return {what, Words::tr("It holds every part of the save all the same.")};
    // missing picks the singular or plural wording; the runs fill in the box numbers.
    return {what, Words::tr("Box %1 is not in it; a write keeps the file as long as it is.", nullptr, missing)
                      .arg(runs.join(QStringLiteral(", ")))};
}

Notice GameSeesNotice(const save::LoadCheck& check) {
    // Only a refused checksum is worded; an accepted one gives an empty notice.
    if (!check.checksumAccepted)
        return {Words::tr("The game refuses this save's checksum: it would say \"The file data is destroyed!\" and load nothing."),
                Words::tr("The save may be damaged. Look at the pages before you write: the write asks before it gives the "
                   "save a new checksum the game takes.")};
    return {};
}

Notice UnfinishedWriteNotice(const QString& backup) {
    // With no backup path there is no backup to point to, so the advice is to look at the save
    // instead.
    if (backup.isEmpty())
        return {Words::tr("The last write of this save did not finish: it may hold part of the new bytes and part of the old."),
                Words::tr("Look at the party and the boxes before you write it again.")};
    return {Words::tr("The last write of this save did not finish: it may hold part of the new bytes and part of the old."),
            Words::tr("If it is not what you wrote, restore the newest backup (File, Backups…), which holds the save from before that write.")};
}

Notice LanguageNotice(const save::SaveLanguage& language) {
    // Said only when the language was guessed and the guess is not English.
    if (!language.Guessed() || language.language == game::Language::English) return {};
    return {Words::tr("Its names do not tell the language of the game that wrote it: they are read as the %1 games "
                      "write them.")
                .arg(LanguageText(language.language)),
            Words::tr("If the game is of another language, choose it in Game, Language of the game.")};
}

}  // namespace pc
