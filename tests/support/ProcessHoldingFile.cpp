#include "support/ProcessHoldingFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

ProcessHoldingFile::ProcessHoldingFile(const std::string& path, const std::string& program) {
    // The pipe closes at the child's exec: a read that gets nothing means
    // sleep runs, a read that gets the child's errno means it never will.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        close(pipeEnds[0]);
        // Not close-on-exec: the descriptor is what sleep keeps.
        if (open(path.c_str(), O_RDWR) >= 0) execl(program.c_str(), "sleep", "600", static_cast<char*>(nullptr));
        const int error = errno;
        (void)!write(pipeEnds[1], &error, sizeof error);
        _exit(127);
    }
    close(pipeEnds[1]);
    int error = 0;
    ssize_t got;
    do got = read(pipeEnds[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    close(pipeEnds[0]);
    if (got != 0) {
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        throw std::runtime_error(std::string("the holding process did not start: ") + std::strerror(error));
    }
}

ProcessHoldingFile::~ProcessHoldingFile() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}
