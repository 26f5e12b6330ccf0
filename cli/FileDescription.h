#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A file a command could not take, said as a player sees it: that it is not
// there, that it is a folder, or how big it is and what it looks like, so
// that a save and a member file given in each other's place are told apart.
namespace cli {

enum class FileKind { Unknown, MemberFile, JsonDocument, GameBoyRom, BatterySave };

// "75 bytes", "32 KiB", "13.3 KiB", "1 MiB".
std::string SizeText(uint64_t bytes);

// What is allowed instead of path when path cannot be read as a file:
// "an existing file (there is no such file)", "a file, not a folder" (or a
// named pipe, a device, a socket), "a file this program may read
// (Permission denied)"; none when it can be. Looked at as the model reads
// (file/BoundedFileRead.h): what is no regular file is never opened, so a
// pipe or a device cannot keep the program waiting.
std::optional<std::string> UnopenableFile(const std::string& path);

// What path looks like by its first bytes and its size (a battery save by
// its size alone).
FileKind KindOfFile(const std::string& path);

// "this file is 1 MiB, a Game Boy ROM (POKEMON RED)", "this file is 75
// bytes, a member file (.pkm)", "this file is 32 KiB, a battery save",
// "this file is 3 bytes".
std::string WhatTheFileIs(const std::string& path);

}  // namespace cli
