#pragma once
#include <QApplication>
#include <vector>

#include "file/FileOps.h"

// The system's file calls, noting at each file opened whether the busy
// cursor showed meanwhile.
class CursorWatch : public file::FileOps {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        const QCursor* cursor = QApplication::overrideCursor();
        busy.push_back(cursor && cursor->shape() == Qt::WaitCursor);
        return file::FileOps::Open(path, flags, mode);
    }
    std::vector<bool> busy;
};
