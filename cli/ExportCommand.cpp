// `quorvane-save export SAVE [-o FILE]`
#include <fstream>
#include <iostream>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/JsonTextWriter.h"
#include "cli/SaveJson.h"

namespace cli {

int RunExport(const std::string& savePath, const std::optional<std::string>& output, const SaveOptions& options) {
    JsonTextWriter document;
    WriteSaveJson(document, OpenSave(savePath, options));
    if (!output) {
        std::cout << document.Written() << '\n';
        return 0;
    }
    std::ofstream out(*output, std::ios::binary | std::ios::trunc);
    out << document.Written() << '\n';
    out.close();
    if (!out) throw BadInput{"FILE", *output, "a file this program may write"};
    return 0;
}

}  // namespace cli
