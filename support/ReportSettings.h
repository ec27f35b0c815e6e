#pragma once
// Who the version report names in its header: the values UserName and CompanyName of the version
// lister's key in the settings store; the login name and "" when they are not set.
#include <string>

namespace support {

inline constexpr const char* kVersionListerKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Products\\JXVersion";

struct ReportPeople {
    std::string user, company;
};

ReportPeople ReadReportPeople();
// The user's login name ("" when the system knows none).
std::string LoginName();

}  // namespace support
