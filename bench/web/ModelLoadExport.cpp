// The model's load and export of a save, a program of its own built both
// natively and to WebAssembly (web/CMakeLists.txt), so that the web bench
// times the same C++ on both sides, beside the page's own module
// (bench/web/wasm-load-export.mjs): a player's save (a full party and three
// boxes) loaded from its bytes as the page's load does it
// (SaveDocument::LoadBytes, then the language said before for this save
// looked up in the memory read once, as the page's module reads it), and
// exported whole as the document's JSON text without indents, as the page's
// module exports it for the page (json/SaveJson). Each timed
// in rounds of a few, the median of a round's time one: the load alone,
// the export alone, and the two one after the other. It writes the save it
// times to the path it is given, so that every side reads the very same
// bytes, and prints the three medians in microseconds on one line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "bench/PlayerBenchSave.h"
#include "json/JsonTextWriter.h"
#include "json/SaveJson.h"
#include "save/LanguageMemory.h"
#include "save/SaveDocument.h"

namespace {

constexpr int kRounds = 101;
constexpr int kPerRound = 20;

// What each step leaves, added up, so that none of the work is left out.
size_t kept = 0;

void Load(save::SaveDocument& document, const std::vector<uint8_t>& bytes) {
    document.LoadBytes(bytes);
    document.TakeRememberedLanguage();
    kept += document.IsLoaded();
}

void Export(const save::SaveDocument& document) {
    savejson::JsonTextWriter out(savejson::JsonTextWriter::Spacing::Compact);
    savejson::WriteSaveJson(out, document, std::nullopt);
    kept += out.Written().size();
}

template <typename Step>
double MedianMicroseconds(const Step& step) {
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPerRound; ++i) step();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / kPerRound);
    }
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVE-TO-WRITE\n", argv[0]);
        return 2;
    }
    // As the page's module does: the languages said for saves read once.
    save::ReadLanguageMemoryOnce();
    const std::vector<uint8_t>& bytes = PlayerBenchSaveImage();
    std::ofstream(argv[1], std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    save::SaveDocument loaded;
    Load(loaded, bytes);
    const double load = MedianMicroseconds([&] {
        save::SaveDocument document;
        Load(document, bytes);
    });
    const double exported = MedianMicroseconds([&] { Export(loaded); });
    const double both = MedianMicroseconds([&] {
        save::SaveDocument document;
        Load(document, bytes);
        Export(document);
    });
    if (kept == 0) return 1;
    std::printf("%.2f %.2f %.2f\n", load, exported, both);
    return 0;
}
