// quorvane-save as a user or a script meets it: a whole process that reads a
// 32 KiB save and exports it, lists what one change would make of it (a dry
// run), or makes the change and writes the save back, against the least a
// process that reads the same file costs: cat of it; and the export of the
// same save as the German and the Japanese games leave it, against the
// English one's. All write their output
// to /dev/null and are waited for; the time that counts is the wall clock,
// as the parent spends almost none of its own. The write a set makes is
// also timed alone, in process, so that what a set adds to its dry run can
// be held to it. Documents of many entries that apply refuses, of two sizes,
// show the time it takes growing as their size does. Every benchmark here
// is named BM_Cli..., so that --benchmark_filter=Cli runs them all, the
// floor included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "bench/PlayerBenchSave.h"
#include "save/Bcd.h"
#include "save/SaveDocument.h"
#include "support/JapaneseSoundSave.h"
#include "support/SoundSave.h"

extern char** environ;

namespace {

// The same save as the German games leave it: a nickname in their letters
// (KÄFER, with the Ä only their naming screen types) tells its language,
// which the export then names everything in.
std::vector<uint8_t> GermanCliSaveImage() {
    std::vector<uint8_t> save = PlayerBenchSaveImage();
    fixture::PutPartyNickname(save, 0, fixture::kKaefer);
    fixture::SealMainData(save);
    return save;
}

// The same party and boxes in the Japanese games' layout: six members, boxes
// 2, 3 and 4 of 3, 7 and 20, the others empty, and the Japanese sound save's
// Day Care and Hall of Fame.
std::vector<uint8_t> JapaneseCliSaveImage() {
    namespace japanese = fixture::japanese;
    std::vector<uint8_t> save = japanese::SoundSave();
    for (uint8_t species : {0x99, 0x54, 0x99, 0x54}) japanese::AddPartyMember(save, species, japanese::kFushigidane);
    const uint8_t counts[8] = {0, 3, 7, 20, 0, 0, 0, 0};
    for (size_t box = 1; box < 8; ++box) japanese::PutBox(save, japanese::BoxSlot(box), counts[box]);
    for (size_t bank = 0; bank < 2; ++bank) {
        const size_t at = japanese::kBankBytes[bank];
        save[at] = japanese::BankByteAfterAWrite(save, bank, save[at]);
    }
    japanese::SealMainData(save);
    return save;
}

std::string PathOfSave(const char* name, const std::vector<uint8_t>& image) {
    BenchFolder::Get().Put(name, image);
    return BenchFolder::Get().PathOf(name);
}

const std::string& CliSavePath() {
    static const std::string path = PathOfSave("cli.sav", PlayerBenchSaveImage());
    return path;
}

// The bench's environment, with the backups the writing set keeps in the
// bench folder rather than in the home of whoever runs the bench.
const std::vector<char*>& SpawnedEnvironment() {
    static std::string dataHome = "XDG_DATA_HOME=" + BenchFolder::Get().PathOf("data");
    static const std::vector<char*> environment = [] {
        std::vector<char*> entries;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) entries.push_back(*e);
        entries.push_back(dataHome.data());
        entries.push_back(nullptr);
        return entries;
    }();
    return environment;
}

// Runs argv with its standard output and error on /dev/null; whether it
// ended with status expected.
bool RunProcess(std::vector<std::string> args, int expected = 0) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), SpawnedEnvironment().data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == expected;
}

void Run(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (!RunProcess(args)) {
            state.SkipWithError("the process failed");
            break;
        }
}

// Each benchmark here takes many short rounds, where the bench's default is
// fewer longer ones: randomly interleaved, they spread whatever else the
// machine runs over the program and cat alike, which a ratio of two times
// of a millisecond needs.
void Rounds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(45)->MinTime(0.03);
}

// The money a writing round sets: other than the last writing round left in
// the save, whichever benchmark made it, so that every round has a change
// to write. The dry run sets money no writing round leaves.
uint32_t NextMoney() {
    static uint32_t last = 0;
    last = last == 1000 ? 1001 : 1000;
    return last;
}
constexpr uint32_t kDryRunMoney = 2000;

void BM_CliExport(benchmark::State& state) { Run(state, {QUORVANE_SAVE_PROGRAM, "export", CliSavePath()}); }
BENCHMARK(BM_CliExport)->Apply(Rounds);

void BM_CliExportGerman(benchmark::State& state) {
    static const std::string path = PathOfSave("cli-german.sav", GermanCliSaveImage());
    Run(state, {QUORVANE_SAVE_PROGRAM, "export", path});
}
BENCHMARK(BM_CliExportGerman)->Apply(Rounds);

