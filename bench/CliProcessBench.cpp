// quorvane-save as a user or a script meets it: a whole process that reads a
// 32 KiB save and exports it, or sets one value and writes the save back,
// against the least a process that reads the same file costs: cat of it.
// All three write their output to /dev/null and are waited for; the time
// that counts is the wall clock, as the parent spends almost none of its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/BenchSave.h"

extern char** environ;

namespace {

const std::string& CliSavePath() {
    static const std::string path = [] {
        BenchFolder::Get().Put("cli.sav", BenchSaveImage());
        return BenchFolder::Get().PathOf("cli.sav");
    }();
    return path;
}

// Runs argv with its standard output and error on /dev/null; whether it ended with status 0.
bool RunProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Run(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (!RunProcess(args)) {
            state.SkipWithError("the process failed");
            break;
        }
}

void BM_CliExport(benchmark::State& state) { Run(state, {QUORVANE_SAVE_PROGRAM, "export", CliSavePath()}); }
BENCHMARK(BM_CliExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each set changes the money, so each one writes the save.
void BM_CliSet(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        const std::string money = "trainer.money=" + std::to_string(1000 + round++ % 2);
        if (!RunProcess({QUORVANE_SAVE_PROGRAM, "set", CliSavePath(), money})) {
            state.SkipWithError("the set failed");
            break;
        }
    }
}
BENCHMARK(BM_CliSet)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CatSave(benchmark::State& state) { Run(state, {"/bin/cat", CliSavePath()}); }
BENCHMARK(BM_CatSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
