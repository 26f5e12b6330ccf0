#include "file/FileHolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace file {

namespace {

// A folder listing closed when it goes out of scope.
class Listing {
public:
    explicit Listing(const std::string& path) : dir_(::opendir(path.c_str())) {}
    ~Listing() {
        if (dir_) ::closedir(dir_);
    }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    DIR* Dir() const { return dir_; }

private:
    DIR* dir_;
};

// A process's id from its /proc entry's name; 0 for entries that are no process.
pid_t PidOf(const char* name) {
    char* end = nullptr;
    const long pid = std::strtol(name, &end, 10);
    return (*name != '\0' && *end == '\0' && pid > 0) ? pid_t(pid) : 0;
}

bool HasOpen(pid_t pid, dev_t device, ino_t inode) {
    Listing descriptors("/proc/" + std::to_string(pid) + "/fd");
    if (!descriptors.Dir()) return false;
    const int folder = ::dirfd(descriptors.Dir());
    while (const dirent* entry = ::readdir(descriptors.Dir())) {
        if (entry->d_name[0] == '.') continue;
        // Each entry is a link to what the descriptor has open; stat follows it.
        struct stat info;
        if (::fstatat(folder, entry->d_name, &info, 0) == 0 && info.st_dev == device && info.st_ino == inode)
            return true;
    }
    return false;
}

std::string ProgramOf(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string program;
    std::getline(comm, program);
    return program;
}

}  // namespace

std::vector<FileHolder> OtherProcessesHolding(dev_t device, ino_t inode) {
    std::vector<FileHolder> holders;
    Listing processes("/proc");
    if (!processes.Dir()) return holders;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(processes.Dir())) {
        const pid_t pid = PidOf(entry->d_name);
        if (pid == 0 || pid == self || !HasOpen(pid, device, inode)) continue;
        holders.push_back({pid, ProgramOf(pid)});
    }
    return holders;
}

}  // namespace file
