#pragma once
#include <string>
#include <string_view>

#include "cli/BadInput.h"
#include "json/JsonParse.h"

// JSON text as this program takes it: the whole of an edit document, or a
// value typed after KEY=, read by the document's JSON (json/JsonParse.h)
// and refused in this program's words.
namespace cli {

using savejson::Json;

// What is wrong with a text as a whole, in words to be said after what was
// asked for: no JSON ("syntax error ..."), nesting too deep, or a key given
// twice in one object.
struct NotJson {
    std::string why;
};

// text as JSON, or NotJson. A number too large for any number type is
// refused (BadInput) by the key it stands at, below root, as a whole number.
Json ParseJson(std::string_view text, const std::string& root);

}  // namespace cli
