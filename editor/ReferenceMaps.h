#pragma once
#include <cstdint>

struct EditorState;

// The editor's own copies of the tables and maps, and the two orders of the
// species chooser.
namespace editor {

// Copies the tables and maps into state, with the species in alphabetical order.
void BuildReferenceMaps(EditorState& state);

// Rewrites the two species maps for the chosen order of the species chooser.
void ApplySpeciesOrder(EditorState& state, bool alphabetical);

// Text of the species chooser's item at position (0..150) in the current order.
const char* SpeciesItemText(const EditorState& state, uint8_t position);

// Text of the species row of dex (1..151), the same in either order.
const char* SpeciesRowTextOfDex(const EditorState& state, uint8_t dex);

}  // namespace editor
