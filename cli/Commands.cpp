#include "cli/Commands.h"

#include <CLI/CLI.hpp>

#include <utility>

namespace cli {

void Describe(CLI::App& parser, std::string description, std::string_view example) {
    parser.description(std::move(description));
    std::string footer = "Example:\n  ";
    footer += example;
    parser.footer(std::move(footer));
}

void SaveArgument(CLI::App& parser, std::string& savePath) {
    parser.add_option("SAVE", savePath, "The save file")->required();
}

}  // namespace cli
