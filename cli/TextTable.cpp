/*
 * Measures UTF-8 text in terminal columns and prints rows in aligned columns. Print makes two
 * passes over the rows. The first finds each column's widest cell and whether every cell below the
 * heading looks like a number. The second pads each cell to its width, on the left for such
 * columns and on the right for the rest.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace cli {

namespace {

bool IsNumber(const std::string& text) {
    // Slashes count as well, so a cell such as "12/40" still aligns right.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/'; });
}

// A character a terminal draws two columns wide: the Japanese games' kana,
// their ideographic space and their full-width digits and signs.
bool IsWide(char32_t c) {
    return (c >= U'\u3000' && c <= U'\u30FF') || (c >= U'\uFF01' && c <= U'\uFF60') || (c >= U'\uFFE0' && c <= U'\uFFE6');
}

}  // namespace

size_t Columns(const std::string& text) {
    size_t columns = 0;
    for (size_t at = 0; at < text.size();) {
        const uint8_t lead = uint8_t(text[at]);
        // The byte count comes from the lead byte alone; a stray continuation byte counts as one
        // character.
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Keeps the lead byte's payload bits: for a 3-byte sequence 0x7F >> 3 is 0x0F, the low
        // four bits.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // Stops at the end of the text, so a sequence cut short still counts as one character.
        for (size_t k = 1; k < length && at + k < text.size(); ++k) point = point << 6 | (uint8_t(text[at + k]) & 0x3F);
        columns += IsWide(point) ? 2 : 1;
        at += length;
    }
    return columns;
}

TextTable::TextTable(std::vector<std::string> heading) { rows_.push_back(std::move(heading)); }

void TextTable::Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

void TextTable::Print(std::ostream& out, const std::string& indent) const {
    // The heading fixes the column count; each row is read up to that many cells.
    const size_t columns = rows_.front().size();
    std::vector<size_t> width(columns, 0);
    std::vector<bool> right(columns, true);
    for (size_t r = 0; r < rows_.size(); ++r)
        for (size_t c = 0; c < columns; ++c) {
            width[c] = std::max(width[c], Columns(rows_[r][c]));
            // The heading is left out of the test, so a word heading over numbers still aligns
            // right.
            if (r > 0 && !IsNumber(rows_[r][c])) right[c] = false;
        }
    for (const auto& row : rows_) {
        std::string line = indent;
        for (size_t c = 0; c < columns; ++c) {
            const std::string pad(width[c] - Columns(row[c]), ' ');
            // In a right-aligned column of width 5, "12" becomes "   12". The last column gets no
            // trailing pad.
            line += right[c] ? pad + row[c] : row[c] + (c + 1 < columns ? pad : "");
            if (c + 1 < columns) line += "  ";
        }
        // An empty last cell leaves no spaces at the end of its line.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

}  // namespace cli
