#pragma once
#include <string>
#include <string_view>

#include "json/JsonValues.h"

// JSON text as the document's JSON takes it: the whole of an edit
// document, or the value of one key. Read with bounds, so that no text given
// can crash the program that reads it or make it take less than it was given.
namespace savejson {

// An export nests 7 deep; objects and lists deeper than this are refused as
// they are read, before anything walks them (dumping or comparing JSON goes
// one call deeper for each level).
constexpr int kMostJsonDepth = 32;

// What is wrong with a text as a whole, for a front end to say after what
// was asked for: no JSON (the parser's own words, "syntax error ...", in
// text), nesting past kMostJsonDepth, or a key given twice in one object
// (the last would take the place of the first unseen; text is its key).
struct NotJson {
    enum class Why { Syntax, TooDeep, KeyTwice } why;
    std::string text;
};

// text as JSON, or NotJson. A number too large for any number type is
// refused (BadValue) by the key it stands at, below root, as a whole number.
Json ParseJson(std::string_view text, const std::string& root);

}  // namespace savejson
