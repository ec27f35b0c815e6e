#pragma once
// The running program's own file, as the start-with-the-desktop entry names it.
#include <QCoreApplication>
#include <string>

namespace schedwin {

inline std::string RunningProgramPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

}  // namespace schedwin
