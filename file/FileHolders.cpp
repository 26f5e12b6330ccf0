#include "file/FileHolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "file/FolderListing.h"

namespace file {

namespace {

// A process's id from its /proc entry's name; 0 for entries that are no process.
pid_t PidOf(const char* name) {
    char* end = nullptr;
    const long pid = std::strtol(name, &end, 10);
    return (*name != '\0' && *end == '\0' && pid > 0) ? pid_t(pid) : 0;
}

bool HasOpen(pid_t pid, dev_t device, ino_t inode) {
    FolderListing descriptors("/proc/" + std::to_string(pid) + "/fd");
    if (!descriptors.IsOpen()) return false;
    const int folder = ::dirfd(descriptors.Dir());
    while (const dirent* entry = descriptors.Next()) {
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
    FolderListing processes("/proc");
    const pid_t self = ::getpid();
    while (const dirent* entry = processes.Next()) {
        const pid_t pid = PidOf(entry->d_name);
        if (pid == 0 || pid == self || !HasOpen(pid, device, inode)) continue;
        holders.push_back({pid, ProgramOf(pid)});
    }
    return holders;
}

}  // namespace file
