#include "cli/ChangeMade.h"

#include <iostream>

namespace cli {

ExitStatus WriteChangeMade(SaveFile& save, const std::string& made, bool dryRun) {
    if (dryRun) {
        std::cout << made << '\n';
        std::cerr << "quorvane-save: dry run: nothing written to " << save.document.Path() << '\n';
        return ExitStatus::Done;
    }
    const std::string kept = WriteSave(save);
    std::cerr << "quorvane-save: " << made << ": written: " << save.document.Path() << kept << '\n';
    return ExitStatus::Done;
}

}  // namespace cli
