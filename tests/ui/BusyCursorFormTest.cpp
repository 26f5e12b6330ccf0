// A slow disk keeps the user waiting: the window shows it while a file is
// read or written, and only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "support/CursorWatch.h"
#include "support/EditorWithSave.h"
#include "support/ScopedFileOps.h"

namespace {

// Each test starts with two members loaded and an empty message line, so any caption left
// afterwards comes from the case.
class BusyCursorWhileFiles : public EditorWithSave {
protected:
    void SetUp() override {
        EditorWithSave::SetUp();
        LoadParty({fixture::Member(), fixture::Member()});
        ASSERT_EQ(f->pmsg->Caption(), "");
    }
};

TEST_F(BusyCursorWhileFiles, ReadingAndWritingEachFileShowTheBusyCursor) {
    // Export is answered with a bare name and writes team.pkm, which the import case then reads,
    // so the order matters.
    struct Case { const char* name; std::function<void()> act; } cases[] = {
        {"load", [&] { Load(loaded); }},
        {"save", [&] { form::Click(f->Button2); }},
        {"export", [&] { dialogs.Answer(folder.PathOf("team")); form::Click(f->Button4); }},
        {"import", [&] { dialogs.Answer(folder.PathOf("team.pkm")); form::Click(f->Button3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CursorWatch watch;
        {
            // Only the case's own file calls pass through the watch, and the scope closes before
            // the checks.
            ScopedFileOps use(watch);
            c.act();
        }
        EXPECT_EQ(f->pmsg->Caption(), "");
        ASSERT_FALSE(watch.busy.empty()) << "no file was opened";
        // Each recorded entry must have found the busy cursor up.
        for (bool busy : watch.busy) EXPECT_TRUE(busy);
        // After the act returns, the override cursor must be gone.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
