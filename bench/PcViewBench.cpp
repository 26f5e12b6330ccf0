// Quorvane PC's two everyday views against filling the same widgets from
// members already in memory: switching the box shown, and choosing a slot
// whose member the Member page shows. What lies between the two is the
// read through the document. The repaints the widgets ask for wait for the
// event loop, in both alike, and are not timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <array>
#include <memory>

#include "bench/BenchFolder.h"
#include "bench/PcBenchSave.h"
#include "pc/BoxesPage.h"
#include "pc/MainWindow.h"
#include "pc/MemberPage.h"

namespace {

// The boxes a switch goes through: those that hold members, and one empty.
constexpr std::array<int, 4> kBoxes = {1, 2, 3, 0};
// The slots a choice goes through: party, box and box again.
const std::array<save::MemberSlot, 3> kSlots = {save::MemberSlot::Party(1), save::MemberSlot::Box(2, 6),
                                                save::MemberSlot::Box(3, 19)};

struct ShownPc {
    ShownPc() {
        const BenchFolder& folder = BenchFolder::Get();
        folder.Put("pc.sav", PcBenchSaveImage());
        window.show();
        opened = window.OpenSave(QString::fromStdString(folder.PathOf("pc.sav")));
        QCoreApplication::processEvents();
    }
    pc::MainWindow window;
    bool opened = false;
};

void BM_PcSwitchBox(benchmark::State& state) {
    ShownPc pc;
    pc.window.Pages()->setCurrentWidget(pc.window.Boxes());
    size_t i = 0;
    for (auto _ : state) {
        pc.window.Boxes()->ShowBox(kBoxes[i++ % kBoxes.size()]);
    }
    if (!pc.opened) state.SkipWithError("the save did not open");
}
BENCHMARK(BM_PcSwitchBox)->Unit(benchmark::kMicrosecond);

void BM_PcBoxFromMemory(benchmark::State& state) {
    ShownPc pc;
    pc.window.Pages()->setCurrentWidget(pc.window.Boxes());
    std::array<std::optional<std::vector<save::Member>>, kBoxes.size()> members;
    for (size_t b = 0; b < kBoxes.size(); ++b) members[b] = pc.window.CurrentSession().Document().GetBox(uint8_t(kBoxes[b]));
    size_t i = 0;
    for (auto _ : state) {
        const size_t b = i++ % kBoxes.size();
        pc.window.Boxes()->ShowBoxMembers(kBoxes[b], members[b]);
    }
    if (!pc.opened) state.SkipWithError("the save did not open");
}
BENCHMARK(BM_PcBoxFromMemory)->Unit(benchmark::kMicrosecond);

void BM_PcChooseSlot(benchmark::State& state) {
    ShownPc pc;
    pc.window.Pages()->setCurrentWidget(pc.window.Member());
    size_t i = 0;
    for (auto _ : state) {
        pc.window.Choice().Choose(kSlots[i++ % kSlots.size()]);
    }
    if (!pc.opened) state.SkipWithError("the save did not open");
}
BENCHMARK(BM_PcChooseSlot)->Unit(benchmark::kMicrosecond);

void BM_PcMemberFromMemory(benchmark::State& state) {
    ShownPc pc;
    pc.window.Pages()->setCurrentWidget(pc.window.Member());
    std::array<std::optional<save::Member>, kSlots.size()> members;
    for (size_t s = 0; s < kSlots.size(); ++s) members[s] = pc.window.CurrentSession().Document().GetMember(kSlots[s]);
    size_t i = 0;
    for (auto _ : state) {
        const size_t s = i++ % kSlots.size();
        pc.window.Member()->Show(kSlots[s], members[s]);
    }
    if (!pc.opened) state.SkipWithError("the save did not open");
}
BENCHMARK(BM_PcMemberFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
