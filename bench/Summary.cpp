/*
 * Prints a markdown table that sets each benchmark median against its floor, with a target ratio
 * for each row. Timed rows look up medians by benchmark name in the MedianCollector. Start and
 * memory rows come from the StartComparison results. A row that lacks either side prints "not
 * measured" instead of a ratio. Closing notes tell why the starts were not measured, or why the
 * write figures mean little.
 */
#include "bench/Summary.h"

#include <cstdio>
#include <initializer_list>

#include "bench/MedianCollector.h"

namespace {

// Three figures, as a person reads them: 119 us, 4.52 us, 39.9 ms.
std::string ThreeFigures(double value, const char* unit) {
    char text[32];
    // Picks decimals by size: 119.4 gives "119", 4.517 gives "4.52" and 39.94 gives "39.9".
    const char* format = value >= 100 ? "%.0f %s" : value >= 10 ? "%.1f %s" : "%.2f %s";
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}

std::string Duration(double seconds) {
    // A millisecond or more shows in ms, less in us: 0.0399 s gives 39.9 ms and 0.000119 s gives
    // 119 us.
    if (seconds >= 1e-3) return ThreeFigures(seconds * 1e3, "ms");
    return ThreeFigures(seconds * 1e6, "us");
}

// Divides KiB by 1024, so 40960 KiB shows as 40.0 MiB.
std::string Memory(long kiB) { return ThreeFigures(double(kiB) / 1024, "MiB"); }

void PrintRow(const char* measure, const std::string& result, double target, bool met) {
    // %.3g trims the target to at most three significant figures, so 1.5 prints as 1.5x and 1.15
    // as 1.15x; ", missed" is added only when met is false.
    std::printf("| %s | %s | %.3gx%s |\n", measure, result.c_str(), target, met ? "" : ", missed");
}

void PrintRatioRow(const char* measure, double top, double bottom, const std::string& topText,
                   const std::string& bottomText, double target) {
    char ratio[32];
    // The ratio is top over bottom, and the row is met when it is at or under the target: 3.0 ms
    // over 2.0 ms gives 1.50x, which meets a target of 1.5.
    std::snprintf(ratio, sizeof ratio, "%.2fx", top / bottom);
    PrintRow(measure, std::string(ratio) + " (" + topText + " / " + bottomText + ")", target, top / bottom <= target);
}

// The floor is the sum of the medians of floors, shown as one duration.
void PrintTimedRow(const MedianCollector& times, const char* measure, const char* measured,
                   std::initializer_list<const char*> floors, double target) {
    // bottom starts at zero rather than empty so that the parts can be summed; one missing part
    // empties it, and later parts cannot fill it again.
    std::optional<double> top = times.MedianSeconds(measured), bottom = 0.0;
    std::string names = measured;
    for (const char* floor : floors) {
        const std::optional<double> part = times.MedianSeconds(floor);
        bottom = part && bottom ? std::optional(*bottom + *part) : std::nullopt;
        // Every benchmark involved is joined with "or", for the not-measured message.
        names += std::string(" or ") + floor;
    }
    if (!top || !bottom) {
        std::printf("| %s | not measured (%s did not run) | %.3gx |\n", measure, names.c_str(), target);
        return;
    }
    PrintRatioRow(measure, *top, *bottom, Duration(*top), Duration(*bottom), target);
}

void PrintTimedRow(const MedianCollector& times, const char* measure, const char* measured, const char* floor,
                   double target) {
    // The single-floor form, used by most rows.
    PrintTimedRow(times, measure, measured, {floor}, target);
}

}  // namespace

