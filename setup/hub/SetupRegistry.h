#pragma once
// The hub's registry values: the last project folder under the product key, and the window
// placement that the three setup programs share under its Window key.
#include <optional>
#include <string>
#include <string_view>

namespace jxsetup {

inline constexpr std::string_view kProductKey = "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\JXSetup";
inline constexpr std::string_view kWindowKey =
    "HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\JXSetup\\Window";
inline constexpr std::string_view kStateValue = "State";
inline constexpr std::string_view kFailedInstallation = "Failed Instalation! Please Re-Install Jexline";

// Twips; state 0 normal, 2 maximised.
struct WindowValues {
    int height = 8400;
    int width = 8800;
    int top = 0;
    int left = 0;
    int state = 0;
};

// The last folder with one trailing separator, else `programFolder` with one; nothing when the
// product key is missing (the installation is broken). A missing value is created empty.
std::optional<std::string> GetLastFolder(std::string_view programFolder);
// Both write only when the product key exists; failures are silent.
void SaveLastFolder(std::string_view folder);
void ClearLastFolder();

// Creates the window key with the five defaults.
void WriteDefaultWindowInfo();
// The values of the window key, created with the defaults when missing: each the leading number
// of its text as a 16-bit value, 0 when missing or not numeric.
WindowValues ReadWindowValues(std::string_view formName);
// Writes Height, Left, Top, Width and State, each clipped to 16 bits; minimised is stored as
// normal. Failures are silent.
void WriteWindowValues(std::string_view formName, WindowValues values);

// The leading signed number of a registry text (cut at its first NUL), clipped to 16 bits.
int LeadingNumber(std::string_view text);

}  // namespace jxsetup
