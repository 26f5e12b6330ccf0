#pragma once
#include <string>

#include "save/SaveDocument.h"
#include "save/SaveFindings.h"

// A finding in document as this program says it: what is wrong, and what
// the game does with it, by the counts of the document's layout, types
// named as the games of its language name them.
namespace cli {

std::string WhatText(const save::Finding& finding, const save::SaveDocument& document);
std::string GameDoesText(const save::Finding& finding, const save::SaveDocument& document);

}  // namespace cli
