#include "setup/global/UsersEditor.h"

#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/global/GlobalTexts.h"
#include "tool/users/PasswordVerifier.h"
#include "tool/users/UserLogin.h"

namespace jxglobal {
namespace {

constexpr std::string_view kNoExpiry = "YY-MM-DD";
constexpr std::string_view kDisabled = "I";

bool Blank(std::string_view text) {
    return vb::Trim(text).empty();
}

bool HasQuote(std::string_view text) {
    return text.find('"') != std::string_view::npos;
}

// The password a row will store in plain form: typed since reading, or a legacy stored value.
// A stored verifier passes every check.
std::optional<std::string> PasswordToCheck(const users::UserEntry& e) {
    if (e.newPassword) return e.newPassword;
    if (users::IsVerifier(e.password)) return std::nullopt;
    return e.password;
}

std::string TwoDigits(int value) {
    const std::string text = std::to_string(value % 100);
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

bool AdminLoginSucceeds(const users::UserList& list, std::string_view name, std::string_view password) {
    if (list.admin < 0 || vb::UCase(name) != users::kAdminUser) return false;
    return users::VerifyPassword(password, list.entries.at(static_cast<size_t>(list.admin)).password);
}

CalendarDate PickerStartDate(std::string_view cellText, CalendarDate today) {
    const std::optional<double> date = users::ExpiryDate(cellText);
    if (!date) return today;
    return {vb::Year(*date), vb::Month(*date), vb::Day(*date)};
}

std::string PickedDateText(CalendarDate date) {
    return TwoDigits(date.year) + "-" + TwoDigits(date.month) + "-" + TwoDigits(date.day);
}

UsersEditor::UsersEditor(std::string securityFile, users::UserList list)
    : securityFile_(std::move(securityFile)), entries_(std::move(list.entries)) {}

users::UserEntry* UsersEditor::Entry(int row) {
    if (row < 1 || row > RowCount()) return nullptr;
    return &entries_[static_cast<size_t>(row - 1)];
}

std::string UsersEditor::CellText(int row, int col) const {
    if (row < 1 || row > RowCount()) return {};
    const users::UserEntry& e = entries_[static_cast<size_t>(row - 1)];
    switch (col) {
        case colUserName: return e.userId;
        case colPassword: return e.newPassword || !e.password.empty() ? std::string(kPasswordMask) : "";
        case colStatus: return e.status;
        case colExpiry: return e.expDate;
        case colIdentifier: return e.identifier;
        default: return {};
    }
}

void UsersEditor::SetCell(int row, int col, const std::string& text) {
    users::UserEntry* e = Entry(row);
    if (!e) return;
    switch (col) {
        case colUserName: e->userId = text; break;
        case colPassword:
            if (!text.empty() && text != kPasswordMask) e->newPassword = text;
            break;
        case colStatus: e->status = text; break;
        case colExpiry: e->expDate = text; break;
        case colIdentifier: e->identifier = text; break;
        default: return;
    }
}

void UsersEditor::MarkChanged() {
    dataChanged_ = true;
    saveEnabled_ = true;
}

int UsersEditor::Add_User() {
    entries_.push_back(users::NewUserEntry());
    MarkChanged();
    return RowCount();
}

void UsersEditor::DeleteUser(int row) {
    if (!Entry(row)) return;
    entries_.erase(entries_.begin() + (row - 1));
    MarkChanged();
}

std::optional<UsersEditor::Invalid> UsersEditor::Validate_Security() {
    for (int row = 1; row <= RowCount(); ++row) {
        users::UserEntry& e = *Entry(row);
        const auto fail = [&](int failRow, int col, std::string_view message) {
            ShowMessage(kProgramTitle, message);
            return Invalid{failRow, col};
        };
        if (Blank(e.userId)) return fail(row, colUserName, "Invalid User Name. Cannot be blank");
        if (e.userId.size() > 10)
            return fail(row, colUserName, "Invalid User ID. User ID must not be longer than 10 characters");
        if (HasQuote(e.userId))
            return fail(row, colUserName, "Invalid User Name. User ID cannot contain Double Quotes");
        for (int other = 1; other <= RowCount(); ++other) {
            if (other != row && users::SameUserName(Entry(other)->userId, e.userId))
                return fail(other, colUserName, "Invalid User Name. User Name must be unique.");
        }
        if (const std::optional<std::string> password = PasswordToCheck(e)) {
            if (Blank(*password)) return fail(row, colPassword, "Invalid Password. Password Cannot be blank");
            if (password->size() > 20)
                return fail(row, colPassword,
                            "Invalid Password. Password must not be longer than 20 characters");
            if (HasQuote(*password))
                return fail(row, colPassword, "Invalid Password. Password cannot contain Double Quotes");
        }
        if (e.status.empty()) e.status = kDisabled;
        if (Blank(e.identifier))
            return fail(row, colIdentifier, "Invalid User Identifier. User Identifier Cannot be blank");
        if (e.identifier.size() > 20)
            return fail(row, colIdentifier,
                        "Invalid User Identifier. User Identifier must not be longer than 20 characters");
        if (HasQuote(e.identifier))
            return fail(row, colIdentifier,
                        "Invalid User Identifier. User Identifier cannot contain Double Quotes");
        if (vb::UCase(e.expDate) == kNoExpiry) e.expDate.clear();
        if (e.expDate.size() > 8)
            return fail(row, colExpiry,
                        "Invalid Expiry Date. Expiry Date must not be longer than 8 characters");
        if (!e.expDate.empty() && !users::ExpiryDate(e.expDate))
            return fail(row, colExpiry,
                        "Invalid Expiry Date. Must Use Format YY-MM-DD or blank for no Expiry Date");
    }
    return std::nullopt;
}

bool UsersEditor::WriteUsers() {
    try {
        if (entries_.empty()) {
            users::RemoveUsers(securityFile_);
        } else {
            // The table and its index, as one pair.
            users::Write_Security(securityFile_, entries_);
            // The typed passwords are verifiers on disk now; the list keeps those, not the texts.
            entries_ = users::ReadUsers(securityFile_).entries;
        }
    } catch (const vb::Error& e) {
        ShowError(e.Description());
        return false;
    }
    dataChanged_ = false;
    saveEnabled_ = false;
    return true;
}

}  // namespace jxglobal
