#pragma once
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "file/FileError.h"
#include "save/SaveDocument.h"

namespace pc {

// The save open in the window: the model's document and the undo stack of
// the changes made to it. Every change is one verb of the document, run
// through Change(), and becomes one undo step holding the bytes from before
// and after it, so that undo and redo give back exactly those bytes through
// the document's Restore.
class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    // Reads the save at path, of either layout; the window's document and
    // undo stack are replaced only when the model takes the file and the game
    // sees a save in it, as the terminal program takes it. Its names are read
    // in the language the user chose for it before, if they did.
    save::LoadCheck Open(const QString& path);
    bool IsOpen() const { return document_ && document_->IsLoaded(); }
    // Why a write of the save would be refused, found at open as the write
    // finds it (file::OpenWriteTarget): a file the user may not write, or
    // that nobody may; none for one a write may go into.
    const std::optional<file::FileError>& NotWritable() const { return notWritable_; }
    const save::SaveDocument& Document() const { return *document_; }
    QString Path() const;
    QUndoStack* Undo() { return &undo_; }
    // Whether the document holds bytes the file does not.
    bool HasUnwrittenChanges() const { return IsOpen() && document_->HasChanges(); }

    // Runs verb on the document. When it changed bytes, they become one undo
    // step named name; a refusal changes nothing and is handed back.
    save::EditVerdict Change(const QString& name, const std::function<save::EditVerdict(save::SaveDocument&)>& verb);

    // Puts a backup back into the save's file at path, byte for byte,
    // through the model's restore (save::SaveDocument::RestoreBackup), which
    // keeps what the file holds now as a backup too. When the window holds
    // that save, the restore is one undo step named name: undone, the window
    // holds again what it held, to be written. A file the window does not
    // hold (one it refused to open) is restored by a document of its own,
    // for the window to open afterwards. The caller makes sure no file work
    // is under way (IsBusy).
    save::WriteResult RestoreBackup(const QString& path, const QString& name, std::span<const uint8_t> backup,
                                    const save::WriteOptions& options);

    // The document's safe write with the options the user chose.
    save::WriteResult Write(const save::WriteOptions& options);
    // The same write into the file at path, which the document belongs to
    // from then on (save::SaveDocument::WriteAs).
    save::WriteResult WriteAs(const QString& path, const save::WriteOptions& options);

    // Whether a file of the session, or any other, is being read or
    // written off the window's thread (ui/BusyWork.h): meanwhile the
    // document takes no change (Change and SetEdition do nothing),
    // and nothing else may start such work.
    bool IsBusy() const;

    // The bytes a write would put into the file now: the document's with the
    // checksums the write stamps. What the game makes of the save is judged
    // on these, since the window's own checksums are stale until the write.
    std::vector<uint8_t> AsWritten() const;

    // The game, where the user knows it better than the bytes tell.
    void SetEdition(save::Edition edition);
    // The language of the game, which the user knows better than the guess:
    // no edit of the save and no undo step, but how every name reads from
    // now on, remembered for the save's next open. False, with nothing
    // changed, for one whose games lay their saves out otherwise.
    bool SetLanguage(game::Language language);

signals:
    // The document's bytes changed, or the language they read in: an edit,
    // an undo or redo, an open, a write, a language chosen.
    void Changed();
    // Another save was opened.
    void Opened();
    // A read or write of the save started or ended (IsBusy).
    void BusyChanged();

private:
    class ByteStep;
    void PutBytes(std::span<const uint8_t> bytes);
    void PushStep(const QString& name, std::vector<uint8_t> before);
    // Runs work on the file off the window's thread, as busy work.
    template <class Work>
    auto OnFile(Work&& work);

    std::unique_ptr<save::SaveDocument> document_;
    QUndoStack undo_;
    bool busy_ = false;
    std::optional<file::FileError> notWritable_;
};

}  // namespace pc
