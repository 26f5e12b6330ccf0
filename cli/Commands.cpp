/*
 * Thin wrappers that keep CLI11 calls behind the declarations in Commands.h, so the command files
 * never include CLI11. Each binds an argument or option to a caller's variable, which CLI11 fills
 * only when the line is parsed, so those variables must outlive the parse.
 */
#include "cli/Commands.h"

#include <CLI/CLI.hpp>

#include <utility>

namespace cli {

void Describe(CLI::App& parser, std::string description, std::string_view example, std::string_view forms) {
    parser.description(std::move(description));
    std::string footer(forms);
    // The forms come before "Example:"; with no forms given, the footer starts straight at
    // "Example:".
    footer += "Example:\n  ";
    footer += example;
    parser.footer(std::move(footer));
}

void SaveArgument(CLI::App& parser, std::string& savePath) { Required(parser, "SAVE", savePath, "The save file"); }

void SavesArgument(CLI::App& parser, std::vector<std::string>& savePaths) {
    Required(parser, "SAVE", savePaths, "The save files, one or more");
}

void Required(CLI::App& parser, const std::string& name, std::string& value, const std::string& help,
              const std::vector<std::string>& words) {
    CLI::Option* option = parser.add_option(name, value, help)->required();
    // An empty words list adds no check, so any value is taken; otherwise a value outside words is
    // refused while parsing.
    if (!words.empty()) option->check(CLI::IsMember(words));
}

void Required(CLI::App& parser, const std::string& name, std::vector<std::string>& values, const std::string& help) {
    parser.add_option(name, values, help)->required();
}

CLI::Option* Optional(CLI::App& parser, const std::string& name, std::optional<std::string>& value,
                      const std::string& help, const std::vector<std::string>& words) {
    CLI::Option* option = parser.add_option(name, value, help);
    if (!words.empty()) option->check(CLI::IsMember(words));
    return option;
}

void Optional(CLI::App& parser, const std::string& name, std::optional<int>& value, const std::string& help, int least,
              int most) {
    // CLI11's Range includes both ends: with least 1 and most 12, both 1 and 12 are taken and 13
    // is refused.
    parser.add_option(name, value, help)->check(CLI::Range(least, most));
}

void Flag(CLI::App& parser, const std::string& name, bool& given, const std::string& help) {
    parser.add_flag(name, given, help);
}

void ShownAs(CLI::Option* option, const std::string& valueName) { option->option_text(valueName); }

void Excludes(CLI::Option* option, CLI::Option* other) { option->excludes(other); }

}  // namespace cli
