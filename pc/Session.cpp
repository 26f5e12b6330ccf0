/*
 * Keeps the open save's document with an undo stack of whole-byte snapshots. Change runs a verb,
 * and PushStep compares the bytes before and after it, pushing a ByteStep only when they differ.
 * Open, Write, WriteAs and RestoreBackup run their file work through OnFile, which marks the
 * session busy around WhileBusy. Open loads into a separate document and swaps it in only when the
 * load is taken.
 */
#include "pc/Session.h"

#include <QUndoCommand>
#include <algorithm>

#include "pc/LanguageMemory.h"
#include "file/WriteTarget.h"
#include "ui/BusyWork.h"

namespace pc {

// The bytes before and after one change. The change itself was made by the
// document's verb before the step was pushed, so the first redo (the push)
// has nothing to do.
class Session::ByteStep : public QUndoCommand {
public:
    // Each step is owned by undo_, a member of the session it refers to, so session_ outlives the
    // step.
    ByteStep(Session& session, const QString& name, std::vector<uint8_t> before, std::vector<uint8_t> after)
        : QUndoCommand(name), session_(session), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { session_.PutBytes(before_); }
    // QUndoStack::push calls redo once; pushed_ skips that call because the verb already changed
    // the bytes, and later redos put after_ back.
    void redo() override {
        if (pushed_) session_.PutBytes(after_);
        pushed_ = true;
    }

private:
    Session& session_;
    std::vector<uint8_t> before_, after_;
    bool pushed_ = false;
};

Session::Session(QObject* parent)
    : QObject(parent), document_(std::make_unique<save::SaveDocument>()) {}

Session::~Session() {
    // The undo stack's last signals, as it forgets its steps, would reach
    // listeners that may be gone before it.
    blockSignals(true);
    undo_.blockSignals(true);
}

template <class Work>
auto Session::OnFile(Work&& work) {
    busy_ = true;
    emit BusyChanged();
    // Over's destructor clears busy_ and emits BusyChanged however the function leaves, including
    // when work throws.
    struct Over {
        Session* session;
        ~Over() {
            session->busy_ = false;
            emit session->BusyChanged();
        }
    } over{this};
    return WhileBusy(std::forward<Work>(work));
}

// The session also counts as busy while busy work started elsewhere is under way.
bool Session::IsBusy() const { return busy_ || BusyWorkUnderWay(); }

save::LoadCheck Session::Open(const QString& path) {
    auto next = std::make_unique<save::SaveDocument>();
    std::optional<file::FileError> notWritable;
    const save::LoadCheck check = OnFile([&] {
        save::LoadCheck loaded = next->Load(path.toStdString(), save::LayoutsTaken::Every);
        const file::WriteTarget target = file::OpenWriteTarget(file::CurrentFileOps(), path.toStdString());
        if (target.state == file::WriteTarget::State::Refused) notWritable = file::FileError{target.path, target.error};
        return loaded;
    });
    // A refused file, or one the game sees no save in, leaves the current document, undo stack and
    // notWritable_ as they were.
    if (!save::TakesImage(check.verdict) || check.game != save::GameSees::ASave) return check;
    notWritable_ = notWritable;
    TakeRememberedLanguage(*next);
    // Old steps hold the previous save's bytes and would Restore them into the new document.
    undo_.clear();
    document_ = std::move(next);
    emit Opened();
    emit Changed();
    return check;
}

QString Session::Path() const { return QString::fromStdString(document_->Path()); }

save::EditVerdict Session::Change(const QString& name,
                                  const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    // When closed or busy, verb does not run and nullopt is returned.
    if (!IsOpen() || IsBusy()) return std::nullopt;
    const std::span<const uint8_t> bytes = document_->Bytes();
    // The span points into the document, so the bytes are copied before the verb changes them.
    std::vector<uint8_t> before(bytes.begin(), bytes.end());
    const save::EditVerdict verdict = verb(*document_);
    if (verdict) return verdict;
    PushStep(name, std::move(before));
    return std::nullopt;
}

void Session::PushStep(const QString& name, std::vector<uint8_t> before) {
    const std::span<const uint8_t> now = document_->Bytes();
    // Ranges of different length compare unequal; a verb that changes no byte pushes no step and
    // emits no Changed.
    if (std::equal(before.begin(), before.end(), now.begin(), now.end())) return;
    undo_.push(new ByteStep(*this, name, std::move(before), std::vector<uint8_t>(now.begin(), now.end())));
    emit Changed();
}

save::WriteResult Session::RestoreBackup(const QString& path, const QString& name, std::span<const uint8_t> backup,
                                         const save::WriteOptions& options) {
    // A file the window does not hold gets no undo step and no Changed signal.
    if (!IsOpen() || path != Path()) {
        save::SaveDocument restoring;
        return OnFile([&] { return restoring.RestoreBackup(path.toStdString(), backup, options); });
    }
    const std::span<const uint8_t> was = document_->Bytes();
    std::vector<uint8_t> before(was.begin(), was.end());
    const save::WriteResult result =
        OnFile([&] { return document_->RestoreBackup(path.toStdString(), backup, options); });
    PushStep(name, std::move(before));
    // What the file holds changed even where the window's bytes did not.
    emit Changed();
    return result;
}

save::WriteResult Session::Write(const save::WriteOptions& options) {
    const save::WriteResult result = OnFile([&] { return document_->Write(options); });
    // The write puts the checksums into the document's bytes.
    emit Changed();
    return result;
}

save::WriteResult Session::WriteAs(const QString& path, const save::WriteOptions& options) {
    const save::WriteResult result = OnFile([&] { return document_->WriteAs(path.toStdString(), options); });
    // The save belongs to the file written from now on.
    if (result.disk.outcome == file::WriteOutcome::Written) notWritable_.reset();
    emit Changed();
    return result;
}

std::vector<uint8_t> Session::AsWritten() const { return document_->AsWritten({.stampRefusedChecksum = true}); }

void Session::SetEdition(save::Edition edition) {
    if (IsBusy()) return;
    document_->SetEdition(edition);
    emit Changed();
}

bool Session::SetLanguage(game::Language language) {
    // When ChooseLanguage refuses, nothing is emitted.
    if (!IsOpen() || IsBusy() || !document_->ChooseLanguage(language)) return false;
    emit Changed();
    return true;
}

// Called only by ByteStep's undo and redo, so it restores bytes without pushing another step.
void Session::PutBytes(std::span<const uint8_t> bytes) {
    document_->Restore(bytes);
    emit Changed();
}

}  // namespace pc
