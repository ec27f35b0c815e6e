#pragma once
// The program's start-up: with a display the menu or the export wizard, or the export a procedure
// file names; without one only that export runs.
namespace jxutil::qt {

int RunUtilities(int& argc, char** argv);

}  // namespace jxutil::qt
