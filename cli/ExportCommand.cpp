// `quorvane-save export SAVE [-o FILE]`
#include <fstream>
#include <iostream>

#include "cli/Commands.h"
#include "cli/BadInput.h"
#include "cli/JsonTextWriter.h"
#include "cli/SaveJson.h"

namespace cli {

int RunExport(const std::string& savePath, const std::optional<std::string>& output, const SaveOptions& options) {
    std::string text;
    JsonTextWriter document(text);
    WriteSaveJson(document, OpenSave(savePath, options));
    text += '\n';
    if (!output) {
        std::cout << text;
        return 0;
    }
    std::ofstream out(*output, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw BadInput{"FILE", *output, "a file this program may write"};
    return 0;
}

}  // namespace cli
