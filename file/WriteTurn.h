#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

#include "file/Descriptor.h"
#include "file/FileHolders.h"
#include "file/WriteLock.h"

namespace file {

// How long a program waits for its turn at writing a save. A write takes a
// fraction of a second, so even a queue of writers on a slow memory card is
// through in seconds; a turn held longer belongs to a writer that is stuck.
inline constexpr std::chrono::milliseconds kTurnWait{30000};
// How long it waits before it says that it waits, and for whom.
inline constexpr std::chrono::milliseconds kTurnWaitUnsaid{1000};

// A turn at writing a save: its write lock (see WriteLock.h), taken before
// the save is read and held until the write of a change made from what was
// read has ended, so that a program that waited reads what the one before
// it wrote and makes its change on that. While this process holds the turn
// of a save, WriteSave takes the lock as held. Ending it lets go.
class WriteTurn {
public:
    WriteTurn(Descriptor file, dev_t device, ino_t inode);
    ~WriteTurn();
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

private:
    Descriptor file_;
    dev_t device_;
    ino_t inode_;
};

struct TurnTaken {
    // Busy: another writer held the lock all the wait long. Taken without a
    // turn where there is no regular file to lock, this program may not open
    // it, or its file system takes no lock on a file opened to read (NFS):
    // the write itself then finds and says what stands in its way.
    LockResult lock = LockResult::Taken;
    std::unique_ptr<WriteTurn> turn;
    std::optional<FileHolder> heldBy;  // Busy: the program that held it, where it could be told
};

// The turn at writing the save at path, waited for up to wait while another
// writer (another Quorvane) has it. Once it has waited kTurnWaitUnsaid,
// waiting is called once, with the program that holds the lock where it can
// be told. All file calls go through CurrentFileOps().
TurnTaken TakeWriteTurn(const std::string& path, std::chrono::milliseconds wait,
                        const std::function<void(const std::optional<FileHolder>&)>& waiting);

// Whether this process holds the turn of the file (device and inode).
bool HoldsWriteTurn(dev_t device, ino_t inode);

}  // namespace file
