#include "file/BackupsRoot.h"

#include "file/DataFolder.h"

namespace file {

std::string BackupsRoot() {
    const std::string data = DataFolder();
    return data.empty() ? "" : data + "/backups";
}

}  // namespace file
