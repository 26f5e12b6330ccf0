/*
 * Gives a test a QTemporaryDir that the constructor creates and the destructor removes. PathOf
 * joins the folder's path and a name with a slash, and Names, Put and Contents all build their
 * paths through it and reach the disk through the standard library.
 */
#include "support/TempFolder.h"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder() : dir_(std::make_unique<QTemporaryDir>()) {
    // Throws rather than hand a test a folder that does not exist; the message carries Qt's
    // reason.
    if (!dir_->isValid()) throw std::runtime_error("cannot create a temporary folder: " + dir_->errorString().toStdString());
}

// Defaulted here, where QTemporaryDir is a complete type, so the unique_ptr can delete it.
TempFolder::~TempFolder() = default;

// An empty name gives the folder's path with a trailing slash, which is how Names lists the folder
// itself.
std::string TempFolder::PathOf(const std::string& name) const { return dir_->path().toStdString() + "/" + name; }

std::vector<std::string> TempFolder::Names(const std::string& subfolder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(subfolder)))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields entries in no set order, so sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void TempFolder::Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One check after the write covers both a failed open, such as a missing subfolder, and a
    // failed write.
    if (!out) throw std::runtime_error("cannot write " + PathOf(name));
}

std::vector<uint8_t> TempFolder::Contents(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + PathOf(name));
    // Reads to the end as raw bytes; an empty file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
