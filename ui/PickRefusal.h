#pragma once
#include <string>

// Why a file dialog does not take the file the user picked, in the words it
// shows: a dialog that reads needs a file it can read; one whose file the
// editor writes back needs a file it may write (a file without any write
// permission is read-only, also to root), or, for a file to be made, a
// folder it can write to. A file that is there is written in place, so the
// folder it lies in need not be writable. Empty when the pick can be taken.
std::string PickRefusal(const std::string& path, bool reads, bool writes);