void PrintSummary(const MedianCollector& times, const std::optional<StartComparison>& starts,
                  const std::optional<StartComparison>& pcStarts, const std::string& startsSkipped, bool folderInMemory) {
    constexpr const char* kStart = "start until the window is shown / a bare Qt window of the same widgets";
    constexpr const char* kMemory = "peak memory / the same bare Qt window";
    constexpr double kStartTarget = 1.15, kMemoryTarget = 1.15;

    std::printf("\nEach measure against its floor: medians of the interleaved repetitions");
    // The count of starts is printed only when the starts were taken and none failed.
    if (starts && starts->failure.empty())
        std::printf(", and of %d starts of each program in turns, from launch to first frame", starts->runs);
    std::printf(".\n\n| measure | result | target |\n| --- | --- | --- |\n");
    PrintTimedRow(times, "loading and showing a 32 KiB save / a plain Qt load of the same file and controls",
                  "BM_LoadAndShowSave", "BM_PlainQtLoad", 2.0);
    PrintTimedRow(times, "safe save write with its backup / raw write + flush + rename", "BM_WriteSave",
                  "BM_RawWriteAndRename", 1.5);
    PrintTimedRow(times,
                  "safe save write with its backup / old bytes copied and flushed with their folder, new ones written "
                  "in place and flushed",
                  "BM_WriteSave", "BM_CopyThenWriteInPlace", 1.2);
    PrintTimedRow(times,
                  "the 151 species' names of the six languages' games read and written by the name codec / as many "
                  "English names by the window's ASCII codec",
                  "BM_NamesOfEveryLanguage", "BM_AsciiNames", 6.0);
    PrintTimedRow(times, "quorvane-save export of a 32 KiB save / cat of the same file, whole processes", "BM_CliExport",
                  "BM_CliCat", 1.5);
    PrintTimedRow(times, "quorvane-save export of the same save as the German games leave it / of the English one, whole processes",
                  "BM_CliExportGerman", "BM_CliExport", 1.05);
    PrintTimedRow(times,
                  "quorvane-save export of the same party and boxes in a Japanese save / of the English one, whole processes",
                  "BM_CliExportJapanese", "BM_CliExport", 1.05);
    PrintTimedRow(times, "quorvane-save set --dry-run of one key of a 32 KiB save / cat of the same file, whole processes",
                  "BM_CliSetDryRun", "BM_CliCat", 1.5);
    // This floor is the sum of two medians: the dry run plus the write done in the process.
    PrintTimedRow(times,
                  "quorvane-save set that writes / its dry run + the same write with its backup in process",
                  "BM_CliSet", {"BM_CliSetDryRun", "BM_CliWriteInProcess"}, 1.1);
    // Four times the document in no more than four times the time (and a
    // little for the start both share): linear, where the square would give 16.
    PrintTimedRow(times, "quorvane-save apply refusing 4 MiB of unknown keys / 1 MiB of them, whole processes",
                  "BM_CliApplyUnknownKeys4MiB", "BM_CliApplyUnknownKeys1MiB", 4.5);
    PrintTimedRow(times, "quorvane-save apply refusing 100,000 members in the party / 25,000, whole processes",
                  "BM_CliApplyParty100000", "BM_CliApplyParty25000", 4.5);
    // An absent comparison takes startsSkipped as its reason, and a failed one takes its own
    // failure; empty means both start rows are measured.
    const std::string startsMissing = !starts ? startsSkipped : starts->failure;
    if (!startsMissing.empty()) {
        std::printf("| %s | not measured | %.3gx |\n", kStart, kStartTarget);
        std::printf("| %s | not measured | %.3gx |\n", kMemory, kMemoryTarget);
    } else {
        PrintRatioRow(kStart, starts->editorSeconds, starts->bareSeconds, Duration(starts->editorSeconds),
                      Duration(starts->bareSeconds), kStartTarget);
        // Peak memory is compared as a ratio of KiB, with each side printed in MiB.
        PrintRatioRow(kMemory, double(starts->editorPeakKiB), double(starts->barePeakKiB),
                      Memory(starts->editorPeakKiB), Memory(starts->barePeakKiB), kMemoryTarget);
    }
    constexpr const char* kPcStart =
        "Quorvane PC: start until shown with a save open / a bare Qt main window of the same widgets filled from a "
        "plain read";
    // The PC starts follow the same rule, with their own fixed target of 1.25.
    const std::string pcMissing = !pcStarts ? startsSkipped : pcStarts->failure;
    if (!pcMissing.empty())
        std::printf("| %s | not measured | 1.25x |\n", kPcStart);
    else
        PrintRatioRow(kPcStart, pcStarts->editorSeconds, pcStarts->bareSeconds, Duration(pcStarts->editorSeconds),
                      Duration(pcStarts->bareSeconds), 1.25);
    PrintTimedRow(times, "Quorvane PC: switching boxes / the same slots filled from memory", "BM_PcSwitchBox",
                  "BM_PcBoxFromMemory", 1.2);
    PrintTimedRow(times, "Quorvane PC: choosing a slot / the same Member page filled from memory", "BM_PcChooseSlot",
                  "BM_PcMemberFromMemory", 1.2);
    std::printf("\n");
    if (!startsMissing.empty()) std::printf("Starts not measured: %s\n", startsMissing.c_str());
    // The PC reason is printed only when the general starts were measured, so one skip reason is
    // not printed twice.
    if (startsMissing.empty() && !pcMissing.empty()) std::printf("Quorvane PC's starts not measured: %s\n", pcMissing.c_str());
    // Warns that when the folder lives in memory, the flushes in the write rows cost nothing.
    if (folderInMemory)
        std::printf("The bench folder is in memory, where a flush costs nothing: the write figures mean little.\n");
}
