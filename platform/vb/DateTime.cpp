/*
 * Does the language's date arithmetic on serials: Doubles that count days from 1899-12-30 with the
 * time of day as the fraction. Most functions split a serial into a day number and whole seconds,
 * work on these integers, and combine them again; the combining step matters because before the
 * origin the time is stored as a larger negative fraction. Calendar dates come from conversions
 * between day numbers and year, month and day. Text is cut into tokens and then read by a small
 * parser for a date, a time or both. The clock functions share one optional override.
 */
#include "platform/vb/DateTime.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/vb/DateParts.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Days from 1970-01-01 (the civil-day count below) to the serial origin 1899-12-30.
constexpr int64_t kOriginCivilDay = -25569;
// The range of dates the language accepts: 100-01-01 to 9999-12-31.
constexpr double kMinSerial = -657434;
// The time of 23:59:59 is 0.999988 of a day, so the last whole second of the last day still
// passes.
constexpr double kMaxSerial = 2958465.99999;

// Indexed by month - 1, and used both for reading month names in texts and for MonthName.
const std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
const std::array<const char*, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// C++ division truncates towards zero, which would go wrong for days and months before the origin:
// -1 / 12 is 0, but FloorDiv gives -1 and FloorMod 11.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t CivilDay(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // The month term is the number of days before the month in a year that starts in March: 0 for
    // March, 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. 1970-01-01 is era 4 and day 135080 of it: 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Ymd {
    int64_t year;
    int month;
    int day;
};

// The inverse of CivilDay, with the same March-based years and 400-year eras.
Ymd FromCivilDay(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. For the last day of an era,
    // 146096, a plain division would give year 400; with them it is 145999 / 365 = 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the civil year they were moved out of.
    return {yoe + era * 400 + (m <= 2), m, d};
}

