// Put before the C library (LD_PRELOAD), makes the program's file calls on
// one folder slow, as on a slow mount (a memory card, a network share):
// each open, read, write, flush, lock, look or rename there, and on what
// was opened there, takes its seconds first. Everything else goes at its
// own pace.
//
//   SLOW_FILE_CALLS_FOLDER  the folder, as a path prefix ending in '/'
//   SLOW_FILE_CALLS_SECONDS how long each call waits
//   SLOW_FILE_CALLS_WHILE   a file: calls are slow only while it exists
//   SLOW_FILE_CALLS_LOG     a file each slow call is written to, "+ open"
//                           as it starts waiting, "- open" once it is done
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace {

template <class Function>
Function* Real(const char* name) {
    static_assert(sizeof(Function*) == sizeof(void*));
    void* found = dlsym(RTLD_NEXT, name);
    Function* real;
    std::memcpy(&real, &found, sizeof real);
    return real;
}

std::mutex mutex;
std::set<int>& SlowDescriptors() {
    static std::set<int> descriptors;
    return descriptors;
}

const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool On() {
    const char* whileThere = Setting("SLOW_FILE_CALLS_WHILE");
    return whileThere && ::access(whileThere, F_OK) == 0;
}

bool SlowPath(const char* path) {
    const char* folder = Setting("SLOW_FILE_CALLS_FOLDER");
    return folder && path && std::strncmp(path, folder, std::strlen(folder)) == 0 && On();
}

bool SlowDescriptor(int fd) {
    std::lock_guard lock(mutex);
    return SlowDescriptors().count(fd) != 0 && On();
}

void Log(char mark, const char* call) {
    const char* log = Setting("SLOW_FILE_CALLS_LOG");
    if (!log) return;
    const int saved = errno;
    const int fd = Real<int(const char*, int, ...)>("open")(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%c %s\n", mark, call);
        [[maybe_unused]] const ssize_t written = Real<ssize_t(int, const void*, size_t)>("write")(fd, line, size_t(length));
        Real<int(int)>("close")(fd);
    }
    errno = saved;
}

// Waits the seconds of a slow call; then the call is made.
struct SlowCall {
    explicit SlowCall(const char* call, bool slow) : call_(slow ? call : nullptr) {
        if (!call_) return;
        Log('+', call_);
        const char* seconds = Setting("SLOW_FILE_CALLS_SECONDS");
        ::sleep(seconds ? unsigned(std::atoi(seconds)) : 3u);
    }
    ~SlowCall() {
        if (call_) Log('-', call_);
    }
    const char* call_;
};

int Opened(int fd, bool slow) {
    if (fd >= 0 && slow) {
        std::lock_guard lock(mutex);
        SlowDescriptors().insert(fd);
    }
    return fd;
}

mode_t ModeOf(int flags, va_list modes) { return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(modes, int)) : 0; }

// open and open64 alike: the C library's own, slowed where the path lies.
int OpenSlowly(const char* real, const char* path, int flags, mode_t mode) {
    const bool slow = SlowPath(path);
    SlowCall wait("open", slow);
    return Opened(Real<int(const char*, int, ...)>(real)(path, flags, mode), slow);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list modes;
    va_start(modes, flags);
    const mode_t mode = ModeOf(flags, modes);
    va_end(modes);
    return OpenSlowly("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list modes;
    va_start(modes, flags);
    const mode_t mode = ModeOf(flags, modes);
    va_end(modes);
    return OpenSlowly("open64", path, flags, mode);
}

int close(int fd) {
    bool slow;
    {
        std::lock_guard lock(mutex);
        slow = SlowDescriptors().erase(fd) != 0 && On();
    }
    SlowCall wait("close", slow);
    return Real<int(int)>("close")(fd);
}

ssize_t read(int fd, void* buffer, size_t count) {
    SlowCall wait("read", SlowDescriptor(fd));
    return Real<ssize_t(int, void*, size_t)>("read")(fd, buffer, count);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    SlowCall wait("pread", SlowDescriptor(fd));
    return Real<ssize_t(int, void*, size_t, off_t)>("pread")(fd, buffer, count, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
    SlowCall wait("pread", SlowDescriptor(fd));
    return Real<ssize_t(int, void*, size_t, off_t)>("pread64")(fd, buffer, count, offset);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) {
    SlowCall wait("pwrite", SlowDescriptor(fd));
    return Real<ssize_t(int, const void*, size_t, off_t)>("pwrite")(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset) {
    SlowCall wait("pwrite", SlowDescriptor(fd));
    return Real<ssize_t(int, const void*, size_t, off_t)>("pwrite64")(fd, buffer, count, offset);
}

int fsync(int fd) {
    SlowCall wait("fsync", SlowDescriptor(fd));
    return Real<int(int)>("fsync")(fd);
}

int ftruncate(int fd, off_t length) {
    SlowCall wait("ftruncate", SlowDescriptor(fd));
    return Real<int(int, off_t)>("ftruncate")(fd, length);
}

int flock(int fd, int operation) {
    SlowCall wait("flock", SlowDescriptor(fd));
    return Real<int(int, int)>("flock")(fd, operation);
}

int fstat(int fd, struct stat* info) {
    SlowCall wait("fstat", SlowDescriptor(fd));
    return Real<int(int, struct stat*)>("fstat")(fd, info);
}

int stat(const char* path, struct stat* info) {
    SlowCall wait("stat", SlowPath(path));
    return Real<int(const char*, struct stat*)>("stat")(path, info);
}

int lstat(const char* path, struct stat* info) {
    SlowCall wait("lstat", SlowPath(path));
    return Real<int(const char*, struct stat*)>("lstat")(path, info);
}

int unlink(const char* path) {
    SlowCall wait("unlink", SlowPath(path));
    return Real<int(const char*)>("unlink")(path);
}

int rename(const char* from, const char* to) {
    SlowCall wait("rename", SlowPath(from) || SlowPath(to));
    return Real<int(const char*, const char*)>("rename")(from, to);
}

int mkdir(const char* path, mode_t mode) {
    SlowCall wait("mkdir", SlowPath(path));
    return Real<int(const char*, mode_t)>("mkdir")(path, mode);
}

}  // extern "C"
