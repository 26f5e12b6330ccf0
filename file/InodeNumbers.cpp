#include "file/InodeNumbers.h"

#include <algorithm>
#include <sys/vfs.h>

namespace file {

namespace {

// The f_type of the file systems whose inode numbers may name another file
// after a mount, as the kernel's magic.h and the file systems' own headers
// give them.
constexpr int64_t kNumbersNotKept[] = {
    0x4D44,      // msdos, vfat
    0x2011BAB0,  // exfat
    0x65735546,  // fuse, fuseblk: exfat-fuse, fusefat, ntfs-3g, sshfs, ...
    0x6969,      // nfs
    0x517B,      // smb
    0xFF534D42,  // cifs
    0xFE534D42,  // smb2
    0x01021997,  // 9p
    0x5346414F,  // afs
    0x6B414653,  // kafs
    0x00C36400,  // ceph
    0x73757245,  // coda
    0x564C,      // ncp
    0x786F4256,  // vboxsf
};

}  // namespace

bool KeepsInodeNumbers(int64_t fileSystemType) {
    return std::find(std::begin(kNumbersNotKept), std::end(kNumbersNotKept), fileSystemType) == std::end(kNumbersNotKept);
}

bool InodeNumbersKeptAt(const std::string& path) {
    struct statfs info;
    if (::statfs(path.c_str(), &info) != 0) return false;
    // f_type is signed on some architectures: 0xFF534D42 comes back negative.
    return KeepsInodeNumbers(static_cast<int64_t>(static_cast<uint32_t>(info.f_type)));
}

}  // namespace file
