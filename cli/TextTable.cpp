#include "cli/TextTable.h"

#include <algorithm>

namespace cli {

namespace {

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

}  // namespace

size_t Columns(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

TextTable::TextTable(std::vector<std::string> heading) { rows_.push_back(std::move(heading)); }

void TextTable::Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

void TextTable::Print(std::ostream& out, const std::string& indent) const {
    const size_t columns = rows_.front().size();
    std::vector<size_t> width(columns, 0);
    std::vector<bool> right(columns, true);
    for (size_t r = 0; r < rows_.size(); ++r)
        for (size_t c = 0; c < columns; ++c) {
            width[c] = std::max(width[c], Columns(rows_[r][c]));
            if (r > 0 && !IsNumber(rows_[r][c])) right[c] = false;
        }
    for (const auto& row : rows_) {
        std::string line = indent;
        for (size_t c = 0; c < columns; ++c) {
            const std::string pad(width[c] - Columns(row[c]), ' ');
            line += right[c] ? pad + row[c] : row[c] + (c + 1 < columns ? pad : "");
            if (c + 1 < columns) line += "  ";
        }
        // An empty last cell leaves no spaces at the end of its line.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

}  // namespace cli
