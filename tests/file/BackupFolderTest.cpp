#include "file/BackupFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "file/BackupsRoot.h"

namespace {

// Sets an environment variable (or unsets it, for nullopt) for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* before = std::getenv(name)) previous_ = before;
        Set(value);
    }
    ~ScopedVariable() { Set(previous_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(BackupsRoot, FollowsXdgDataHomeElseTheHomeFolder) {
    const struct {
        std::optional<std::string> dataHome;
        const char* root;
    } cases[] = {
        {"/data", "/data/quorvane/backups"},
        {"/data/", "/data/quorvane/backups"},
        // Not absolute, or empty: ignored, as the XDG rules say.
        {"data", "/home/ann/.local/share/quorvane/backups"},
        {"", "/home/ann/.local/share/quorvane/backups"},
        {std::nullopt, "/home/ann/.local/share/quorvane/backups"},
    };
    ScopedVariable home("HOME", "/home/ann");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("unset"));
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(file::BackupsRoot(), c.root);
    }
}

// A person browsing the backups sees whose they are; two saves of one name
// in two folders get folders of their own.
TEST(BackupFolderName, IsTheSavesNameAndAHashOfItsPath) {
    const std::string red = file::BackupFolderName("/home/ann/roms/red.sav");
    const std::string otherRed = file::BackupFolderName("/home/ann/old/red.sav");

    EXPECT_EQ(red.substr(0, 8), "red.sav-");
    EXPECT_EQ(red.size(), 8u + 16u);
    EXPECT_EQ(red.find_first_not_of("0123456789abcdef", 8), std::string::npos);
    EXPECT_EQ(otherRed.substr(0, 8), "red.sav-");
    EXPECT_NE(red, otherRed);
    EXPECT_EQ(red, file::BackupFolderName("/home/ann/roms/red.sav"));
}

// The longest name a folder takes still leaves a folder name that fits; a
// name is cut between characters, never inside one.
TEST(BackupFolderName, LongNamesFitAndAreCutBetweenCharacters) {
    const std::string latin(NAME_MAX, 'n');
    // "ř" is two bytes: cut at an odd byte count, it would be split.
    std::string czech;
    while (czech.size() + 2 <= NAME_MAX) czech += "\xC5\x99";
    for (const std::string& name : {latin, czech}) {
        const std::string folder = file::BackupFolderName("/saves/" + name);
        EXPECT_LE(folder.size(), size_t(NAME_MAX));
        const std::string kept = folder.substr(0, folder.size() - 17);
        EXPECT_EQ(name.substr(0, kept.size()), kept);
        EXPECT_EQ(kept.size() % (name == czech ? 2 : 1), 0u);
    }
    EXPECT_NE(file::BackupFolderName("/saves/" + latin), file::BackupFolderName("/saves/" + latin + "x"));
}

}  // namespace
