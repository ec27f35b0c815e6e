#pragma once
// The running program's own file, as the start-with-the-desktop entry names it.
#include <QCoreApplication>
#include <string>

namespace sched::qt {

inline std::string RunningProgramPath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

}  // namespace sched::qt
