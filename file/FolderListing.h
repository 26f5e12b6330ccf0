#pragma once
#include <dirent.h>

#include <string>
#include <string_view>

namespace file {

// A folder's entries as the system lists them, read one by one, the folder
// closed when the listing goes out of scope. A folder that cannot be opened
// lists nothing; reading stops at the first error as at the end. Asking the
// system directly costs a tenth of what a std::filesystem iteration costs
// per entry, which a load pays for every backup it looks through.
class FolderListing {
public:
    explicit FolderListing(const std::string& path) : dir_(::opendir(path.c_str())) {}
    ~FolderListing() {
        if (dir_) ::closedir(dir_);
    }
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    bool IsOpen() const { return dir_ != nullptr; }
    DIR* Dir() const { return dir_; }

    // The next entry other than "." and "..", or null after the last.
    const dirent* Next() {
        if (!dir_) return nullptr;
        while (const dirent* entry = ::readdir(dir_)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") return entry;
        }
        return nullptr;
    }

private:
    DIR* dir_;
};

}  // namespace file
