#pragma once
#include <string>
#include <sys/types.h>

// Another program that has a file open, as an emulator running the game has
// its save: a child process that opens the file and then becomes
// /bin/sleep, keeping the descriptor, until this object ends it. Once the
// constructor returns, the child runs sleep with the file open. Run through
// a link named as another program (program), it is that program as the
// kernel names it.
class ProcessHoldingFile {
public:
    explicit ProcessHoldingFile(const std::string& path, const std::string& program = "/bin/sleep");
    ~ProcessHoldingFile();
    ProcessHoldingFile(const ProcessHoldingFile&) = delete;
    ProcessHoldingFile& operator=(const ProcessHoldingFile&) = delete;

    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};
