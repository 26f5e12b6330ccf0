#include "file/FileHolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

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

bool IsQuorvane(const FileHolder& holder) {
    // The names the build gives the programs (/proc/PID/comm holds at most 15 bytes).
    static constexpr const char* kPrograms[] = {"quorvane", "quorvane-pc", "quorvane-save"};
    return std::find(std::begin(kPrograms), std::end(kPrograms), holder.program) != std::end(kPrograms);
}

std::optional<FileHolder> WriteLockHolder(dev_t device, ino_t inode) {
    // A lock held reads "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10952926 0 EOF";
    // one waited for puts "->" before FLOCK. The device is major:minor in hex.
    std::ifstream locks("/proc/locks");
    char file[64];
    // major and minor unqualified: some C libraries make them macros.
    std::snprintf(file, sizeof file, "%02x:%02x:%lu", major(device), minor(device), static_cast<unsigned long>(inode));
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream words(line);
        std::string id, kind, mode, access, pid, where;
        if (words >> id >> kind >> mode >> access >> pid >> where && kind == "FLOCK" && access == "WRITE" && where == file)
            if (const pid_t holder = PidOf(pid.c_str())) return FileHolder{holder, ProgramOf(holder)};
    }
    return std::nullopt;
}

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
