// The native model's load and export of a save, timed as the web bench times
// the WebAssembly one (bench/web/wasm-load-export.mjs): a player's save (a
// full party and three boxes) loaded from its bytes (SaveDocument::LoadBytes)
// and exported whole as the document's JSON text (json/SaveJson), rounds of
// a few of each, the median of a round's time a load and export. It writes the save it times to the
// path it is given, so that the WebAssembly side and the browser read the
// very same bytes, and prints the median in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "bench/PlayerBenchSave.h"
#include "json/JsonTextWriter.h"
#include "json/SaveJson.h"
#include "save/SaveDocument.h"

namespace {

constexpr int kRounds = 101;
constexpr int kPerRound = 20;

// One load and export; the text's length, so that none of it is left out.
size_t LoadAndExport(const std::vector<uint8_t>& bytes) {
    save::SaveDocument document;
    document.LoadBytes(bytes);
    savejson::JsonTextWriter out;
    savejson::WriteSaveJson(out, document, std::nullopt);
    return out.Written().size();
}

double MedianMicroseconds(const std::vector<uint8_t>& bytes) {
    std::vector<double> rounds;
    size_t written = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPerRound; ++i) written += LoadAndExport(bytes);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / kPerRound);
    }
    if (written == 0) std::fprintf(stderr, "the export wrote nothing\n");
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAVE-TO-WRITE\n", argv[0]);
        return 2;
    }
    const std::vector<uint8_t>& bytes = PlayerBenchSaveImage();
    std::ofstream(argv[1], std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    LoadAndExport(bytes);
    std::printf("%.2f\n", MedianMicroseconds(bytes));
    return 0;
}
