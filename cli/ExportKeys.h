#pragma once
#include <string>

#include "save/DocumentKeys.h"
#include "save/MemberFields.h"
#include "save/TrainerFields.h"

// The export's keys as the terminal program reads a document by them and
// writes its own answers in the export's words: a field's or region's name
// within its object ("species", "current"), as a Json is indexed.
namespace cli {

inline std::string Leaf(save::DocumentKey key) { return std::string(save::LeafOf(key)); }
inline std::string Leaf(save::TrainerField field) { return std::string(save::LeafOf(field)); }
inline std::string Leaf(save::MemberField field) { return std::string(save::LeafOf(field)); }
inline std::string Leaf(save::MoveSlotField field) { return std::string(save::KeyOf(field)); }
inline std::string Leaf(save::ItemField field) { return std::string(save::KeyOf(field)); }

}  // namespace cli
