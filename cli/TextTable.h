#pragma once
#include <ostream>
#include <string>
#include <vector>

// Rows of text in aligned columns for a terminal, the first row the heading.
// Columns holding only numbers are aligned right.
namespace cli {

class TextTable {
public:
    explicit TextTable(std::vector<std::string> heading);
    void Add(std::vector<std::string> row);
    void Print(std::ostream& out, const std::string& indent = "") const;

private:
    std::vector<std::vector<std::string>> rows_;
};

// The columns a text takes in a terminal: one per character, whatever its
// UTF-8 bytes, two for a kana and the other wide characters of the
// Japanese games' names.
size_t Columns(const std::string& text);

}  // namespace cli
