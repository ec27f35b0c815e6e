#include "tool/users/UserLogin.h"

#include <cctype>
#include <cmath>

#include "platform/fs/File.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "tool/users/PasswordVerifier.h"

namespace users {
namespace {

constexpr std::string_view kUserLoginSource = "Security";
constexpr std::string_view kDisabled = "I";
constexpr int kInvalidFileFormat = 321;
constexpr size_t kPasswordColumn = 1;
constexpr size_t kStatusColumn = 4;

bool TwoDigits(std::string_view text, size_t at) {
    return std::isdigit(static_cast<unsigned char>(text[at])) &&
           std::isdigit(static_cast<unsigned char>(text[at + 1]));
}

int TwoDigitValue(std::string_view text, size_t at) {
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

unsigned Word(std::string_view b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]))
                                                   << 8;
}

// Overwrites one column of one record, finding both from the file's own header.
void RewriteColumn(std::string_view tablePath, size_t row, size_t column, std::string_view value) {
    files::File file = files::File::Open(tablePath, files::OpenMode::ReadWrite, kUserLoginSource);
    const std::string header = file.ReadAt(0, 32);
    if (header.size() < 32)
        throw vb::Error(kInvalidFileFormat, std::string(kUserLoginSource), "Invalid users table");
    const unsigned headerLength = Word(header, 8);
    const unsigned recordLength = Word(header, 10);
    const std::string descriptors = file.ReadAt(32, headerLength > 32 ? headerLength - 32 : 0);
    size_t offset = 1;  // after the deletion flag
    for (size_t c = 0;; ++c) {
        const size_t at = c * 32;
        if (at + 32 > descriptors.size() || descriptors[at] == 0x0D)
            throw vb::Error(kInvalidFileFormat, std::string(kUserLoginSource), "Invalid users table");
        const size_t width = static_cast<unsigned char>(descriptors[at + 16]);
        if (c == column) {
            if (value.size() > width)
                throw vb::Error(vb::err::InvalidProcedureCall, std::string(kUserLoginSource),
                                "The users table must be saved by the global settings editor first");
            std::string padded(value);
            padded.resize(width, ' ');
            const int64_t record =
                static_cast<int64_t>(headerLength) + static_cast<int64_t>(row) * recordLength;
            if (record + static_cast<int64_t>(recordLength) > file.Size())
                throw vb::Error(vb::err::InvalidProcedureCall, std::string(kUserLoginSource),
                                "No such user record");
            file.WriteAt(record + static_cast<int64_t>(offset), padded);
            file.Close();
            return;
        }
        offset += width;
    }
}

}  // namespace

bool SameUserName(std::string_view a, std::string_view b) {
    return vb::UCase(vb::RTrim(a)) == vb::UCase(vb::RTrim(b));
}

bool IsActiveStatus(std::string_view status) {
    return vb::UCase(status) == "A";
}

std::optional<double> ExpiryDate(std::string_view text) {
    if (text.size() != 8 || text[2] != '-' || text[5] != '-') return std::nullopt;
    if (!TwoDigits(text, 0) || !TwoDigits(text, 3) || !TwoDigits(text, 6)) return std::nullopt;
    const int yy = TwoDigitValue(text, 0);
    const int year = yy < 50 ? 2000 + yy : 1900 + yy;
    const int month = TwoDigitValue(text, 3);
    const int day = TwoDigitValue(text, 6);
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    const double serial = vb::DateSerial(year, month, day);
    if (vb::Month(serial) != month || vb::Day(serial) != day) return std::nullopt;
    return serial;
}

bool ExpiryAdmits(std::string_view expDate, double today) {
    const std::string text = vb::Trim(expDate);
    if (text.empty()) return true;
    const std::optional<double> expiry = ExpiryDate(text);
    return expiry && std::floor(today) <= *expiry;
}

LoginResult CheckLogin(const dbase::Table& table, std::string_view name, std::string_view password,
                       double today, bool checkStatusAndExpiry) {
    LoginResult result;
    if (table.Columns().size() < 5) return result;
    for (size_t row = 0; row < table.Rows().size(); ++row) {
        if (table.Rows()[row].deleted || !SameUserName(table.Text(row, 0), name)) continue;
        result.row = row;
        result.userId = table.Text(row, 0);
        if (!VerifyPassword(password, table.Text(row, kPasswordColumn))) {
            result.outcome = LoginOutcome::WrongPassword;
        } else if (checkStatusAndExpiry && !SameUserName(result.userId, kAdminUser) &&
                   !IsActiveStatus(table.Text(row, kStatusColumn))) {
            result.outcome = LoginOutcome::Disabled;
        } else if (checkStatusAndExpiry && !ExpiryAdmits(table.Text(row, 3), today)) {
            result.outcome = LoginOutcome::Expired;
        } else {
            result.outcome = LoginOutcome::Admitted;
            result.identifier = table.Text(row, 2);
            result.staleVerifier = NeedsFreshVerifier(table.Text(row, kPasswordColumn));
        }
        return result;
    }
    return result;
}

void RewritePassword(std::string_view tablePath, size_t row, std::string_view password) {
    RewriteColumn(tablePath, row, kPasswordColumn, MakeVerifier(password));
}

void DisableUser(std::string_view tablePath, size_t row) {
    RewriteColumn(tablePath, row, kStatusColumn, kDisabled);
}

}  // namespace users
