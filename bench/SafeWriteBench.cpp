// Writing the save back safely, against two floors: the least a write that
// survives a crash must cost (a temporary file written, flushed and renamed
// over the save), and the least a write that gives the safe write's
// guarantees must cost: the save's old bytes copied elsewhere and flushed
// with their folder, then the new bytes written into the save in place and
// flushed, so that the save stays the same file and a crash at any moment
// leaves its old bytes on disk. All replace the same file in the same
// folder, so all flush to the same disk; the copies and the safe write's
// backups go to a folder on that disk too.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bench/BenchFolder.h"
#include "bench/BenchSave.h"
#include "file/SaveWrite.h"

namespace {

const std::string& TargetPath() {
    static const std::string path = [] {
        const BenchFolder& folder = BenchFolder::Get();
        folder.Put("written.sav", BenchSaveImage());
        setenv("XDG_DATA_HOME", folder.PathOf("data").c_str(), 1);
        return folder.PathOf("written.sav");
    }();
    return path;
}

// The bench save with one byte else, as a user's edit leaves it.
std::vector<uint8_t> EditedImage() {
    std::vector<uint8_t> edited = BenchSaveImage();
    edited.back() ^= 0x01;
    return edited;
}

// Each round writes other bytes than the last, as a user's write does, so
// each keeps a backup of what it replaces and, past 20, removes the oldest.
void BM_WriteSave(benchmark::State& state) {
    const std::vector<uint8_t> images[] = {BenchSaveImage(), EditedImage()};
    size_t next = 1;
    for (auto _ : state) {
        if (file::WriteSave(TargetPath(), images[next]).outcome != file::WriteOutcome::Written) {
            state.SkipWithError("the safe write failed");
            break;
        }
        next ^= 1;
    }
}
BENCHMARK(BM_WriteSave)->Unit(benchmark::kMicrosecond);

bool RawWriteAndRename(const std::string& temporary, const std::string& target, const std::vector<uint8_t>& bytes) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    bool flushed = done == bytes.size() && ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    return flushed && closed && ::rename(temporary.c_str(), target.c_str()) == 0;
}

// The old bytes read from the save and copied into another folder, the copy
// flushed and renamed into place and the folder flushed; then the new bytes
// written over the save in place and flushed.
bool CopyThenWriteInPlace(const std::string& folder, const std::string& target, const std::vector<uint8_t>& bytes) {
    const int save = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (save < 0) return false;
    std::vector<uint8_t> old(bytes.size() + 1);
    const ssize_t read = ::pread(save, old.data(), old.size(), 0);
    bool done = read >= 0;
    if (done) old.resize(size_t(read));
    const std::string copy = folder + "/old.sav", partial = folder + "/.old.sav.partial";
    const int copyFd = done ? ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
    done = copyFd >= 0 && ::pwrite(copyFd, old.data(), old.size(), 0) == ssize_t(old.size()) && ::fsync(copyFd) == 0;
    if (copyFd >= 0) done = ::close(copyFd) == 0 && done;
    done = done && ::rename(partial.c_str(), copy.c_str()) == 0;
    const int folderFd = done ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    done = folderFd >= 0 && ::fsync(folderFd) == 0;
    if (folderFd >= 0) ::close(folderFd);
    done = done && ::pwrite(save, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()) && ::fsync(save) == 0;
    return ::close(save) == 0 && done;
}

// As the safe write, each round writes other bytes than the last.
void BM_CopyThenWriteInPlace(benchmark::State& state) {
    const std::vector<uint8_t> images[] = {BenchSaveImage(), EditedImage()};
    const std::string folder = BenchFolder::Get().PathOf("copies");
    ::mkdir(folder.c_str(), 0700);
    size_t next = 1;
    for (auto _ : state) {
        if (!CopyThenWriteInPlace(folder, TargetPath(), images[next])) {
            state.SkipWithError("the copy and the write in place failed");
            break;
        }
        next ^= 1;
    }
}
BENCHMARK(BM_CopyThenWriteInPlace)->Unit(benchmark::kMicrosecond);

void BM_RawWriteAndRename(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = BenchSaveImage();
    const std::string temporary = BenchFolder::Get().PathOf(".written.sav.raw");
    for (auto _ : state) {
        if (!RawWriteAndRename(temporary, TargetPath(), bytes)) {
            state.SkipWithError("the raw write failed");
            break;
        }
    }
}
BENCHMARK(BM_RawWriteAndRename)->Unit(benchmark::kMicrosecond);

}  // namespace