void BM_CliExportJapanese(benchmark::State& state) {
    static const std::string path = PathOfSave("cli-japanese.sav", JapaneseCliSaveImage());
    Run(state, {QUORVANE_SAVE_PROGRAM, "export", path});
}
BENCHMARK(BM_CliExportJapanese)->Apply(Rounds);

void BM_CliSetDryRun(benchmark::State& state) {
    Run(state, {QUORVANE_SAVE_PROGRAM, "set", CliSavePath(), "trainer.money=" + std::to_string(kDryRunMoney), "--dry-run"});
}
BENCHMARK(BM_CliSetDryRun)->Apply(Rounds);

void BM_CliSet(benchmark::State& state) {
    for (auto _ : state)
        if (!RunProcess({QUORVANE_SAVE_PROGRAM, "set", CliSavePath(), "trainer.money=" + std::to_string(NextMoney())})) {
            state.SkipWithError("the set failed");
            break;
        }
}
BENCHMARK(BM_CliSet)->Apply(Rounds);

// What a writing set does beyond its dry run: the document's write of the
// same change, with its backup, into the same file. The load and the edit
// before it are not timed.
void BM_CliWriteInProcess(benchmark::State& state) {
    setenv("XDG_DATA_HOME", BenchFolder::Get().PathOf("data").c_str(), 1);
    for (auto _ : state) {
        state.PauseTiming();
        save::SaveDocument document;
        document.Load(CliSavePath());
        save::Trainer trainer = document.GetTrainer();
        save::WriteBcd(NextMoney(), trainer.money);
        const bool edited = !document.SetTrainer(trainer) && document.HasChanges();
        state.ResumeTiming();
        if (!edited || document.Write().disk.outcome != file::WriteOutcome::Written) {
            state.SkipWithError("the write failed");
            break;
        }
    }
}
BENCHMARK(BM_CliWriteInProcess)->Apply(Rounds);

void BM_CliCat(benchmark::State& state) { Run(state, {"/bin/cat", CliSavePath()}); }
BENCHMARK(BM_CliCat)->Apply(Rounds);

// A JSON document of size bytes at most: head, as many entries as fit
// (entry(0), entry(1), ... separated by commas), then tail.
template <typename Entry>
std::string DocumentOf(const char* name, const std::string& head, Entry entry, const std::string& tail, size_t size) {
    const std::string path = BenchFolder::Get().PathOf(name);
    std::string text = head;
    for (size_t n = 0;; ++n) {
        const std::string next = (n ? "," : "") + entry(n);
        if (text.size() + next.size() + tail.size() > size) break;
        text += next;
    }
    std::ofstream(path, std::ios::binary) << text << tail;
    return path;
}

std::string UnknownKeys(const char* name, size_t size) {
    return DocumentOf(name, "{", [](size_t n) { return "\"key" + std::to_string(1000000 + n) + "\":0"; }, "}", size);
}

std::string PartyOf(const char* name, size_t members) {
    return DocumentOf(name, "{\"party\":[", [](size_t) { return std::string("{}"); }, "]}",
                      std::strlen("{\"party\":[]}") + 3 * members - 1);
}

// apply's refusal of a document (exit status 4), each round a whole process.
// They take a large part of a second: fewer rounds of one run each.
void Refused(benchmark::State& state, const std::string& document) {
    for (auto _ : state)
        if (!RunProcess({QUORVANE_SAVE_PROGRAM, "apply", CliSavePath(), document}, 4)) {
            state.SkipWithError("apply did not refuse the document");
            break;
        }
}

void LongRounds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->Iterations(1);
}

void BM_CliApplyUnknownKeys4MiB(benchmark::State& state) {
    static const std::string path = UnknownKeys("keys-4mib.json", 4 << 20);
    Refused(state, path);
}
BENCHMARK(BM_CliApplyUnknownKeys4MiB)->Apply(LongRounds);

void BM_CliApplyUnknownKeys1MiB(benchmark::State& state) {
    static const std::string path = UnknownKeys("keys-1mib.json", 1 << 20);
    Refused(state, path);
}
BENCHMARK(BM_CliApplyUnknownKeys1MiB)->Apply(LongRounds);

void BM_CliApplyParty100000(benchmark::State& state) {
    static const std::string path = PartyOf("party-100000.json", 100000);
    Refused(state, path);
}
BENCHMARK(BM_CliApplyParty100000)->Apply(LongRounds);

void BM_CliApplyParty25000(benchmark::State& state) {
    static const std::string path = PartyOf("party-25000.json", 25000);
    Refused(state, path);
}
BENCHMARK(BM_CliApplyParty25000)->Apply(LongRounds);

}  // namespace