bool IsLeapYear(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// month must be 1 to 12, since it indexes the table unchecked; callers test or normalise it first.
int DaysInMonth(int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// A serial as a day number on a continuous scale and the seconds into that day, rounded to the
// second (a time that rounds to midnight belongs to the next day).
struct Moment {
    int64_t day;
    // 0 to 86399 once Split has carried a full day over.
    int64_t seconds;
};

Moment Split(double serial) {
    // Far outside the date range the day number would not fit the integer.
    if (!(std::fabs(serial) < 1e9)) throw Error(err::Overflow);
    // The whole part is the day and the size of the fraction is the time, whatever the sign: -1.25
    // is day -1 at 06:00.
    const double whole = std::trunc(serial);
    int64_t day = static_cast<int64_t>(whole);
    int64_t seconds = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
    // 1.999999 is 86399.9 seconds into day 1 and rounds to 86400, so it becomes day 2 at midnight.
    // Without this carry Hour would give 24.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        ++day;
    }
    return {day, seconds};
}

// The serial of a day number plus a time of day in days (0 <= time < 1).
double Combine(int64_t day, double time) {
    // The inverse of Split. Before the origin the time is subtracted, so day -1 at 0.25 is -1.25,
    // not -0.75.
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// The serial of a position given in seconds on the continuous scale.
double FromTotalSeconds(int64_t total) {
    // Flooring keeps the time of day positive: -64800 seconds is day -1 plus 21600 seconds, hence
    // -1.25.
    return Combine(FloorDiv(total, kSecondsPerDay),
                   static_cast<double>(FloorMod(total, kSecondsPerDay)) / kSecondsPerDay);
}

// The continuous value in days: -1.25 (1899-12-29 06:00) is -0.75.
double Linear(double serial) {
    // Whole days can be added on this scale but not to a raw serial: -1.25 plus 2 would be 0.75,
    // or 18:00, while -0.75 plus 2 is 1.25, which keeps the 06:00.
    const double whole = std::trunc(serial);
    return whole + std::fabs(serial - whole);
}

double FromLinear(double linear) {
    const double day = std::floor(linear);
    return Combine(static_cast<int64_t>(day), linear - day);
}

double CheckedSerial(double serial) {
    // Written in the negative so that NaN is refused too.
    if (!(serial >= kMinSerial && serial <= kMaxSerial)) throw Error(err::InvalidProcedureCall);
    return serial;
}

Ymd DateOf(double serial) {
    // Taking the day from Split lets a time that rounds to midnight give the next date, in step
    // with Hour, Minute and Second.
    return FromCivilDay(Split(serial).day + kOriginCivilDay);
}

// Years 0..29 are 2000..2029 and 30..99 are 1930..1999, as the language reads two-digit years.
int64_t ExpandYear(int64_t year) {
    if (year >= 0 && year < 30) return year + 2000;
    if (year >= 30 && year < 100) return year + 1900;
    return year;
}

// Month and day may lie outside their normal range and carry over: month 13 is January of the next
// year, and day 0 of March 2024 is 29 February. Nothing is range-checked here.
int64_t SerialDay(int64_t year, int64_t month, int64_t day) {
    const int64_t y = year + FloorDiv(month - 1, 12);
    const int m = static_cast<int>(FloorMod(month - 1, 12) + 1);
    return CivilDay(y, m, 1) + (day - 1) - kOriginCivilDay;
}

int FirstDay(int firstDayOfWeek) {
    if (firstDayOfWeek < vbUseSystemDayOfWeek || firstDayOfWeek > vbSaturday) {
        throw Error(err::InvalidProcedureCall);
    }
    // The system setting is taken to be Sunday, so results do not depend on the machine.
    return firstDayOfWeek == vbUseSystemDayOfWeek ? vbSunday : firstDayOfWeek;
}

int WeekdayOfDay(int64_t day, int firstDayOfWeek) {
    // Serial day 0 was a Saturday.
    return static_cast<int>(FloorMod(day + 7 - FirstDay(firstDayOfWeek), 7)) + 1;
}

int64_t WeekStart(int64_t day, int firstDayOfWeek) {
    // Goes back 0 to 6 days, to the latest day that starts a week.
    return day - (WeekdayOfDay(day, firstDayOfWeek) - 1);
}

int64_t FirstWeekStart(int64_t year, int firstDayOfWeek, int firstWeekOfYear) {
    const int64_t jan1 = SerialDay(year, 1, 1);
    const int64_t start = WeekStart(jan1, firstDayOfWeek);
    switch (firstWeekOfYear) {
        case vbUseSystem:
        case vbFirstJan1: return start;
        // jan1 - start is how many days of that week lie in the old year. Friday 2021-01-01 with
        // weeks from Monday gives 4, leaving three days in the new year, so week 1 starts on 4
        // January.
        case vbFirstFourDays: return jan1 - start >= 4 ? start + 7 : start;
        case vbFirstFullWeek: return jan1 != start ? start + 7 : start;
        default: throw Error(err::InvalidProcedureCall);
    }
}

int WeekOfYear(double serial, int firstDayOfWeek, int firstWeekOfYear) {
    const int64_t day = Split(serial).day;
    int64_t year = DateOf(serial).year;
    int64_t first = FirstWeekStart(year, firstDayOfWeek, firstWeekOfYear);
    // Days before week 1 belong to the last week of the previous year: in the same setting
    // 2021-01-01 is counted from 2019-12-30, 368 days earlier, and is in week 53.
    if (day < first) first = FirstWeekStart(--year, firstDayOfWeek, firstWeekOfYear);
    return static_cast<int>((day - first) / 7 + 1);
}

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// Case does not matter. "m" is the month and "n" the minute; a name that is not in the table, the
// empty one included, raises.
Interval ParseInterval(std::string_view text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, Interval> names[] = {
        {"yyyy", Interval::Year},   {"q", Interval::Quarter}, {"m", Interval::Month},
        {"y", Interval::DayOfYear}, {"d", Interval::Day},     {"w", Interval::Weekday},
        {"ww", Interval::Week},     {"h", Interval::Hour},    {"n", Interval::Minute},
        {"s", Interval::Second}};
    for (const auto& [name, interval] : names) {
        if (lower == name) return interval;
    }
    throw Error(err::InvalidProcedureCall);
}

// The default stands for seconds; callers pass nothing but the three clock intervals.
int64_t SecondsOfInterval(Interval interval) {
    switch (interval) {
        case Interval::Hour: return 3600;
        case Interval::Minute: return 60;
        default: return 1;
    }
}

double AddMonths(double serial, int64_t months) {
    const Ymd date = DateOf(serial);
    // Counts months from year 0, so carrying into other years is plain division: 31 January 2023
    // plus 1 is 24277, which is year 2023, month 2.
    const int64_t index = date.year * 12 + (date.month - 1) + months;
    const int64_t year = FloorDiv(index, 12);
    const int month = static_cast<int>(FloorMod(index, 12)) + 1;
    if (year < 100 || year > 9999) throw Error(err::InvalidProcedureCall);
    // A day the target month lacks becomes its last day, so that example ends on 28 February.
    const int day = std::min(date.day, DaysInMonth(year, month));
    const double time = std::fabs(serial - std::trunc(serial));
    return Combine(SerialDay(year, month, day), time);
}

// When set, it replaces the system clock for Now and Timer, and through Now for CurrentDate and
// Time.
std::optional<double> testClock;

// The local time; with the fraction of the second for Timer, without it for Now.
double SystemNow(bool withFraction) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
    const double fraction = withFraction ? std::chrono::duration<double>(sinceSecond).count() : 0;
    // tm_year counts from 1900 and tm_mon from 0.
    const int64_t day = SerialDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const double seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction;
    return Combine(day, seconds / kSecondsPerDay);
}

// The serial at the start of its second. A whole second held in a serial may read a hair below
// itself (some microseconds at the far end of the date range): the tolerance covers that.
double StartOfSecond(double serial) {
    constexpr double kTolerance = 1e-4;
    const double whole = std::trunc(serial);
    // Floors where Split rounds: 10.6 seconds become 10, not 11.
    const double seconds = std::floor(std::fabs(serial - whole) * kSecondsPerDay + kTolerance);
    return FromTotalSeconds(static_cast<int64_t>(whole) * kSecondsPerDay + static_cast<int64_t>(seconds));
}

// --- parsing --------------------------------------------------------------------------------

struct Token {
    enum Kind { Number, Word, Mark } kind;
    // Points into the text being parsed, which must outlive the tokens.
    std::string_view text;
    int64_t value = 0;
};

// Blanks separate tokens but leave none behind, so "1 - 2 - 2001" reads like "1-2-2001". A
// character that fits no kind, such as ".", rejects the whole text; CDate then goes on to read
// "36526.5" as a number.
std::optional<std::vector<Token>> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t i = 0;
    // Also checks for the end of the text. The cast is needed because the ctype functions are
    // undefined for negative char values.
    auto is = [&](auto pred) { return i < text.size() && pred(static_cast<unsigned char>(text[i])); };
    while (i < text.size()) {
        const size_t start = i;
        if (is(::isspace)) {
            ++i;
        } else if (is(::isdigit)) {
            int64_t value = 0;
            while (is(::isdigit)) {
                // Nine digits at most, so the value cannot overflow and later sums stay small.
                if (i - start >= 9) return std::nullopt;
                value = value * 10 + (text[i++] - '0');
            }
            tokens.push_back({Token::Number, text.substr(start, i - start), value});
        } else if (is(::isalpha)) {
            while (is(::isalpha)) ++i;
            tokens.push_back({Token::Word, text.substr(start, i - start)});
        } else if (std::string_view("-/:,").find(text[i]) != std::string_view::npos) {
            tokens.push_back({Token::Mark, text.substr(i++, 1)});
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// 1..12 for a full or three-letter English month name, 0 otherwise.
int MonthOfName(std::string_view word) {
    for (int m = 1; m <= 12; ++m) {
        const std::string_view name = kMonthNames[m - 1];
        // The short form must match in full length: "Sep" and "September" are found, "Sept" is
        // not.
        if (EqualsNoCase(word, name) || EqualsNoCase(word, name.substr(0, 3))) return m;
    }
    return 0;
}

// Reads the tokens once from left to right, with pos_ as the place reached. An instance serves for
// one Parse, which leaves pos_ wherever it stopped.
class DateParser {
public:
    explicit DateParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    std::optional<double> Parse() {
        const std::optional<int64_t> day = ParseDate();
        std::optional<int64_t> seconds;
        if (!AtEnd()) {
            // Whatever follows the date has to be a time, so trailing words fail the whole text.
            seconds = ParseTime();
            if (!seconds) return std::nullopt;
        }
        if (!AtEnd() || (!day && !seconds)) return std::nullopt;
        // A time alone lands on day 0, so "6:00" is 0.25; a date alone is at midnight.
        return Combine(day.value_or(0), static_cast<double>(seconds.value_or(0)) / kSecondsPerDay);
    }

private:
    bool AtEnd() const { return pos_ >= tokens_.size(); }
    const Token* Peek(size_t ahead = 0) const {
        return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
    }
    bool PeekIs(size_t ahead, Token::Kind kind) const {
        const Token* t = Peek(ahead);
        return t && t->kind == kind;
    }
    bool PeekMark(size_t ahead, std::string_view marks) const {
        // A Mark token holds exactly one character, so looking at the first is enough.
        return PeekIs(ahead, Token::Mark) && marks.find(Peek(ahead)->text[0]) != std::string_view::npos;
    }
    // The caller must have checked that a number comes next; neither the kind nor the end is
    // tested here.
    int64_t TakeNumber() { return tokens_[pos_++].value; }
    void SkipMarks(std::string_view marks) {
        if (PeekMark(0, marks)) ++pos_;
    }

    static std::optional<int64_t> ValidDay(int64_t year, int64_t month, int64_t day, size_t yearDigits) {
        // The digits as typed decide, not the value: "01" is 2001, but "001" stays year 1 and is
        // refused below.
        if (yearDigits <= 2) year = ExpandYear(year);
        // The month has to be checked before the next line, where DaysInMonth uses it as an index.
        if (year < 100 || year > 9999 || month < 1 || month > 12) return std::nullopt;
        if (day < 1 || day > DaysInMonth(year, static_cast<int>(month))) return std::nullopt;
        return SerialDay(year, month, day);
    }

    std::optional<int64_t> ParseDate() {
        const size_t start = pos_;
        std::optional<int64_t> result;
        // Both separators must be the same, so "1/2-2001" is no date.
        if (PeekIs(0, Token::Number) && PeekMark(1, "-/") && PeekIs(2, Token::Number) &&
            PeekIs(3, Token::Mark) && Peek(3)->text == Peek(1)->text && PeekIs(4, Token::Number)) {
            result = NumericDate();
        } else if (PeekIs(0, Token::Number) && MonthAt(PeekMark(1, "-/") ? 2 : 1)) {
            result = DayMonthNameYear();
        } else if (MonthAt(0)) {
            result = MonthNameDayYear();
        }
        // Going back to the start matters for texts like "Jan 5 10:30". The attempt stops in front
        // of the hour; from there ParseTime would succeed and the month and day would be lost
        // without an error.
        if (!result) pos_ = start;
        return result;
    }

    bool MonthAt(size_t ahead) const {
        return PeekIs(ahead, Token::Word) && MonthOfName(Peek(ahead)->text) != 0;
    }

    // yyyy-mm-dd and yyyy/mm/dd; otherwise month first (US order), day and month swapped when the
    // first number cannot be a month.
    std::optional<int64_t> NumericDate() {
        const Token& first = tokens_[pos_];
        const Token& third = tokens_[pos_ + 4];
        pos_ += 5;
        const int64_t a = first.value;
        // pos_ is already past the five tokens, so three back is the middle number.
        const int64_t b = tokens_[pos_ - 3].value;
        const int64_t c = third.value;
        // Three or more digits in front mean the year comes first.
        if (first.text.size() >= 3) return ValidDay(a, b, c, first.text.size());
        // "13/02/2001" is 13 February. With both numbers above 12 the line below is reached and
        // ValidDay refuses the month.
        if (a > 12 && b <= 12) return ValidDay(c, b, a, third.text.size());
        return ValidDay(c, a, b, third.text.size());
    }

    // dd-mmm-yyyy, "5 January 2001"
    std::optional<int64_t> DayMonthNameYear() {
        const int64_t day = TakeNumber();
        SkipMarks("-/");
        const int month = MonthOfName(tokens_[pos_++].text);
        SkipMarks("-/,");
        // A number followed by ":" is an hour, not a year. The year is required, so "5 January
        // 10:30" is no date.
        if (!PeekIs(0, Token::Number) || PeekMark(1, ":")) return std::nullopt;
        // The length is read before TakeNumber moves past the token.
        const size_t digits = Peek()->text.size();
        return ValidDay(TakeNumber(), month, day, digits);
    }

    // "January 5, 2001", "Jan 5 2001"
    std::optional<int64_t> MonthNameDayYear() {
        const int month = MonthOfName(tokens_[pos_++].text);
        SkipMarks("-/");
        if (!PeekIs(0, Token::Number)) return std::nullopt;
        const int64_t day = TakeNumber();
        SkipMarks("-/,");
        if (!PeekIs(0, Token::Number) || PeekMark(1, ":")) return std::nullopt;
        const size_t digits = Peek()->text.size();
        return ValidDay(TakeNumber(), month, day, digits);
    }

    // h:mm[:ss] [AM|PM|A|P], or h AM|PM.
    std::optional<int64_t> ParseTime() {
        if (!PeekIs(0, Token::Number)) return std::nullopt;
        int64_t hour = TakeNumber();
        int64_t minute = 0;
        int64_t second = 0;
        const bool hasColon = PeekMark(0, ":");
        if (hasColon) {
            ++pos_;
            if (!PeekIs(0, Token::Number)) return std::nullopt;
            minute = TakeNumber();
            if (PeekMark(0, ":")) {
                ++pos_;
                if (!PeekIs(0, Token::Number)) return std::nullopt;
                second = TakeNumber();
            }
        }
        if (PeekIs(0, Token::Word)) {
            const std::string_view word = tokens_[pos_++].text;
            const bool pm = EqualsNoCase(word, "PM") || EqualsNoCase(word, "P");
            if (!pm && !EqualsNoCase(word, "AM") && !EqualsNoCase(word, "A")) return std::nullopt;
            if (hour > 12) return std::nullopt;
            // The remainder turns 12 into 0 before the afternoon is added: 12 AM is hour 0, 12 PM
            // is 12 and 5 PM is 17.
            hour = hour % 12 + (pm ? 12 : 0);
        } else if (!hasColon) {
            return std::nullopt;
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        return hour * 3600 + minute * 60 + second;
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

std::string TwoDigits(int64_t v) {
    // Meant for 0 to 99; a larger value would give a first character that is no digit.
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

}  // namespace

double DateSerial(int year, int month, int day) {
    // The two-digit year is expanded before the month carries over: year 99, month 14, day 1 is
    // 2000-02-01. The range is checked on the result, not on the arguments.
    return CheckedSerial(static_cast<double>(SerialDay(ExpandYear(year), month, day)));
}

double TimeSerial(int hour, int minute, int second) {
    // Widened before multiplying so that large arguments do not overflow int. Parts may be
    // negative or too large: 1 hour and -15 minutes is 00:45.
    return FromTotalSeconds(static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second);
}

int Year(double serial) {
    return static_cast<int>(DateOf(serial).year);
}
int Month(double serial) {
    return DateOf(serial).month;
}
int Day(double serial) {
    return DateOf(serial).day;
}
int Hour(double serial) {
    return static_cast<int>(Split(serial).seconds / 3600);
}
int Minute(double serial) {
    return static_cast<int>(Split(serial).seconds / 60 % 60);
}
int Second(double serial) {
    return static_cast<int>(Split(serial).seconds % 60);
}
DateParts PartsOf(double serial) {
    // One split serves both halves, so date and time come from the same rounding.
    const Moment moment = Split(serial);
    const Ymd date = FromCivilDay(moment.day + kOriginCivilDay);
    return {static_cast<int>(date.year),
            date.month,
            date.day,
            static_cast<int>(moment.seconds / 3600),
            static_cast<int>(moment.seconds / 60 % 60),
            static_cast<int>(moment.seconds % 60)};
}

int Weekday(double serial, int firstDayOfWeek) {
    return WeekdayOfDay(Split(serial).day, firstDayOfWeek);
}

double DateAdd(std::string_view interval, double number, double serial) {
    // The fraction is dropped towards zero: 1.9 adds 1 and -1.9 takes 1 away.
    const int64_t n = static_cast<int64_t>(std::trunc(number));
    switch (const Interval kind = ParseInterval(interval)) {
        case Interval::Year: return AddMonths(serial, n * 12);
        case Interval::Quarter: return AddMonths(serial, n * 3);
        case Interval::Month: return AddMonths(serial, n);
        case Interval::DayOfYear:
        case Interval::Day:
        // "w" adds plain days, just as "d" and "y" do; weekends are not skipped.
        case Interval::Weekday: return CheckedSerial(FromLinear(Linear(serial) + static_cast<double>(n)));
        case Interval::Week: return CheckedSerial(FromLinear(Linear(serial) + static_cast<double>(n * 7)));
        case Interval::Hour:
        case Interval::Minute:
        case Interval::Second: {
            const Moment m = Split(serial);
            // Working in total seconds carries across midnight: 23:30 plus 45 minutes is 87300
            // seconds, which is 00:15 on the next day.
            return CheckedSerial(
                FromTotalSeconds(m.day * kSecondsPerDay + m.seconds + n * SecondsOfInterval(kind)));
        }
    }
    return serial;
}

int64_t DateDiff(std::string_view interval, double date1, double date2, int firstDayOfWeek,
                 int firstWeekOfYear) {
    (void)firstWeekOfYear;  // accepted like the language does; the week count only needs the first day
    const Interval kind = ParseInterval(interval);
    const Ymd a = DateOf(date1);
    const Ymd b = DateOf(date2);
    const Moment ma = Split(date1);
    const Moment mb = Split(date2);
    switch (kind) {
        // Counts changes of the calendar year, not full years: 31 December to 1 January is 1.
        // Quarters and months work the same way.
        case Interval::Year: return b.year - a.year;
        case Interval::Quarter: return (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3);
        case Interval::Month: return (b.year * 12 + b.month) - (a.year * 12 + a.month);
        case Interval::DayOfYear:
        case Interval::Day: return mb.day - ma.day;
        // Full spans of seven days between the dates, whatever day a week starts on; "ww" below
        // counts the week starts crossed instead.
        case Interval::Weekday: return (mb.day - ma.day) / 7;
        case Interval::Week:
            return (WeekStart(mb.day, firstDayOfWeek) - WeekStart(ma.day, firstDayOfWeek)) / 7;
        case Interval::Hour:
        case Interval::Minute:
        case Interval::Second: {
            const int64_t unit = SecondsOfInterval(kind);
            // Each end is floored to its unit before subtracting, so boundaries are counted: 10:59
            // to 11:01 is 11 - 10 = 1 hour.
            return FloorDiv(mb.day * kSecondsPerDay + mb.seconds, unit) -
                   FloorDiv(ma.day * kSecondsPerDay + ma.seconds, unit);
        }
    }
    return 0;
}

int DatePart(std::string_view interval, double serial, int firstDayOfWeek, int firstWeekOfYear) {
    const Ymd date = DateOf(serial);
    switch (ParseInterval(interval)) {
        case Interval::Year: return static_cast<int>(date.year);
        case Interval::Quarter: return (date.month - 1) / 3 + 1;
        case Interval::Month: return date.month;
        // 1 January is day 1, hence the added 1.
        case Interval::DayOfYear: return static_cast<int>(Split(serial).day - SerialDay(date.year, 1, 1)) + 1;
        case Interval::Day: return date.day;
        case Interval::Weekday: return Weekday(serial, firstDayOfWeek);
        case Interval::Week: return WeekOfYear(serial, firstDayOfWeek, firstWeekOfYear);
        case Interval::Hour: return Hour(serial);
        case Interval::Minute: return Minute(serial);
        case Interval::Second: return Second(serial);
    }
    return 0;
}

double Now() {
    // Whole seconds: a moment stamped now has begun, where rounding could name one still to come.
    return testClock ? StartOfSecond(*testClock) : SystemNow(false);
}

double CurrentDate() {
    // Goes through Now, so it follows the test clock. A caller that needs a matching date and time
    // should call Now once and split the result.
    return static_cast<double>(Split(Now()).day);
}

double Time() {
    return static_cast<double>(Split(Now()).seconds) / kSecondsPerDay;
}

double Timer() {
    // Unlike Now, this keeps the fraction of the second, from the test clock as well.
    const double now = testClock ? *testClock : SystemNow(true);
    return std::fabs(now - std::trunc(now)) * kSecondsPerDay;
}

void SetClockForTesting(double serial) {
    // Stays in force until ResetClockForTesting is called.
    testClock = serial;
}
void ResetClockForTesting() {
    testClock.reset();
}

// serial is written on success and left as it was otherwise.
bool TryParseDate(std::string_view text, double& serial) {
    std::optional<std::vector<Token>> tokens = Tokenize(text);
    if (!tokens || tokens->empty()) return false;
    const std::optional<double> parsed = DateParser(std::move(*tokens)).Parse();
    if (!parsed) return false;
    serial = *parsed;
    return true;
}

std::string DateToString(double serial) {
    const Moment m = Split(serial);
    std::string date;
    // Day 0 stands for a time without a date, so serial 0.25 is "06:00:00" and serial 0 is
    // "00:00:00".
    if (m.day != 0) {
        const Ymd d = FromCivilDay(m.day + kOriginCivilDay);
        date = std::to_string(d.year / 1000) + std::to_string(d.year / 100 % 10) + TwoDigits(d.year % 100) +
               "-" + TwoDigits(d.month) + "-" + TwoDigits(d.day);
        // Midnight is left out when there is a date.
        if (m.seconds == 0) return date;
        date += ' ';
    }
    return date + TwoDigits(m.seconds / 3600) + ":" + TwoDigits(m.seconds / 60 % 60) + ":" +
           TwoDigits(m.seconds % 60);
}

bool IsDate(const Variant& value) {
    if (value.holds<Date>()) return true;
    double serial = 0;
    return value.IsString() && TryParseDate(value.get<std::string>(), serial);
}

double DateValue(std::string_view text) {
    double serial = 0;
    if (!TryParseDate(text, serial)) throw Error(err::TypeMismatch);
    // Drops the time; a text with nothing but a time gives 0.
    return static_cast<double>(Split(serial).day);
}

double TimeValue(std::string_view text) {
    double serial = 0;
    if (!TryParseDate(text, serial)) throw Error(err::TypeMismatch);
    return static_cast<double>(Split(serial).seconds) / kSecondsPerDay;
}

std::string MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) throw Error(err::InvalidProcedureCall);
    const std::string name = kMonthNames[month - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

std::string WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek) {
    if (weekday < 1 || weekday > 7) throw Error(err::InvalidProcedureCall);
    // weekday counts from firstDayOfWeek, while the table starts on Sunday: with Monday, which is
    // 2, weekday 1 gives index (0 + 2 - 1) % 7 = 1, "Monday".
    const std::string name = kWeekdayNames[(weekday - 1 + FirstDay(firstDayOfWeek) - 1) % 7];
    return abbreviate ? name.substr(0, 3) : name;
}

}  // namespace vb
