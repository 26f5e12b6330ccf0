#pragma once
#include <string>

// A file given as -: standard input where a file is read, standard output
// where one is written, as cat, tar and jq take it. A file named - is
// reached as ./-.
namespace cli {

bool IsStandardStream(const std::string& given);

// The path that reads what was given: /dev/stdin for -, read as the file
// or pipe it is (a terminal is refused, for nothing was piped in).
std::string PathToRead(const std::string& given);

}  // namespace cli
