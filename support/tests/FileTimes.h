#pragma once
// Gives a test file a known last-write time: a day and hour of April 2003, local time.
#include <utime.h>

#include <ctime>
#include <filesystem>

namespace supporttest {

inline void SetTime(const std::filesystem::path& path, int day, int hour) {
    std::tm local{};
    local.tm_year = 2003 - 1900, local.tm_mon = 3, local.tm_mday = day, local.tm_hour = hour,
    local.tm_isdst = -1;
    utimbuf times{std::mktime(&local), std::mktime(&local)};
    ::utime(path.c_str(), &times);
}

}  // namespace supporttest
