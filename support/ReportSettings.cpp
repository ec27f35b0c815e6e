/*
 * Finds the user and company for the report header, with the login name as fallback for the user.
 */
#include "support/ReportSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/registry/Registry.h"

namespace support {

std::string LoginName() {
    // The effective user's account comes first; USER serves only when it gives no name.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name) return entry->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

ReportPeople ReadReportPeople() {
    ReportPeople people{LoginName(), ""};
    if (auto key = registry::OpenKey(kVersionListerKey)) {
        // Each value replaces its default separately, so one may be set without the other.
        if (auto user = key->QueryString("UserName")) people.user = *user;
        if (auto company = key->QueryString("CompanyName")) people.company = *company;
    }
    return people;
}

}  // namespace support
