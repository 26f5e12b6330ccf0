/*
 * Reads "-" as standard input's path; any other text is used unchanged.
 */
#include "cli/StandardStreams.h"

namespace cli {

bool IsStandardStream(const std::string& given) { return given == "-"; }

std::string PathToRead(const std::string& given) { return IsStandardStream(given) ? "/dev/stdin" : given; }

}  // namespace cli
