/*
 * Fills the EditorState copies of the species and move data: the maps between dex and internal
 * numbers, the species types, the chooser rows and the maps between rows and numbers.
 * BuildReferenceMaps copies all of them and then calls ApplySpeciesOrder, which rebuilds the live
 * species maps from the alphabetical ones, or from dex order when alphabetical is false. The row
 * texts never move, so SpeciesRowTextOfDex goes through the alphabetical map in either order.
 */
#include "editor/ReferenceMaps.h"

#include <algorithm>
#include <cstring>

#include "editor/EditorState.h"
#include "game/SpeciesIndex.h"
#include "editor/ReferenceTables.h"
#include "game/SpeciesTable.h"

namespace editor {

using game::kDexOfInternal;
using game::kInternalOfDex;
using game::kSpecies;
using game::Species;

void BuildReferenceMaps(EditorState& s) {
    std::copy(kDexOfInternal.begin(), kDexOfInternal.end(), s.dexOfInternal);
    std::copy(kInternalOfDex.begin(), kInternalOfDex.end(), s.internalOfDex);
    for (const Species& species : kSpecies) {
        // speciesTypes is indexed by dex - 1, so dex 1 lands in entry 0.
        s.speciesTypes[species.dex - 1][0] = species.type1;
        s.speciesTypes[species.dex - 1][1] = species.type2;
    }
    // The raw memcpy below is sound only because both sides have the same size in bytes.
    static_assert(sizeof s.speciesRows == sizeof kSpeciesRows && sizeof s.moveRows == sizeof kMoveRows);
    std::memcpy(s.speciesRows, kSpeciesRows.data(), sizeof s.speciesRows);
    std::memcpy(s.moveRows, kMoveRows.data(), sizeof s.moveRows);

    std::copy(kMoveNumberOfRow.begin(), kMoveNumberOfRow.end(), s.moveNumberOfRow);
    std::copy(kMoveRowOfNumber.begin(), kMoveRowOfNumber.end(), s.moveRowOfNumber);
    std::copy(kDexOfSpeciesRow.begin(), kDexOfSpeciesRow.end(), s.alphaSpeciesNumberOfRow);
    std::copy(kSpeciesRowOfDex.begin(), kSpeciesRowOfDex.end(), s.alphaSpeciesRowOfNumber);
    // Starts in alphabetical order, matching CheckBox2, which is created checked.
    ApplySpeciesOrder(s, true);
}

void ApplySpeciesOrder(EditorState& s, bool alphabetical) {
    std::memcpy(s.speciesNumberOfRow, s.alphaSpeciesNumberOfRow, sizeof s.speciesNumberOfRow);
    // speciesRowOfNumber is indexed by the dex itself and leaves entry 0 unused, while the alpha
    // map uses dex - 1; for example dex 25 reads alphaSpeciesRowOfNumber[24].
    for (size_t d = 1; d <= kSpeciesRowCount; ++d) s.speciesRowOfNumber[d] = s.alphaSpeciesRowOfNumber[d - 1];
    if (alphabetical) return;
    // In dex order, position p shows dex p + 1: position 0 is dex 1 and position 150 is dex 151.
    for (uint8_t p = 0; p < kSpeciesRowCount; ++p) {
        s.speciesNumberOfRow[p] = uint8_t(p + 1);
        s.speciesRowOfNumber[p + 1] = p;
    }
}

const char* SpeciesItemText(const EditorState& s, uint8_t position) {
    return SpeciesRowTextOfDex(s, s.speciesNumberOfRow[position]);
}

const char* SpeciesRowTextOfDex(const EditorState& s, uint8_t dex) {
    // Uses the alphabetical map because speciesRows stays in alphabetical order whatever order the
    // chooser uses.
    return s.speciesRows[s.alphaSpeciesRowOfNumber[dex - 1]];
}

}  // namespace editor
