// Names through the codec of every language's character set, as a save's
// names are shown and written: the 151 species' names of the six languages'
// games, read from their codes to text and written from text to codes,
// against the least a name's codec costs, the editor window's ASCII one (a
// table look-up a byte) over the English names.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/Language.h"
#include "game/SpeciesTable.h"
#include "save/GameText.h"
#include "save/NameLookup.h"
#include "save/NameText.h"
#include "save/SaveLayout.h"

namespace {

struct CodedName {
    game::CharacterSet set;
    std::string text;
    std::vector<uint8_t> codes;
};

// Each language's species names, with the codes its games write them in.
const std::vector<CodedName>& NamesOfEveryLanguage() {
    static const std::vector<CodedName> names = [] {
        std::vector<CodedName> all;
        for (const game::LanguageRow& row : game::kLanguages)
            for (const game::Species& species : game::kSpecies) {
                const std::string text(save::SpeciesSpelling(species.internal, row.language));
                const save::NameCodes coded = save::CodesOfText(text, row.characters, save::Spelling::Game);
                all.push_back({row.characters, save::NameText(coded.codes, row.characters), coded.codes});
            }
        return all;
    }();
    return names;
}

void BM_NamesOfEveryLanguage(benchmark::State& state) {
    const std::vector<CodedName>& names = NamesOfEveryLanguage();
    for (auto _ : state)
        for (const CodedName& name : names) {
            benchmark::DoNotOptimize(save::NameText(name.codes, name.set));
            benchmark::DoNotOptimize(save::CodesOfText(name.text, name.set));
        }
    state.SetItemsProcessed(int64_t(state.iterations() * names.size()));
}
BENCHMARK(BM_NamesOfEveryLanguage)->Unit(benchmark::kMicrosecond);

// The same number of names, the English ones, through the window's codec.
void BM_AsciiNames(benchmark::State& state) {
    std::vector<std::string> names;
    for (const game::Species& species : game::kSpecies)
        names.emplace_back(save::SpeciesSpelling(species.internal, game::Language::English));
    const size_t rounds = NamesOfEveryLanguage().size() / names.size();
    uint8_t slot[save::kInternational.nameSlot];
    for (auto _ : state)
        for (size_t round = 0; round < rounds; ++round)
            for (const std::string& name : names) {
                save::EncodeName(name, slot);
                benchmark::DoNotOptimize(save::DecodeName(slot));
            }
    state.SetItemsProcessed(int64_t(state.iterations() * rounds * names.size()));
}
BENCHMARK(BM_AsciiNames)->Unit(benchmark::kMicrosecond);

}  // namespace
