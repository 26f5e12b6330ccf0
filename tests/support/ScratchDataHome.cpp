// Linked into every test program that writes a save: before its first test,
// XDG_DATA_HOME points at a scratch folder of the program's own, so the
// backups of the saves it writes never land in the home folder of whoever
// runs it, and are removed with the folder when the program ends.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

class ScratchDataHome : public testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid()) throw std::runtime_error("cannot create a scratch data folder");
        setenv("XDG_DATA_HOME", folder_->path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

[[maybe_unused]] testing::Environment* const kScratchDataHome =
    testing::AddGlobalTestEnvironment(new ScratchDataHome);

}  // namespace
