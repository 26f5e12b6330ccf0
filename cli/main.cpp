// quorvane-save: the whole battery save of Pokemon Red, Blue or Yellow from
// a terminal, as text a person reads and JSON a script reads.
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/RefusalText.h"
#include "cli/UsageError.h"

int main(int argc, char** argv) {
    using cli::ExitStatus;
    try {
        return cli::RunCommandLine(argc, argv);
    } catch (const cli::BadInput& refused) {
        std::cerr << cli::RefusalLine(refused) << '\n';
        return static_cast<int>(refused.status);
    } catch (const save::Refusal& refused) {
        std::cerr << cli::RefusalLine(refused) << '\n';
        return static_cast<int>(ExitStatus::Refused);
    } catch (const cli::UsageError& usage) {
        std::cerr << cli::Printable("quorvane-save: " + usage.message) << " (see quorvane-save --help)\n";
        return static_cast<int>(ExitStatus::Usage);
    } catch (const std::exception& e) {
        std::cerr << cli::Printable(std::string("quorvane-save: ") + e.what()) << '\n';
        return static_cast<int>(ExitStatus::Failed);
    }
}
