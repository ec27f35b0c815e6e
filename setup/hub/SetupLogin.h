#pragma once
// The gate before the hub's main window: when the user table gives the setup user a password,
// only the setup user or the administrator with their passwords get in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jxsetup {

inline constexpr std::string_view kInvalidLogin = "Invalid User or Password, please try again!";
inline constexpr std::string_view kInvalidLoginTitle = "Login";

// The stored passwords of the two reserved users, kept only while the login dialog is open.
struct SetupUsers {
    std::optional<std::string> setupPassword;
    std::optional<std::string> adminPassword;
};

// Every record of the table in file order, the later of two records for one user counting.
// A table that exists but can't be read raises its error.
SetupUsers ReadSetupUsers(std::string_view tablePath);
// True when the setup user has a non-blank password.
bool LoginNeeded(const SetupUsers& users);
// One attempt of the dialog: the name upper-cased and trimmed, the password verified against the
// stored form (letter case never matters).
bool CheckLogin(const SetupUsers& users, std::string_view name, std::string_view password);

// The login dialog: shown modally, true when the user got in.
using LoginDialog = std::function<bool(const SetupUsers& users)>;
// True when the hub may start. An unreadable table answers false after a message naming it.
bool CheckSecurity(const LoginDialog& showLogin);

}  // namespace jxsetup
