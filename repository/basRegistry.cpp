#include "repository/basRegistry.h"

#include <string_view>

#include "platform/registry/Registry.h"

namespace jxrep {
namespace {

// The longest text the option's 255-byte buffer holds with its terminating zero.
constexpr size_t LongestOption = 254;

std::string ReadOption(std::string_view name, const char* fallback) {
    try {
        if (auto key = registry::OpenKey(OptionsKey)) {
            std::optional<std::string> text = key->QueryString(name);
            if (text && !text->empty() && text->size() <= LongestOption) return *text;
        }
    } catch (...) {
        // An unreadable store is the same as a missing value.
    }
    return fallback;
}

}  // namespace

std::string ReadDateFormat() {
    return ReadOption("DateFormat", DefaultDateFormat);
}
std::string ReadTimeFormat() {
    return ReadOption("TimeFormat", DefaultTimeFormat);
}

}  // namespace jxrep
