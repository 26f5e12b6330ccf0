// What `backups` says of each backup, judged by the model's load: a backup
// of a Japanese save is a save the game takes, in its own layout.
#include "cli/BackupContents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/JapaneseSoundSave.h"

namespace {

TEST(BackupContents, ABackupOfAJapaneseSaveIsASaveTheGameTakes) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quorvane-japanese-backup-" + std::to_string(::getpid()) + ".sav");
    const std::vector<uint8_t> bytes = fixture::japanese::SoundSave();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file::Backup backup;
    backup.name = path.filename();
    backup.path = path;
    backup.size = bytes.size();
    const cli::BackupContents contents = cli::ContentsOf(backup);
    std::filesystem::remove(path);
    EXPECT_EQ(contents.refusal, "");
    EXPECT_TRUE(contents.summary.ends_with("party: BULBASAUR 5, PIKACHU 5")) << contents.summary;
}

}  // namespace
