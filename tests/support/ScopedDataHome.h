#pragma once
#include <cstdlib>
#include <optional>
#include <string>

// Points XDG_DATA_HOME at path for one scope, so a test sees exactly the
// backups it made, and puts back what it pointed at before.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::string& path) {
        if (const char* before = std::getenv("XDG_DATA_HOME")) previous_ = before;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (previous_) setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    std::optional<std::string> previous_;
};
