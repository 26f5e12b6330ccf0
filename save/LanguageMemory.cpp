/*
 * Keeps one language per save in a text file named languages in the data folder, one line per
 * save: a key built from the owner's name bytes and ID, a space, then the language's code. Reads
 * and writes both go through LinesNow, which rereads the file each time unless
 * ReadLanguageMemoryOnce was called. After that call, the first read is cached in a process-wide
 * KeptLines and each successful write refreshes that cache.
 */
#include "save/LanguageMemory.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "file/BoundedFileRead.h"
#include "file/DataFolder.h"
#include "file/FileOps.h"
#include "file/FolderSync.h"
#include "file/SafeFileWrite.h"
#include "save/SaveOwner.h"

namespace save {

namespace {

// A line a save: "4153480050505050505050-4660 de", the player's name slot
// in hex and the ID, then the language's code. A few hundred saves fit.
constexpr size_t kMostBytes = 1 << 20;

std::string PathOfMemory(const std::string& folder) { return folder + "/languages"; }

std::optional<std::string> KeyOf(std::span<const uint8_t> image) {
    const auto owner = OwnerOf(image);
    if (!owner) return std::nullopt;
    static const char* kDigits = "0123456789abcdef";
    std::string key;
    // Each name byte becomes two lowercase hex digits, high nibble first: 0x4F gives "4f".
    for (uint8_t b : owner->name) key += {kDigits[b >> 4], kDigits[b & 15]};
    return key + "-" + std::to_string(owner->id);
}

std::vector<std::string> LinesOf(const std::string& folder) {
    const file::FileReadResult read = file::ReadBoundedFile(PathOfMemory(folder), 0, kMostBytes);
    std::vector<std::string> lines;
    if (read.status != file::FileReadStatus::Ok) return lines;
    std::istringstream text(std::string(read.bytes.begin(), read.bytes.end()));
    for (std::string line; std::getline(text, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The lines as last read or written, where the process reads them once.
struct KeptLines {
    bool readOnce = false;
    std::optional<std::vector<std::string>> lines;
};

KeptLines& Kept() {
    static KeptLines kept;
    return kept;
}

// Without read-once mode the lines go into the caller's read and a reference to it is returned, so
// read must outlive the result. In that mode they come from the cache, which is filled on first
// use.
const std::vector<std::string>& LinesNow(const std::string& folder, std::vector<std::string>& read) {
    KeptLines& kept = Kept();
    if (!kept.readOnce) return read = LinesOf(folder);
    if (!kept.lines) kept.lines = LinesOf(folder);
    return *kept.lines;
}

bool StartsWithKey(const std::string& line, const std::string& key) {
    // Requiring a space right after the key stops one key from matching another it prefixes, as
    // key-46 would otherwise match a line for key-4660.
    return line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == ' ';
}

}  // namespace

std::optional<game::Language> RememberedLanguage(std::span<const uint8_t> image) {
    const std::string folder = file::DataFolder();
    if (folder.empty()) return std::nullopt;
    std::vector<std::string> read;
    const std::vector<std::string>& lines = LinesNow(folder, read);
    // The save's key is its owner, as a load finds it: none is looked for
    // where nothing was ever said.
    if (lines.empty()) return std::nullopt;
    const auto key = KeyOf(image);
    if (!key) return std::nullopt;
    for (const std::string& line : lines)
        if (StartsWithKey(line, *key)) return game::LanguageOfCode(std::string_view(line).substr(key->size() + 1));
    return std::nullopt;
}

bool RememberLanguage(std::span<const uint8_t> image, game::Language language) {
    const std::string folder = file::DataFolder();
    const auto key = KeyOf(image);
    if (folder.empty() || !key || file::MakeFolders(file::CurrentFileOps(), folder)) return false;
    std::vector<std::string> read;
    std::vector<std::string> lines = LinesNow(folder, read);
    // Dropping earlier lines for this key leaves one line per save, with the newest appended last.
    std::erase_if(lines, [&](const std::string& line) { return StartsWithKey(line, *key); });
    lines.push_back(*key + " " + std::string(game::CodeOf(language)));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (!file::WriteFileSafely(PathOfMemory(folder), reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        return false;
    // The cache changes only after the file was written, so a failed write leaves both the file
    // and the cache as they were.
    if (Kept().readOnce) Kept().lines = std::move(lines);
    return true;
}

void ReadLanguageMemoryOnce() { Kept().readOnce = true; }

}  // namespace save
