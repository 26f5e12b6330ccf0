#pragma once
#include <optional>
#include <string>

#include "game/Language.h"

namespace CLI {
class App;
}

// The options every command takes, given before or after its name
// (quorvane-save --force set ... or set ... --force): declared once, on the
// parser of the whole command line, and read by each command as
// SaveOptions.
namespace cli {

// What every command takes of the command line besides its own arguments.
struct SaveOptions {
    std::optional<std::string> game;  // --game: red, blue or yellow
    // --language: the language of the games that wrote the save, which wins
    // over the one an edit document gives and the one its names suggest.
    std::optional<game::Language> language;
    bool keepBackup = true;           // false: --no-backup
    bool force = false;               // --force: write a save another program holds open
    bool fixChecksum = false;         // --fix-checksum: write a save whose checksum the game refuses
    bool carryOwnMembers = true;      // false: --no-carry
};

// The shared options as the parser of the whole command line binds them,
// each to the form it is typed in.
class SharedOptions {
public:
    // On app, which then holds references into this: it outlives the parse.
    void Declare(CLI::App& app);
    // What app's parse gave them.
    SaveOptions Given() const;

private:
    SaveOptions options_;
    std::optional<std::string> language_;  // a code of game::kLanguages
    bool noBackup_ = false;
    bool noCarry_ = false;
};

}  // namespace cli
