#pragma once
// What every reader of the users table does with a login: find the user, verify the password,
// check status and expiry, and rewrite one record in place. No stored password leaves this file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/dbase/Table.h"

namespace users {

inline constexpr std::string_view kAdminUser = "ADMIN";
inline constexpr std::string_view kSetupUser = "JXSETUP";

// Names compared upper-cased, trailing blanks ignored.
bool SameUserName(std::string_view a, std::string_view b);
// "A" in either case.
bool IsActiveStatus(std::string_view status);
// The date serial of "yy-mm-dd" (yy below 50 is 20yy, else 19yy); nothing unless it is a real date.
std::optional<double> ExpiryDate(std::string_view text);
// A blank expiry admits; a date admits through its whole day; text that is no date refuses.
bool ExpiryAdmits(std::string_view expDate, double today);

enum class LoginOutcome { Admitted, UnknownUser, WrongPassword, Disabled, Expired };

struct LoginResult {
    LoginOutcome outcome = LoginOutcome::UnknownUser;
    size_t row = 0;  // the record's place in the table (deleted records counted), when found
    std::string userId;
    std::string identifier;
    // Admitted through a verifier made with less than today's costs: a fresh one should be stored.
    bool staleVerifier = false;
};

// The first live record named `name`, its password verified. With `checkStatusAndExpiry` (the
// login class) a user other than ADMIN must be active, and no user may have expired.
LoginResult CheckLogin(const dbase::Table& table, std::string_view name, std::string_view password,
                       double today, bool checkStatusAndExpiry);

// In-place rewrites of one record at the offsets its header gives: PASSWORD becomes a new
// verifier of `password`, or STATUS becomes "I".
void RewritePassword(std::string_view tablePath, size_t row, std::string_view password);
void DisableUser(std::string_view tablePath, size_t row);

}  // namespace users
