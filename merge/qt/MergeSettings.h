#pragma once
// The merge's settings in the settings store: the folder last used and Auto Prefix, and the main
// window's placement under "Window".
#include <optional>
#include <string>

namespace jxmerge::qt {

inline constexpr const char* kProgramKey = "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\JXMerge";
inline constexpr const char* kWindowKey = "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\JXMerge\\Window";
inline constexpr const char* kStateValue = "State";

// The folder last used (with a trailing separator; the program folder when none was kept) and
// AutoPrefix into the model. Nothing, after the installation message, when the program's key is
// missing.
std::optional<std::string> ReadRegSettings(const std::string& programFolder);
void WriteRegSettings(const std::string& folder);
// The "Window" values of a first start, in the order they are kept.
void CreateRegWindowInfo();
// The text up to the first NUL.
std::string StripAtNull(const std::string& text);

}  // namespace jxmerge::qt
