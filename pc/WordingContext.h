#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstring>
#include <optional>

#include "file/FileError.h"

// The context of Quorvane PC's words in its translations (pc/translations/),
// one for every file that words the model's answers.
namespace pc {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(pc::Wording)
};

// " (PATH: the system's reason)" for a file error, or nothing.
inline QString Why(const std::optional<file::FileError>& error) {
    if (!error) return {};
    return Words::tr(" (%1: %2)").arg(QString::fromStdString(error->path), QString::fromLocal8Bit(std::strerror(error->error)));
}

}  // namespace pc
