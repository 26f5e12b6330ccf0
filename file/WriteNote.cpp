/*
 * Turns a WriteNote into a file name and parses the name back. NoteNameOf joins with dots the
 * backup stem, the note's kind, device, inode, the size and hash of the bytes before and after,
 * and the page hashes of the bytes after, then adds the suffix its kind calls for. NoteOfName
 * strips that suffix, splits off the stem and reads the same six parts back, refusing the whole
 * name when any one fails.
 */
#include "file/WriteNote.h"

#include <charconv>
#include <vector>

#include "file/Fnv1a.h"

namespace file {

namespace {

// Kind and suffix go together: NoteOfName takes under-way only with .sav and under-way-unkept only
// with .note.
constexpr std::string_view kWithBackup = "under-way";
constexpr std::string_view kWithoutBackup = "under-way-unkept";
constexpr std::string_view kBackupSuffix = ".sav";
constexpr std::string_view kEmptySuffix = ".note";
// Past this many pages a name would grow beyond what file systems take;
// no save comes near.
constexpr size_t kMostPages = 13;

std::string SizeAndHash(const ContentDigest& digest) { return std::to_string(digest.size) + "-" + HexOf(digest.hash); }

// Each page takes eight hex digits, the width ParsePages reads back; past kMostPages pages, or
// with none, the field is a lone "-", which parses back as no pages.
std::string PagesText(const ContentDigest& digest) {
    if (digest.pages.size() > kMostPages) return "-";
    std::string text;
    for (uint32_t page : digest.pages) text += HexOf(page).substr(8);
    return text.empty() ? "-" : text;
}

// Empty parts are kept, so a doubled dot adds a part and NoteOfName's count of six fails.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Succeeds only when the whole text is a number: "12x" fails instead of giving 12.
template <class Number>
bool Parse(std::string_view text, Number& number, int base = 10) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

// "32768-0123456789abcdef" gives size 32768; the hash must have exactly sixteen hex digits.
bool ParseSizeAndHash(std::string_view text, ContentDigest& digest) {
    const std::vector<std::string_view> parts = Split(text, '-');
    return parts.size() == 2 && parts[1].size() == 16 && Parse(parts[0], digest.size) && Parse(parts[1], digest.hash, 16);
}

bool ParsePages(std::string_view text, ContentDigest& digest) {
    if (text == "-") return true;
    if (text.size() % 8 != 0) return false;
    for (size_t start = 0; start < text.size(); start += 8) {
        uint32_t page = 0;
        if (!Parse(text.substr(start, 8), page, 16)) return false;
        digest.pages.push_back(page);
    }
    // The count must be the size divided by kDigestPageSize, rounded up: one byte past whole pages
    // needs one page more.
    return digest.pages.size() == (digest.size + kDigestPageSize - 1) / kDigestPageSize;
}

}  // namespace

std::string NoteNameOf(const WriteNote& note) {
    return BackupStemOf(note.time, note.beforeTorn) + "." + std::string(note.withBackup ? kWithBackup : kWithoutBackup) +
           "." + std::to_string(note.identity.device) + "." + std::to_string(note.identity.inode) + "." +
           SizeAndHash(note.before) + "." + SizeAndHash(note.after) + "." + PagesText(note.after) +
           std::string(note.withBackup ? kBackupSuffix : kEmptySuffix);
}

std::optional<WriteNote> NoteOfName(std::string_view name) {
    WriteNote note;
    std::string_view rest;
    if (name.ends_with(kBackupSuffix)) rest = name.substr(0, name.size() - kBackupSuffix.size());
    else if (name.ends_with(kEmptySuffix)) rest = name.substr(0, name.size() - kEmptySuffix.size());
    else return std::nullopt;
    // The stem holds a dot of its own, between the seconds and their fraction.
    const size_t stemEnd = rest.find('.', rest.find('.') + 1);
    if (stemEnd == std::string_view::npos) return std::nullopt;
    const auto stem = PartsOfBackupStem(rest.substr(0, stemEnd));
    if (!stem) return std::nullopt;
    note.time = stem->time;
    note.beforeTorn = stem->torn;
    // After the stem: kind, device, inode, before, after and pages, in the order NoteNameOf writes
    // them.
    const std::vector<std::string_view> parts = Split(rest.substr(stemEnd + 1), '.');
    if (parts.size() != 6) return std::nullopt;
    if (parts[0] == kWithBackup && name.ends_with(kBackupSuffix)) note.withBackup = true;
    else if (parts[0] == kWithoutBackup && name.ends_with(kEmptySuffix)) note.withBackup = false;
    else return std::nullopt;
    if (!Parse(parts[1], note.identity.device) || !Parse(parts[2], note.identity.inode) ||
        !ParseSizeAndHash(parts[3], note.before) || !ParseSizeAndHash(parts[4], note.after) ||
        !ParsePages(parts[5], note.after))
        return std::nullopt;
    return note;
}

// Built from the same time and torn mark as the note's stem, so a note and its backup share that
// stem.
std::string BackupNameOf(const WriteNote& note) { return BackupNameOf(note.time, note.beforeTorn); }

}  // namespace file
