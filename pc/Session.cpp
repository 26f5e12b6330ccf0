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

Session::Session(QObject* parent) : QObject(parent), document_(std::make_unique<save::SaveDocument>()) {}

Session::~Session() = default;

save::LoadCheck Session::Open(const QString& path) {
    auto next = std::make_unique<save::SaveDocument>();
    const save::LoadCheck check = next->Load(path.toStdString());
    if (!save::TakesImage(check.verdict)) return check;
    undo_.clear();
    document_ = std::move(next);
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
    const std::span<const uint8_t> now = document_->Bytes();
    if (std::equal(before.begin(), before.end(), now.begin(), now.end())) return std::nullopt;
    undo_.push(new ByteStep(*this, name, std::move(before), std::vector<uint8_t>(now.begin(), now.end())));
    emit Changed();
    return std::nullopt;
}

save::WriteResult Session::Write(bool force) {
    const save::WriteResult result = document_->Write({.force = force});
    if (result.disk.outcome == file::WriteOutcome::Written)
        onDisk_.assign(document_->Bytes().begin(), document_->Bytes().end());
    // The write puts the checksums into the document's bytes.
    emit Changed();
    return result;
}

std::vector<uint8_t> Session::AsWritten() const {
    save::SaveDocument scratch;
    scratch.LoadBytes(onDisk_);
    const std::span<const uint8_t> now = document_->Bytes();
    std::copy(now.begin(), now.end(), scratch.Image().begin());
    scratch.Stamp();
    return {scratch.Bytes().begin(), scratch.Bytes().end()};
}

void Session::SetEdition(save::Edition edition) {
    document_->SetEdition(edition);
    emit Changed();
}

void Session::PutBytes(const std::vector<uint8_t>& bytes) {
    const std::span<uint8_t> image = document_->Image();
    std::copy(bytes.begin(), bytes.end(), image.begin());
    emit Changed();
}

}  // namespace pc
