#include "ui/PickRefusal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "support/TempFolder.h"

namespace {

const std::string kReadOnly = "Soubor je jen pro cteni. Vyber jiny.";
const std::string kFolder = "Do teto slozky nelze zapisovat. Vyber jinou.";
const std::string kUnreadable = "Soubor nelze precist. Vyber jiny.";

class PickRefusalTest : public testing::Test {
protected:
    void SetUp() override { chmod(folder.PathOf("").c_str(), 0755); }
    std::string Put(const std::string& name, mode_t mode) {
        folder.Put(name, {1, 2, 3});
        chmod(folder.PathOf(name).c_str(), mode);
        return folder.PathOf(name);
    }
    // What a user who is not root is told: as root, asked as nobody for the
    // while, keeping root as the saved identity to come back to.
    std::string AsAUser(const std::function<std::string()>& pick) {
        if (geteuid() != 0) return pick();
        if (setresgid(65534, 65534, 0) != 0 || setresuid(65534, 65534, 0) != 0) return "cannot become nobody";
        std::string answer = pick();
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0) std::abort();
        return answer;
    }
    TempFolder folder;
};

TEST_F(PickRefusalTest, EachRefusalTellsItsOwnReason) {
    const std::string writable = Put("red.sav", 0644);
    const std::string readOnly = Put("blue.sav", 0444);
    const std::string secret = Put("secret.pkm", 0600);
    mkdir(folder.PathOf("locked").c_str(), 0555);
    const std::string inLocked = folder.PathOf("locked/new.pkm");

    EXPECT_EQ(PickRefusal(writable, true, true), "");
    EXPECT_EQ(PickRefusal(folder.PathOf("new.pkm"), false, true), "");
    // Root too: the file says it is not to be written.
    EXPECT_EQ(PickRefusal(readOnly, true, true), kReadOnly);
    EXPECT_EQ(PickRefusal(readOnly, false, true), kReadOnly);
    // The import only reads.
    EXPECT_EQ(PickRefusal(readOnly, true, false), "");
    EXPECT_EQ(AsAUser([&] { return PickRefusal(inLocked, false, true); }), kFolder);
    EXPECT_EQ(AsAUser([&] { return PickRefusal(secret, true, false); }), kUnreadable);
}

// A save is written into the file itself: a writable one in a folder the
// user cannot write to is taken, a read-only one there is not.
TEST_F(PickRefusalTest, AWritableFileInAFolderTheUserCannotWriteIsTaken) {
    mkdir(folder.PathOf("card").c_str(), 0755);
    const std::string writable = Put("card/red.sav", 0666);
    const std::string readOnly = Put("card/blue.sav", 0444);
    chmod(folder.PathOf("card").c_str(), 0555);

    EXPECT_EQ(AsAUser([&] { return PickRefusal(writable, true, true); }), "");
    EXPECT_EQ(AsAUser([&] { return PickRefusal(readOnly, true, true); }), kReadOnly);
    EXPECT_EQ(AsAUser([&] { return PickRefusal(folder.PathOf("card/new.pkm"), false, true); }), kFolder);
}

}  // namespace
