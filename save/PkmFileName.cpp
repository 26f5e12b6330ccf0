/*
 * Builds the file name an export writes, adding ".pkm" unless the chosen name already ends with it
 * in any letter case.
 */
#include "save/PkmFileName.h"

#include <algorithm>
#include <cctype>

namespace save {

// Each of the name's last four characters is lowered before comparing, so "Mew.PKM" is kept as it
// is and "mew" becomes "mew.pkm".
std::string WithPkmSuffix(const std::string& chosen) {
    static const std::string kSuffix = ".pkm";
    bool hasSuffix = chosen.size() >= kSuffix.size() &&
                     std::equal(kSuffix.begin(), kSuffix.end(), chosen.end() - kSuffix.size(),
                                [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return hasSuffix ? chosen : chosen + kSuffix;
}

}  // namespace save
