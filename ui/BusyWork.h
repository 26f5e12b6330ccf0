#pragma once
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Reading or writing a file, which a slow disk (a memory card, a network
// share) can make last seconds a call. The work runs off the window's
// thread, under the busy cursor; the handler that asked for it waits. Work
// done within a moment is waited for as any call is. Longer work is waited
// for with the window's events going on: it paints and answers a screen
// reader, but takes no input (keys, clicks, drops, closing), and no handler runs,
// so nothing is started twice, until the work is done. The handler then
// goes on, on the window's thread, as it would after a quick read.
bool BusyWorkUnderWay();

// Runs work as above; an exception it throws is thrown here.
void RunBusyWork(const std::function<void()>& work);

// What work answers, run as above.
template <class Work>
auto WhileBusy(Work&& work) {
    std::optional<std::invoke_result_t<Work&>> result;
    RunBusyWork([&] { result.emplace(work()); });
    return std::move(*result);
}
