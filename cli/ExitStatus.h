#pragma once

// The exit statuses of quorvane-save, one for each outcome a script tells
// apart, as the man page's EXIT STATUS lists them. Every command answers
// one of these, and every refusal carries one; nothing else names a number.
namespace cli {

enum class ExitStatus {
    // Done: written, nothing to change (said on standard error), or the
    // command answered what it was asked; check: the game takes the save.
    Done = 0,
    // diff: the two saves differ, as diff(1) answers.
    Differ = 1,
    // A command line that does not parse.
    Usage = 2,
    // A file that cannot be read, or is not what the command reads: no
    // save the game sees, no JSON document, no member file, no backup.
    Unreadable = 3,
    // A change, key, value or slot refused: nothing written.
    Refused = 4,
    // check: the game would reject or undo something in the save.
    GameRefuses = 5,
    // A write refused for the save's safety, nothing written: it changed on
    // disk since it was read, another program has it open, another Quorvane
    // kept it past the wait, its backup cannot be made, the game refuses
    // its checksum, or its bytes read alike in both layouts and no
    // language says which.
    UnsafeToWrite = 6,
    // A file could not be written (the save keeps its old bytes, or the
    // line says which backup holds them), or the program failed otherwise.
    Failed = 7,
};

}  // namespace cli
