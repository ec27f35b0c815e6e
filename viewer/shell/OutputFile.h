#pragma once
// A file the viewer writes where the user chose (a picture of the screen, the statistics report, a
// printed page): made whole, then put in place of the old one. Whatever its name reads like, it is
// no file of an application nor one the system keeps: those are refused with nothing written.
#include <string>
#include <string_view>

namespace viewer {

// Raises (75, naming the file and why) when `path` may take no output of the viewer; nothing is
// opened, so nothing waits.
void RefuseOutputFileName(const std::string& path);

// Raises the file layer's error (75 for a refused name) with nothing changed when it cannot be
// written.
void ReplaceOutputFile(const std::string& path, std::string_view bytes, std::string_view source);

}  // namespace viewer
