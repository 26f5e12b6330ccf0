#include "file/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace file {

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

// "/home/ann/" and "/home/ann" name one folder; "/" becomes "", so that a
// name appended after a slash gives "/quorvane".
std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// HOME, or the home folder the user database gives the user we run as.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return "";
    return IsAbsolute(found->pw_dir) ? found->pw_dir : "";
}

}  // namespace

std::string DataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (IsAbsolute(dataHome)) return WithoutTrailingSlashes(dataHome) + "/quorvane";
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    return WithoutTrailingSlashes(home) + "/.local/share/quorvane";
}

}  // namespace file
