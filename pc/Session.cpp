#include "pc/Session.h"

#include <QUndoCommand>
#include <algorithm>

namespace pc {

// The bytes before and after one change. The change itself was made by the
// document's verb before the step was pushed, so the first redo (the push)
// has nothing to do.
class Session::ByteStep : public QUndoCommand {
public:
    ByteStep(Session& session, const QString& name, std::vector<uint8_t> before, std::vector<uint8_t> after)
        : QUndoCommand(name), session_(session), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { session_.PutBytes(before_); }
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
    : QObject(parent), storage_(std::make_unique<Storage>()), document_(std::make_unique<save::SaveDocument>(*storage_)) {}

Session::~Session() = default;

save::LoadCheck Session::Open(const QString& path) {
    auto storage = std::make_unique<Storage>();
    auto next = std::make_unique<save::SaveDocument>(*storage);
    const save::LoadCheck check = next->Load(path.toStdString());
    if (!save::TakesImage(check.verdict)) return check;
    undo_.clear();
    document_ = std::move(next);
    storage_ = std::move(storage);
    onDisk_.assign(document_->Bytes().begin(), document_->Bytes().end());
    emit Opened();
    emit Changed();
    return check;
}

QString Session::Path() const { return QString::fromStdString(document_->Path()); }

save::EditVerdict Session::Change(const QString& name,
                                  const std::function<save::EditVerdict(save::SaveDocument&)>& verb) {
    if (!IsOpen()) return std::nullopt;
    const std::span<const uint8_t> bytes = document_->Bytes();
    std::vector<uint8_t> before(bytes.begin(), bytes.end());
    const save::EditVerdict verdict = verb(*document_);
    if (verdict) return verdict;
    PushStep(name, std::move(before));
    return std::nullopt;
}

void Session::PushStep(const QString& name, std::vector<uint8_t> before) {
    const std::span<const uint8_t> now = document_->Bytes();
    if (std::equal(before.begin(), before.end(), now.begin(), now.end())) return;
    undo_.push(new ByteStep(*this, name, std::move(before), std::vector<uint8_t>(now.begin(), now.end())));
    emit Changed();
}

bool Session::Restore(const QString& name, std::span<const uint8_t> bytes) {
    if (!IsOpen() || bytes.size() != document_->Bytes().size() ||
        !save::TakesImage(save::CheckLoad(file::FileReadStatus::Ok, bytes).verdict))
        return false;
    const std::span<const uint8_t> was = document_->Bytes();
    std::vector<uint8_t> before(was.begin(), was.end());
    std::copy(bytes.begin(), bytes.end(), storage_->begin());
    PushStep(name, std::move(before));
    return true;
}

save::WriteResult Session::Write(const save::WriteOptions& options) {
    const save::WriteResult result = document_->Write(options);
    if (result.disk.outcome == file::WriteOutcome::Written)
        onDisk_.assign(document_->Bytes().begin(), document_->Bytes().end());
    // The write puts the checksums into the document's bytes.
    emit Changed();
    return result;
}

std::vector<uint8_t> Session::AsWritten() const {
    // A document of its own that last saw what the file holds, given the
    // bytes of this one: its stamp is the one this document's write makes.
    auto storage = std::make_unique<Storage>();
    save::SaveDocument scratch(*storage);
    scratch.LoadBytes(onDisk_);
    const std::span<const uint8_t> now = document_->Bytes();
    std::copy(now.begin(), now.end(), storage->begin());
    scratch.Stamp({.stampRefusedChecksum = true});
    return {scratch.Bytes().begin(), scratch.Bytes().end()};
}

void Session::SetEdition(save::Edition edition) {
    document_->SetEdition(edition);
    emit Changed();
}

void Session::PutBytes(std::span<const uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), storage_->begin());
    emit Changed();
}

}  // namespace pc
