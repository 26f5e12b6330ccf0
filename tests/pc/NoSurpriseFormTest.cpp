// Quorvane PC never crashes and never acts behind the player's back:
// quitting after an edit, a cut carried into another save, a release or a
// clearing with no question, a file that is no save.
#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "pc/TrainerPage.h"
#include "tests/pc/PcWithSave.h"
#include "tests/pc/QuestionAnswer.h"

namespace {

// Quitting after an edit drops the undo steps while the window goes: none
// of what listened to them may be gone by then. Fifty rounds, as a crash
// that depends on what the freed memory holds shows only now and then; the
// sanitizer build shows any touch of freed memory at once.
TEST(NoSurprise, QuittingAfterAnEditFiftyTimesInARowTouchesNothingFreed) {
    QTemporaryDir folder;
    const QString path = folder.filePath("red.sav");
    PcWithSave::WriteFile(path, fixture::PartyOfThreeAndBoxes());
    for (int round = 0; round < 50; ++round) {
        auto window = std::make_unique<pc::MainWindow>();
        window->show();
        ASSERT_TRUE(window->OpenSave(path));
        qobject_cast<QSpinBox*>(window->Trainer()->FieldOf("trainer.money"))->setValue(round + 1);
        window->Choice().SetCut(save::MemberSlot::Party(1));
        QuestionAnswer discard("Discard");
        ASSERT_TRUE(window->close());
        ASSERT_TRUE(discard.asked);
        window.reset();
    }
}

}  // namespace
