#pragma once
#include <QString>
#include "file/FileError.h"
#include "save/LoadCheck.h"
#include "save/SaveDocument.h"
#include "save/SaveLanguage.h"

// What a load found, said in the window's words: what happened and what the
// user can do.
namespace pc {

// A load's verdict: what happened and what the user can do.
struct Notice {
    QString what;
    QString todo;
    bool IsEmpty() const { return what.isEmpty(); }
};
Notice LoadNotice(save::LoadVerdict verdict);
// What the game makes of a file the load took: its checksum refused; empty
// for a save the game takes.
Notice GameSeesNotice(const save::LoadCheck& check);
// Why a file of fileSize bytes was not opened: the load did not take it, or
// the game sees no save in it, as the terminal program refuses it.
Notice RefusedLoadNotice(const save::LoadCheck& check, qint64 fileSize);
// A save of another length than the games write: how long it is, and the
// boxes it is too short to hold; empty for one of the games' length.
Notice LengthNotice(const save::SaveDocument& document);
// A save opened that a write could not go into, for error.
Notice NotWritableNotice(const file::FileError& error);
// A save whose last write did not finish, with the backup of the bytes from before it.
Notice UnfinishedWriteNotice(const QString& backup);
// The language a save's names are read in, where it is a guess the user
// may want to correct: empty for one the user gave, the names or the layout
// tell, and for the guess of English, the program's own language, which a
// save of names alike in every language is taken for.
Notice LanguageNotice(const save::SaveLanguage& language);

}  // namespace pc
