#pragma once
#include <string>

#include "save/SaveFindings.h"

// A finding as this program says it: what is wrong, and what the game does
// with it.
namespace cli {

std::string WhatText(const save::Finding& finding);
std::string GameDoesText(const save::Finding& finding);

}  // namespace cli
