/*
 * Tells what a path holds from its size and at most its first 0x150 bytes: a member file, a JSON
 * document, a Game Boy ROM, a battery save, or none of these. KindOfFile and WhatTheFileIs both
 * read through Head and decide with Kind, so they always agree on a file. UnopenableFile looks
 * only at the path's type and read status, and says what the path should have been when it cannot
 * be read. SizeText words sizes in bytes, KiB or MiB.
 */
#include "cli/FileDescription.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "file/BoundedFileRead.h"
#include "save/MemberFile.h"
#include "save/SaveLayout.h"

namespace cli {

namespace {

constexpr uint64_t kKiB = 1024, kMiB = 1024 * 1024;
// A Game Boy cartridge's header: its title in upper-case ASCII at 0x134.
constexpr size_t kRomTitleAt = 0x134, kRomTitleLength = 16, kRomHeaderEnd = 0x150;
constexpr uint64_t kSmallestRom = 32 * kKiB;

// The start of path that tells what it is, read as the model reads: a path
// that is no regular file is looked at, never opened.
file::FileReadResult Head(const std::string& path) { return file::ReadFileStart(path, kRomHeaderEnd); }

// The title a Game Boy ROM's header holds, if head looks like one.
std::string RomTitle(const std::vector<uint8_t>& head) {
    // A head shorter than the header has no title; the loop stops at the first zero byte, so a
    // title may be under 16 characters.
    if (head.size() < kRomHeaderEnd) return {};
    std::string title;
    for (size_t i = kRomTitleAt; i < kRomTitleAt + kRomTitleLength && head[i] != 0; ++i) {
        const char c = char(head[i]);
        // Any character outside A-Z, 0-9, space and hyphen means no title; a zero at 0x134 also
        // gives an empty title, which Kind treats as no ROM.
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-')) return {};
        title += c;
    }
    return title;
}

FileKind Kind(const std::vector<uint8_t>& head, uint64_t size) {
    // The member file is tested first, by its exact size and start, so a member file never falls
    // through to the later tests.
    if (size == save::kMemberFileSize && save::StartsAsMemberFile(head)) return FileKind::MemberFile;
    // Only leading whitespace is skipped; the first other byte decides, so a head starting with {
    // or [ is a JSON document whatever its size.
    for (uint8_t b : head) {
        if (b == ' ' || b == '\n' || b == '\r' || b == '\t') continue;
        if (b == '{' || b == '[') return FileKind::JsonDocument;
        break;
    }
    // size & (size - 1) is zero only for powers of two: 32768 and 65536 pass, 40000 does not.
    if (size >= kSmallestRom && (size & (size - 1)) == 0 && !RomTitle(head).empty()) return FileKind::GameBoyRom;
    if (size >= save::kLeastSaveSize && size <= save::kMostSaveSize) return FileKind::BatterySave;
    return FileKind::Unknown;
}

}  // namespace

std::string SizeText(uint64_t bytes) {
    if (bytes < kKiB) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    const uint64_t unit = bytes < kMiB ? kKiB : kMiB;
    const std::string name = bytes < kMiB ? " KiB" : " MiB";
    // Tenths where the size is not a whole number of its unit.
    const uint64_t tenths = (bytes * 10 + unit / 2) / unit;
    if (bytes % unit == 0 || tenths % 10 == 0) return std::to_string(tenths / 10) + name;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + name;
}

std::optional<std::string> UnopenableFile(const std::string& path) {
    // Reading zero bytes learns only the path's type and whether it opens.
    const file::FileReadResult head = file::ReadFileStart(path, 0);
    switch (head.type) {
        case file::FileType::Regular: break;
        case file::FileType::Folder: return "a file, not a folder";
        case file::FileType::Pipe: return "a file, not a named pipe";
        case file::FileType::Device: return "a file, not a device";
        case file::FileType::Socket: return "a file, not a socket";
        case file::FileType::Other: return "a regular file";
        case file::FileType::Unknown:
            // Only a missing path gets its own words; any other failure falls to the strerror text
            // below.
            if (head.error == ENOENT) return "an existing file (there is no such file)";
            break;
    }
    if (head.status == file::FileReadStatus::Ok) return std::nullopt;
    return "a file this program may read (" + std::string(std::strerror(head.error)) + ")";
}

FileKind KindOfFile(const std::string& path) {
    const file::FileReadResult head = Head(path);
    return head.status == file::FileReadStatus::Ok ? Kind(head.bytes, head.size) : FileKind::Unknown;
}

std::string WhatTheFileIs(const std::string& path) {
    const file::FileReadResult head = Head(path);
    // An unreadable path gives an empty string, so the caller adds no description.
    if (head.status != file::FileReadStatus::Ok) return {};
    std::string text = "this file is " + SizeText(head.size);
    switch (Kind(head.bytes, head.size)) {
        case FileKind::MemberFile: return text + ", a member file (.pkm)";
        case FileKind::JsonDocument: return text + ", a JSON document";
        case FileKind::GameBoyRom: return text + ", a Game Boy ROM (" + RomTitle(head.bytes) + ")";
        case FileKind::BatterySave: return text + ", a battery save";
        case FileKind::Unknown: break;
    }
    return text;
}

}  // namespace cli
