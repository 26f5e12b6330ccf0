// Loading and showing a save through the real window, against the least a
// load that shows a member costs in Qt: the same file read with QFile and
// the same twenty controls filled, as plain Qt widgets.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/BenchSave.h"
#include "bench/PlainMemberControls.h"
#include "support/FormDriver.h"

namespace {

const std::string& SavePath() {
    static const std::string path = [] {
        const BenchFolder& folder = BenchFolder::Get();
        folder.Put("load.sav", BenchSaveImage());
        return folder.PathOf("load.sav");
    }();
    return path;
}

std::vector<QWidget*> MemberControlsOf(TForm1& editor) {
    std::vector<QWidget*> widgets;
    for (TControl* control : form::SwitchedControls(editor)) widgets.push_back(control->Widget());
    return widgets;
}

// A shown editor window with the bench save loaded, as the user has it after
// "Nahrat SAV".
struct ShownEditor {
    ShownEditor() {
        editor->Show();
        Load();
    }
    void Load() {
        dialogs.Answer(SavePath());
        form::Click(editor->Button1);
    }
    bool Loaded() const { return editor->currentMember == 0 && editor->ComboBox1->Count() == 6; }

    form::DialogScript dialogs;
    std::unique_ptr<TForm1> editor = form::NewEditor();
};

// The user's whole "Nahrat SAV" on the shown window: the dialog's answer,
// the read, the party list and the first member in the controls. The repaint
// it asks for comes after the click, in the event loop, and is not timed.
void BM_LoadAndShowSave(benchmark::State& state) {
    ShownEditor shown;
    QCoreApplication::processEvents();
    for (auto _ : state) {
        shown.Load();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (!shown.Loaded()) state.SkipWithError("the save did not load");
}
BENCHMARK(BM_LoadAndShowSave)->Unit(benchmark::kMicrosecond);

// The same load into plain Qt widgets: they start each round as the editor's
// are before its load, and end showing exactly what the editor's show after
// it. The texts are the editor's, taken once beforehand, so turning the
// save's bytes into them is left out.
void BM_PlainQtLoad(benchmark::State& state) {
    ShownEditor shown;
    const std::vector<QWidget*> editorControls = MemberControlsOf(*shown.editor);
    const MemberScreen screen = ScreenOf(editorControls);
    PlainMemberControls plain(editorControls);
    plain.Show();
    const QString path = QString::fromStdString(SavePath());
    const qint64 size = qint64(BenchSaveImage().size());
    bool read = true;
    for (auto _ : state) {
        state.PauseTiming();
        plain.Reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        read = plain.Load(path, size, screen);
    }
    if (!shown.Loaded()) state.SkipWithError("the save did not load in the editor");
    else if (!read) state.SkipWithError("the plain load did not read the save whole");
    else if (!(ScreenOf(plain.Controls()) == screen)) state.SkipWithError("the plain controls show other than the editor's");
}
BENCHMARK(BM_PlainQtLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
