#pragma once
// The users screen without its widgets: the user list in grid order (grid row N is entry N-1),
// its checks and the save sequence, the administrator's login check and the date picker's dates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tool/users/UsersTable.h"

namespace jxglobal {

// Columns of the users grid.
enum UserColumn : int { colUserName = 0, colPassword = 1, colStatus = 2, colExpiry = 3, colIdentifier = 4 };
inline constexpr int kUserColumns = 5;
// What the Password column shows for a user with a password: never the password itself.
inline constexpr std::string_view kPasswordMask = "********";

// The login of the users screen: the name, upper-cased, is ADMIN and the password verifies
// against the ADMIN entry.
bool AdminLoginSucceeds(const users::UserList& list, std::string_view name, std::string_view password);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};
// The date the picker opens on: the cell's yy-mm-dd date (century rule), else today.
CalendarDate PickerStartDate(std::string_view cellText, CalendarDate today);
// A picked date as the cell holds it: "yy-mm-dd".
std::string PickedDateText(CalendarDate date);

class UsersEditor {
public:
    UsersEditor(std::string securityFile, users::UserList list);

    int RowCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<users::UserEntry>& Entries() const { return entries_; }
    // The text a grid cell shows (rows from 1).
    std::string CellText(int row, int col) const;
    // An edited cell: a Password edit that ends with text becomes the new password.
    void SetCell(int row, int col, const std::string& text);

    bool DataChanged() const { return dataChanged_; }
    void MarkChanged();
    bool SaveEnabled() const { return saveEnabled_; }

    // Appends the new user; answers its row.
    int Add_User();
    void DeleteUser(int row);

    struct Invalid {
        int row;
        int col;
    };
    // The first failure has been shown: the cell to open. Applies the settings (an empty status
    // becomes "I", "YY-MM-DD" becomes no expiry).
    std::optional<Invalid> Validate_Security();
    // Writes the list (or removes the users when none is left). A failure of the writing is shown
    // and leaves the old table and the changed state as they were.
    bool WriteUsers();

private:
    users::UserEntry* Entry(int row);

    std::string securityFile_;
    std::vector<users::UserEntry> entries_;
    bool dataChanged_ = false;
    bool saveEnabled_ = false;
};

}  // namespace jxglobal
