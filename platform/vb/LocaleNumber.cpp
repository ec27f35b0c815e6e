/*
 * Turns typed text into a number in two stages: the text is first rewritten in C form using the
 * signs and decimal separator in force, then parsed without regard to locale. Both public checks
 * share that rewriting, so they agree on what a number looks like. The separators and signs come
 * from the process's locale unless a test has set its own, which is kept in one static guarded by
 * a mutex.
 */
#include "platform/vb/LocaleNumber.h"

#include <charconv>
#include <clocale>
#include <mutex>

namespace vb {
namespace {

std::mutex& LocaleMutex() {
    static std::mutex m;
    return m;
}
// Read or written only while LocaleMutex is held.
std::optional<NumberLocale>& TestLocale() {
    static std::optional<NumberLocale> locale;
    return locale;
}

// An empty prefix never matches. PositiveSign may be empty, and a match there would stop
// CanonicalNumber from reaching the plain "+" and "-" test.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text in C form ("-12.5"), or "" when it is not a number of the locale.
std::string CanonicalNumber(std::string_view text) {
    const NumberLocale locale = CurrentNumberLocale();
    text = Trimmed(text);
    std::string out;
    if (StartsWith(text, locale.NegativeSign)) {
        out = "-";
        text.remove_prefix(locale.NegativeSign.size());
    } else if (StartsWith(text, locale.PositiveSign)) {
        text.remove_prefix(locale.PositiveSign.size());
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') out = "-";
        text.remove_prefix(1);
    }
    // With "," as the separator, "-12,5" becomes "-12.5"; a second separator or any other
    // character rejects the text.
    bool digit = false;
    bool separator = false;
    while (!text.empty()) {
        if (text.front() >= '0' && text.front() <= '9') {
            out += text.front();
            digit = true;
            text.remove_prefix(1);
        } else if (!separator && StartsWith(text, locale.DecimalSeparator)) {
            out += '.';
            separator = true;
            text.remove_prefix(locale.DecimalSeparator.size());
        } else {
            return {};
        }
    }
    // A lone sign or separator has no digit and is rejected.
    return digit ? out : std::string();
}

}  // namespace

NumberLocale CurrentNumberLocale() {
    {
        const std::lock_guard lock(LocaleMutex());
        if (TestLocale()) return *TestLocale();
    }
    NumberLocale locale;
    if (const std::lconv* l = std::localeconv()) {
        // Empty strings from the C library, as in the "C" locale, leave the defaults "." and "-"
        // in place.
        if (l->decimal_point && *l->decimal_point) locale.DecimalSeparator = l->decimal_point;
        if (l->positive_sign) locale.PositiveSign = l->positive_sign;
        if (l->negative_sign && *l->negative_sign) locale.NegativeSign = l->negative_sign;
    }
    return locale;
}

void SetNumberLocaleForTesting(std::optional<NumberLocale> locale) {
    const std::lock_guard lock(LocaleMutex());
    TestLocale() = std::move(locale);
}

bool IsLocaleNumeric(std::string_view text) {
    return !CanonicalNumber(text).empty();
}

std::optional<double> LocaleNumber(std::string_view text) {
    const std::string canonical = CanonicalNumber(text);
    if (canonical.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // A number outside the range of a double gives nullopt.
    if (error != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
    return value;
}

}  // namespace vb
