#include "ui/Text8.h"

#include <QList>

namespace ui {

QString FromText8(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

std::string ToText8(const QString& text) {
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    // By character, not by UTF-16 unit: one outside the Basic Multilingual
    // Plane takes two units but is still one character of the name.
    for (char32_t c : text.toUcs4()) bytes.push_back(c < 256 ? char(c) : kNoText8Char);
    return bytes;
}

}  // namespace ui
