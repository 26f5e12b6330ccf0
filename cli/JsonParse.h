#pragma once
#include <string>
#include <string_view>

#include "cli/JsonValues.h"

// JSON text as this program takes it: the whole of an edit document, or a
// value typed after KEY=. Read with bounds, so that no text given can crash
// the program or make it take less than it was given.
namespace cli {

// An export nests 7 deep; objects and lists deeper than this are refused as
// they are read, before anything walks them (dumping or comparing JSON goes
// one call deeper for each level).
constexpr int kMostJsonDepth = 32;

// What is wrong with a text as a whole, to be said after what was asked for:
// no JSON ("syntax error ..."), nesting past kMostJsonDepth, or a key given
// twice in one object (the last would take the place of the first unseen).
struct NotJson {
    std::string why;
};

// text as JSON, or NotJson. A number too large for any number type is
// refused (BadInput) by the key it stands at, below root, as a whole number.
Json ParseJson(std::string_view text, const std::string& root);

}  // namespace cli
