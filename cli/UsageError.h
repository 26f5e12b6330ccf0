#pragma once
#include <string>

// A command line that does not parse: one line on standard error and exit
// status 2, as for the command line parser's own errors.
namespace cli {

struct UsageError {
    std::string message;
};

}  // namespace cli
