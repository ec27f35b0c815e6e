/*
 * Adapts calls made by a script to the plain C++ functions of the vb library. A handler gets its
 * arguments as pointers to Variants, reads them through small helpers such as Str, Lng and Given,
 * and wraps the answer in a Variant whose type the script can observe. FindBuiltin maps a
 * lower-case name to a row of kBuiltins, which holds the handler and its argument limits.
 * BuiltinCallExpr checks those limits before the call, so handlers read their required arguments
 * without a bounds check. Handlers that need shared state, such as the random seed, the Err object
 * or the script's own names, reach the Runtime through the Frame.
 */
#include "platform/script/vbs/Builtins.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/com/ClassFactory.h"
#include "platform/script/vbs/Objects.h"
#include "platform/script/vbs/Resolver.h"
#include "platform/script/vbs/Runtime.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Operators.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace vbs {

namespace {

using vb::Variant;
using Args = com::Args;

// An optional argument can be absent in two ways: the list is too short, or the slot exists but is
// marked missing. The size test has to come first, because it guards the indexing.
bool Given(const Args& a, size_t i) {
    return i < a.size() && !a[i]->IsMissing();
}
// There is no bounds check here: i must lie below the row's minArgs in kBuiltins, or Given must
// have returned true for it.
const Variant& Arg(const Args& a, size_t i) {
    return *a[i];
}
// ValueOf comes first so that an object argument is replaced by the value of its default member
// before the text conversion. Lng, Dbl and Serial follow the same pattern.
std::string Str(const Args& a, size_t i) {
    return vb::CStr(ValueOf(*a[i]));
}
int32_t Lng(const Args& a, size_t i) {
    return vb::CLng(ValueOf(*a[i]));
}
int32_t LngOr(const Args& a, size_t i, int32_t fallback) {
    return Given(a, i) ? Lng(a, i) : fallback;
}
// Keeps "not given" apart from the numbers a script could pass, which a fallback value could not
// do. Mid relies on this for its optional length.
std::optional<int64_t> LngIfGiven(const Args& a, size_t i) {
    if (!Given(a, i)) return std::nullopt;
    return Lng(a, i);
}
double Dbl(const Args& a, size_t i) {
    return vb::CDbl(ValueOf(*a[i]));
}
// Tests the arguments as they were passed, before ValueOf is applied. Handlers call it ahead of
// conversions so that a Null argument gives a Null result.
bool AnyNull(const Args& a) {
    for (const Variant* v : a)
        if (v->IsNull()) return true;
    return false;
}
Variant Text(std::string s) {
    return Variant(std::move(s));
}
// Narrows to 32 bits without a range check, so the caller must know that the value fits. DateDiff_
// tests the range itself before it comes here.
Variant Long(int64_t v) {
    return Variant(static_cast<int32_t>(v));
}
// Gives the script a 16-bit Integer rather than a Long. The difference is visible to scripts
// through VarType, and it also decides how wide a negative number is in Hex and Oct.
Variant Int(int v) {
    return Variant(static_cast<int16_t>(v));
}
// A bare double would make a Double, so date results go through here to carry the Date type.
Variant DateOf(double serial) {
    return Variant::FromDate(serial);
}
double Serial(const Args& a, size_t i) {
    return vb::CDate(ValueOf(*a[i]));
}

// ---- conversions and tests ---------------------------------------------------------------------
#define CONVERSION(fn, make)                                        \
    Variant fn##_(Frame&, const Args& a) {                          \
        Variant v = ValueOf(Arg(a, 0));                             \
        if (v.IsNull()) throw vb::Error(vb::err::InvalidUseOfNull); \
        return make(vb::fn(v));                                     \
    }
// This function and the AsXxx ones below are the "make" step of CONVERSION. Their parameter types
// fix which Variant type is stored, so CByte yields a Byte and CInt an Integer.
Variant AsIs(bool v) {
    return Variant(v);
}
Variant AsIs8(uint8_t v) {
    return Variant(v);
}
Variant AsIs16(int16_t v) {
    return Variant(v);
}
Variant AsIs32(int32_t v) {
    return Variant(v);
}
Variant AsFloat(float v) {
    return Variant(v);
}
Variant AsDouble(double v) {
    return Variant(v);
}
Variant AsCur(vb::Currency v) {
    return Variant(v);
}
// Each line defines one handler, so CONVERSION(CBool, AsIs) becomes CBool_, which calls vb::CBool.
// Null raises InvalidUseOfNull before the conversion is tried, unlike the text functions below,
// which pass Null through. CStr and CDate use Text and DateOf to get the right result type.
CONVERSION(CBool, AsIs)
CONVERSION(CByte, AsIs8)
CONVERSION(CInt, AsIs16)
CONVERSION(CLng, AsIs32)
CONVERSION(CSng, AsFloat)
CONVERSION(CDbl, AsDouble)
CONVERSION(CCur, AsCur)
CONVERSION(CStr, Text)
CONVERSION(CDate, DateOf)
#undef CONVERSION

Variant IsArray_(Frame&, const Args& a) {
    // The type tests look at the argument itself and do not go through ValueOf.
    return Variant(Arg(a, 0).IsArray());
}
Variant IsDate_(Frame&, const Args& a) {
    return Variant(vb::IsDate(Arg(a, 0)));
}
Variant IsEmpty_(Frame&, const Args& a) {
    return Variant(Arg(a, 0).IsEmpty());
}
Variant IsNull_(Frame&, const Args& a) {
    return Variant(Arg(a, 0).IsNull());
}
Variant IsNumeric_(Frame&, const Args& a) {
    return Variant(vb::IsNumeric(Arg(a, 0)));
}
Variant IsObject_(Frame&, const Args& a) {
    // Applying ValueOf here would swap the object for its default value and so lose the very thing
    // being tested.
    return Variant(Arg(a, 0).IsObject());
}
Variant TypeName_(Frame&, const Args& a) {
    return Text(vb::TypeName(Arg(a, 0)));
}
Variant VarType_(Frame&, const Args& a) {
    return Int(vb::VarTypeOf(Arg(a, 0)));
}

// ---- strings -----------------------------------------------------------------------------------
int Compare(const Args& a, size_t i) {
    // Shared by the text functions that end in an optional compare mode. Leaving it out means
    // binary, that is case-sensitive, comparison.
    return Given(a, i) ? Lng(a, i) : vb::vbBinaryCompare;
}

Variant Asc_(Frame&, const Args& a) {
    return Int(vb::Asc(Str(a, 0)));
}
Variant Chr_(Frame&, const Args& a) {
    return Text(vb::Chr(Lng(a, 0)));
}
Variant Len_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    return Long(vb::Len(Str(a, 0)));
}
// Defines a handler for a one-argument text function: Null in gives Null out, and other values are
// turned into text first.
#define TEXT_FUNCTION(fn)                       \
    Variant fn##_(Frame&, const Args& a) {      \
        if (AnyNull(a)) return Variant::Null(); \
        return Text(vb::fn(Str(a, 0)));         \
    }
TEXT_FUNCTION(LCase)
TEXT_FUNCTION(UCase)
TEXT_FUNCTION(Trim)
TEXT_FUNCTION(LTrim)
TEXT_FUNCTION(RTrim)
#undef TEXT_FUNCTION

Variant StrReverse_(Frame&, const Args& a) {
    return Text(vb::StrReverse(Str(a, 0)));
}
Variant LenB_(Frame&, const Args& a) {
    // The value is resolved before the tests, so an object whose default value is Null or a byte
    // array is measured by that value.
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    // Byte arrays count their real bytes and must be caught before CStr. A text of 3 characters
    // gives 6 below, while a byte array of 3 elements gives 3.
    if (v.holds<Variant::Bytes>()) return Long(static_cast<int64_t>(v.get<Variant::Bytes>().size()));
    // The language's texts take two bytes a character.
    return Long(2 * vb::Len(vb::CStr(v)));
}

Variant Left_(Frame&, const Args& a) {
    // The Null rule covers the text alone; the count goes straight to the Long conversion. Right_
    // and Mid_ do the same.
    if (Arg(a, 0).IsNull()) return Variant::Null();
    return Text(vb::Left(Str(a, 0), Lng(a, 1)));
}
Variant Right_(Frame&, const Args& a) {
    if (Arg(a, 0).IsNull()) return Variant::Null();
    return Text(vb::Right(Str(a, 0), Lng(a, 1)));
}
Variant Mid_(Frame&, const Args& a) {
    if (Arg(a, 0).IsNull()) return Variant::Null();
    // With two arguments the length is passed on as nullopt, so it stays distinct from a length of
    // 0.
    return Text(vb::Mid(Str(a, 0), Lng(a, 1), LngIfGiven(a, 2)));
}
// With two arguments, InStr("abc", "c") has first = 0 and start = 1. With three or four, InStr(2,
// "abc", "c") has first = 1, so the text is argument 1 and the search text argument 2. A compare
// mode can therefore be given only together with a start.
Variant InStr_(Frame&, const Args& a) {
    // InStr([start,] text, find[, compare])
    size_t first = a.size() >= 3 ? 1 : 0;
    int64_t start = first ? Lng(a, 0) : 1;
    if (Arg(a, first).IsNull() || Arg(a, first + 1).IsNull()) return Variant::Null();
    return Long(
        vb::InStr(start, Str(a, first), Str(a, first + 1), first ? Compare(a, 3) : vb::vbBinaryCompare));
}
Variant InStrRev_(Frame&, const Args& a) {
    if (Arg(a, 0).IsNull() || Arg(a, 1).IsNull()) return Variant::Null();
    // A missing start is passed on as -1, which stands for beginning at the end of the text.
    return Long(vb::InStrRev(Str(a, 0), Str(a, 1), LngOr(a, 2, -1), Compare(a, 3)));
}
Variant Replace_(Frame&, const Args& a) {
    // The defaults are start at 1, -1 for no limit on the number of replacements, and binary
    // comparison.
    return Text(vb::Replace(Str(a, 0), Str(a, 1), Str(a, 2), LngOr(a, 3, 1), LngOr(a, 4, -1), Compare(a, 5)));
}
Variant Space_(Frame&, const Args& a) {
    return Text(vb::Space(Lng(a, 0)));
}
Variant String_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    // The second argument may be a text or a character code. String(3, "a") takes the text branch,
    // while String(3, 65) falls through to the numeric one and repeats the character with code 65.
    const Variant& c = ValueOf(Arg(a, 1));
    if (c.IsString()) return Text(vb::StringOf(Lng(a, 0), c.get<std::string>()));
    return Text(vb::StringOf(Lng(a, 0), Lng(a, 1)));
}
Variant StrComp_(Frame&, const Args& a) {
    if (Arg(a, 0).IsNull() || Arg(a, 1).IsNull()) return Variant::Null();
    return Int(vb::StrComp(Str(a, 0), Str(a, 1), Compare(a, 2)));
}

// Takes the vector by value so that the strings can be moved, not copied, into the Variants that
// MakeArray needs.
std::vector<Variant> Texts(std::vector<std::string> parts) {
    std::vector<Variant> out;
    out.reserve(parts.size());
    for (auto& p : parts) out.emplace_back(std::move(p));
    return out;
}

// Returns a reference into the array that v holds, so v must outlive its use. A value that is no
// array is a type mismatch, while an array with no dimensions or with several is reported as a
// subscript error.
const vb::SafeArray& OneDimension(const Variant& v) {
    const vb::SafeArray* arr = v.AsArray();
    if (!arr) throw vb::Error(vb::err::TypeMismatch);
    if (arr->bounds.size() != 1) throw vb::Error(vb::err::SubscriptOutOfRange);
    return *arr;
}

Variant Split_(Frame&, const Args& a) {
    // Split and Join share the single space as default delimiter, so Join(Split(s)) gives back the
    // same text.
    std::string delimiter = Given(a, 1) ? Str(a, 1) : " ";
    return Variant::MakeArray(Texts(vb::Split(Str(a, 0), delimiter, LngOr(a, 2, -1), Compare(a, 3))));
}
Variant Join_(Frame&, const Args& a) {
    std::vector<std::string> parts;
    // Elements can be objects too, so each goes through ValueOf before it becomes text.
    for (const Variant& v : OneDimension(Arg(a, 0)).data) parts.push_back(vb::CStr(ValueOf(v)));
    return Text(vb::Join(parts, Given(a, 1) ? Str(a, 1) : " "));
}
Variant Filter_(Frame&, const Args& a) {
    std::string match = Str(a, 1);
    bool include = Given(a, 2) ? vb::CBool(Arg(a, 2)) : true;
    int compare = Compare(a, 3);
    std::vector<Variant> out;
    for (const Variant& v : OneDimension(Arg(a, 0)).data) {
        std::string s = vb::CStr(ValueOf(v));
        // The element is kept when "contains the match" equals the include flag. With include
        // False the same test keeps the elements that lack the match.
        bool found = vb::InStr(1, s, match, compare) > 0;
        // s is moved here, which is fine only because the search above has finished with it.
        if (found == include) out.emplace_back(std::move(s));
    }
    return Variant::MakeArray(std::move(out));
}
Variant Escape_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The loop variable must be unsigned: a negative char would give a negative index into kHex
    // below.
    for (unsigned char c : Str(a, 0)) {
        if (std::isalnum(c) || std::strchr("@*_+-./", c)) {
            out += static_cast<char>(c);
        } else {
            // Writes the byte as a percent sign and two hex digits. A space is 0x20, so the high
            // half gives 2, the low half 0, and the result is %20.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return Text(out);
}

// ---- maths -------------------------------------------------------------------------------------
Variant Abs_(Frame&, const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    if (v.IsEmpty()) return Int(0);
    // Texts, Booleans and other values outside the numeric types become a Double first. Numeric
    // types skip this step and so are not forced through Double.
    if (!v.IsNumericType() || v.holds<bool>()) v = Variant(vb::CDbl(v));
    // The sign test and the negation use the language's own operators, so they work on whichever
    // numeric type v holds.
    return vb::IsTrue(vb::Lt(v, Int(0))) ? vb::Neg(v) : v;
}
// Shared body of Fix and Int, which differ only for negative fractions: Fix(-2.5) truncates to -2,
// Int(-2.5) floors to -3.
template <double (*F)(double)>
Variant Rounded(const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    // Whole-number types are returned unchanged, which keeps their type; the conversion at the end
    // would make them Doubles.
    if (v.holds<int16_t>() || v.holds<int32_t>() || v.holds<uint8_t>()) return v;
    if (v.IsEmpty()) return Int(0);
    // True is -1 in this language, not 1, so the C++ bool cannot be used as a number directly.
    if (v.holds<bool>()) return Int(v.get<bool>() ? -1 : 0);
    return Variant(F(vb::CDbl(v)));
}
Variant Fix_(Frame&, const Args& a) {
    return Rounded<std::trunc>(a);
}
Variant Int_(Frame&, const Args& a) {
    return Rounded<std::floor>(a);
}

// Negative numbers show their two's complement in the width of their type.
std::string InBase(const Variant& v, unsigned radix) {
    int32_t n = vb::CLng(v);
    // The source type has to be read from v, because n is 32 bits wide whatever v held.
    bool shortType = v.holds<int16_t>() || v.holds<uint8_t>() || v.holds<bool>() || v.IsEmpty();
    // An Integer -1 is cut to 16 bits and prints as FFFF in hex, while a Long -1 prints as
    // FFFFFFFF. Positive numbers are the same either way.
    uint32_t u = shortType && n >= -32768 && n < 0 ? static_cast<uint16_t>(n) : static_cast<uint32_t>(n);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The digits come out lowest first and are inserted at the front. The test is at the bottom so
    // that 0 still yields the single digit "0".
    do {
        out.insert(out.begin(), kDigits[u % radix]);
        u /= radix;
    } while (u);
    return out;
}
Variant Hex_(Frame&, const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    return Text(InBase(v, 16));
}
Variant Oct_(Frame&, const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    return Text(InBase(v, 8));
}

// Common body of the one-argument maths functions. F computes and Valid states F's domain, both
// fixed at compile time so that each table row gets a plain function pointer.
template <double (*F)(double), bool (*Valid)(double)>
Variant Math(Frame&, const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    double x = vb::CDbl(v);
    // The domain is tested before F runs, so Log(0) is an invalid call rather than an overflow
    // from the infinite result.
    if (!Valid(x)) throw vb::Error(vb::err::InvalidProcedureCall);
    double r = F(x);
    // Infinity and NaN are not handed to the script. Exp(1000) is infinite as a double and raises
    // Overflow here.
    if (std::isinf(r) || std::isnan(r)) throw vb::Error(vb::err::Overflow);
    return Variant(r);
}
bool Any(double) {
    return true;
}
bool Positive(double x) {
    return x > 0;
}
// Used for Sqr, where 0 is a legal argument; Log needs the stricter Positive.
bool NotNegative(double x) {
    return x >= 0;
}
double Atan(double x) {
    return std::atan(x);
}
double Cosine(double x) {
    return std::cos(x);
}
double Sine(double x) {
    return std::sin(x);
}
double Tangent(double x) {
    return std::tan(x);
}
double Exponent(double x) {
    return std::exp(x);
}
double Logarithm(double x) {
    return std::log(x);
}
double Root(double x) {
    return std::sqrt(x);
}

Variant Sgn_(Frame&, const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    double x = vb::CDbl(v);
    return Int(x > 0 ? 1 : x < 0 ? -1 : 0);
}
Variant Round_(Frame&, const Args& a) {
    Variant v = ValueOf(Arg(a, 0));
    if (v.IsNull()) return v;
    int decimals = LngOr(a, 1, 0);
    // This test precedes the shortcut for whole numbers, so Round(5, -1) fails even though 5 needs
    // no rounding.
    if (decimals < 0) throw vb::Error(vb::err::InvalidProcedureCall);
    if (v.holds<int16_t>() || v.holds<int32_t>() || v.holds<uint8_t>()) return v;
    return Variant(vb::RoundHalfEven(vb::CDbl(v), decimals));
}

// Advances the 24-bit state shared by the whole Runtime. Wrapping in the 32-bit product does no
// harm, since only the low 24 bits are kept. From state 0 the next state is 12820163, which gives
// about 0.764. A 24-bit number fits a float exactly, so the result stays below 1.
float NextRnd(Runtime& rt) {
    rt.rndState = (rt.rndState * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(rt.rndState) / 16777216.0f;
}
Variant Rnd_(Frame& f, const Args& a) {
    if (Given(a, 0)) {
        double x = Dbl(a, 0);
        // Rnd(0) repeats the number for the current state and does not advance it.
        if (x == 0) return Variant(static_cast<float>(f.rt.rndState) / 16777216.0f);
        if (x < 0) {
            // A negative argument replaces the state completely, so the same argument gives the
            // same number whatever came before. For -1 the float bits are 0xBF800000; adding the
            // top byte 0xBF and masking leaves 0x8000BF, from which NextRnd then steps.
            float fx = static_cast<float>(x);
            uint32_t bits;
            // memcpy reads the float's bit pattern without breaking the aliasing rules.
            std::memcpy(&bits, &fx, sizeof bits);
            f.rt.rndState = (bits + (bits >> 24)) & 0xFFFFFFu;
        }
    }
    return Variant(NextRnd(f.rt));
}
Variant Randomize_(Frame& f, const Args& a) {
    double seed = Given(a, 0) ? Dbl(a, 0) : vb::Timer();
    float fs = static_cast<float>(seed);
    uint32_t bits;
    std::memcpy(&bits, &fs, sizeof bits);
    // Folds the upper and lower halves of the float's bits together and moves the 16-bit result to
    // bits 8 to 23. For a seed of 1 the bits are 0x3F800000, which gives 0x3F8000.
    bits = ((bits & 0xFFFFu) ^ (bits >> 16)) << 8;
    // The low byte of the old state survives, so using the same seed again need not restart the
    // same sequence. A call of Rnd with a negative argument does fix the whole state.
    f.rt.rndState = (f.rt.rndState & 0xFF0000FFu) | (bits & 0xFFFF00u);
    f.rt.rndState &= 0xFFFFFFu;
    return {};
}

// ---- dates -------------------------------------------------------------------------------------
Variant Now_(Frame&, const Args&) {
    return DateOf(vb::Now());
}
Variant Date_(Frame&, const Args&) {
    return DateOf(vb::CurrentDate());
}
Variant Time_(Frame&, const Args&) {
    return DateOf(vb::Time());
}
Variant Timer_(Frame&, const Args&) {
    return Variant(static_cast<float>(vb::Timer()));
}
Variant DateAdd_(Frame&, const Args& a) {
    // The Null test has to run before Serial and Dbl, which would otherwise try to convert the
    // Null.
    if (AnyNull(a)) return Variant::Null();
    return DateOf(vb::DateAdd(Str(a, 0), Dbl(a, 1), Serial(a, 2)));
}
Variant DateDiff_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    int64_t n = vb::DateDiff(Str(a, 0), Serial(a, 1), Serial(a, 2), LngOr(a, 3, vb::vbSunday),
                             LngOr(a, 4, vb::vbFirstJan1));
    // Counts in small units over long spans can exceed a Long, so such results become a Double
    // instead of being cut off by Long.
    if (n >= INT32_MIN && n <= INT32_MAX) return Long(n);
    return Variant(static_cast<double>(n));
}
Variant DatePart_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    return Long(
        vb::DatePart(Str(a, 0), Serial(a, 1), LngOr(a, 2, vb::vbSunday), LngOr(a, 3, vb::vbFirstJan1)));
}
Variant DateSerial_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    return DateOf(vb::DateSerial(Lng(a, 0), Lng(a, 1), Lng(a, 2)));
}
Variant TimeSerial_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    return DateOf(vb::TimeSerial(Lng(a, 0), Lng(a, 1), Lng(a, 2)));
}
Variant DateValue_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    const Variant& v = Arg(a, 0);
    // A value that is already a date keeps its whole days and skips the text round trip: serial
    // 45000.75 becomes 45000.
    if (v.holds<vb::Date>()) return DateOf(std::trunc(v.get<vb::Date>().serial));
    return DateOf(vb::DateValue(Str(a, 0)));
}
Variant TimeValue_(Frame&, const Args& a) {
    if (AnyNull(a)) return Variant::Null();
    const Variant& v = Arg(a, 0);
    if (v.holds<vb::Date>()) {
        double s = v.get<vb::Date>().serial;
        // In a date serial the fraction is the time of day even when the day number is negative.
        // For -1.25 the difference is -0.25, and fabs turns it into 0.25, which is 06:00.
        return DateOf(std::fabs(s - std::trunc(s)));
    }
    return DateOf(vb::TimeValue(Str(a, 0)));
}
// Defines the handlers that pull one field out of a date. Null gives Null; other values are
// converted to a date first.
#define DATE_PART(fn)                           \
    Variant fn##_(Frame&, const Args& a) {      \
        if (AnyNull(a)) return Variant::Null(); \
        return Int(vb::fn(Serial(a, 0)));       \
    }
DATE_PART(Year)
DATE_PART(Month)
DATE_PART(Day)
DATE_PART(Hour)
DATE_PART(Minute)
DATE_PART(Second)
#undef DATE_PART
Variant Weekday_(Frame&, const Args& a) {
    if (Arg(a, 0).IsNull()) return Variant::Null();
    return Int(vb::Weekday(Serial(a, 0), LngOr(a, 1, vb::vbSunday)));
}
Variant MonthName_(Frame&, const Args& a) {
    // The Given test short-circuits, so a missing flag counts as False and Arg is not read.
    return Text(vb::MonthName(Lng(a, 0), Given(a, 1) && vb::CBool(Arg(a, 1))));
}
Variant WeekdayName_(Frame&, const Args& a) {
    return Text(vb::WeekdayName(Lng(a, 0), Given(a, 1) && vb::CBool(Arg(a, 1)), LngOr(a, 2, vb::vbSunday)));
}

// ---- formatting --------------------------------------------------------------------------------
template <std::string (*F)(const Variant&, int, int, int, int)>
Variant NumberFormat(Frame&, const Args& a) {
    return Text(F(ValueOf(Arg(a, 0)), LngOr(a, 1, -1), LngOr(a, 2, vb::vbUseDefault),
                  LngOr(a, 3, vb::vbUseDefault), LngOr(a, 4, vb::vbUseDefault)));
}
Variant FormatDateTime_(Frame&, const Args& a) {
    return Text(vb::FormatDateTime(ValueOf(Arg(a, 0)), LngOr(a, 1, vb::vbGeneralDate)));
}

// ---- arrays ------------------------------------------------------------------------------------
Variant Array_(Frame&, const Args& a) {
    // The arguments can point at the caller's variables, so the items are copied; later changes to
    // those variables do not reach the array.
    std::vector<Variant> items;
    items.reserve(a.size());
    for (const Variant* v : a) items.push_back(*v);
    return Variant::MakeArray(std::move(items));
}
// Finds the bounds that LBound and UBound report. Dimensions are numbered from 1, and leaving the
// number out means the first.
vb::SafeArray::Bound Dimension(const Args& a) {
    const Variant& v = Arg(a, 0);
    int32_t d = LngOr(a, 1, 1);
    // Byte arrays are stored apart from SafeArray and have a single dimension, so they need their
    // own branch before AsArray is tried.
    if (v.holds<Variant::Bytes>()) {
        if (d != 1) throw vb::Error(vb::err::SubscriptOutOfRange);
        const Variant::Bytes& bytes = v.get<Variant::Bytes>();
        return {bytes.lower, static_cast<int32_t>(bytes.size())};
    }
    const vb::SafeArray* arr = v.AsArray();
    if (!arr) throw vb::Error(vb::err::TypeMismatch);
    // d < 1 must be tested first, because a negative d cast to size_t would become a huge number.
    if (d < 1 || static_cast<size_t>(d) > arr->bounds.size()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return arr->bounds[static_cast<size_t>(d - 1)];
}
Variant LBound_(Frame&, const Args& a) {
    return Long(Dimension(a).lower);
}
Variant UBound_(Frame&, const Args& a) {
    const vb::SafeArray::Bound b = Dimension(a);
    // The bound is the last valid index: lower 0 with 3 elements gives 2, and an empty array with
    // lower 0 gives -1. The sum is done in 64 bits so that a large lower bound cannot overflow
    // midway.
    return Long(static_cast<int64_t>(b.lower) + b.count - 1);
}

// ---- objects, dialogs and code -----------------------------------------------------------------
Variant CreateObject_(Frame&, const Args& a) {
    return Variant(vb::ObjectPtr(com::CreateObject(Str(a, 0))));
}

// GetRef("Name"): an object whose default member calls the procedure.
class ProcedureRef : public com::Dispatch {
public:
    // Shares ownership of the procedure, so the reference keeps calling the same body even if the
    // script later defines the name anew. The Runtime is held as a plain pointer, and its alive
    // token tells whether that pointer may still be used.
    ProcedureRef(ProcedurePtr proc, Runtime& rt) : proc_(std::move(proc)), rt_(&rt), alive_(rt.alive) {}
    std::string TypeName() const override { return "Object"; }
    vb::Variant Invoke(std::string_view name, com::CallKind kind, com::Args& args) override {
        // Only the nameless default member exists, and it cannot be assigned to.
        if (!name.empty() || kind == com::CallKind::PropertyLet || kind == com::CallKind::PropertySet)
            throw vb::Error(vb::err::ObjectDoesntSupportMember);
        // A host may keep this object longer than the Runtime lives, so this test must stay ahead
        // of the use of rt_.
        if (alive_.expired()) throw ObjectGone();
        ArgPack pack;
        // Only the pointers are copied, so the procedure works on the same Variants that the
        // caller passed.
        pack.refs = args;
        return rt_->Call(*proc_, nullptr, pack);
    }
    std::optional<com::MemberInfo> FindMember(std::string_view name) const override {
        if (!name.empty()) return std::nullopt;
        com::MemberInfo info;
        info.isMethod = true;
        info.canGet = true;
        // Reports the procedure's own parameter counts, so a caller that asks first can learn how
        // many arguments fit.
        info.minArgs = proc_->requiredParams();
        info.maxArgs = static_cast<int>(proc_->params.size());
        return info;
    }

private:
    ProcedurePtr proc_;
    Runtime* rt_;
    // Weak, so that this object can see the Runtime end without keeping its token alive.
    std::weak_ptr<int> alive_;
};

Variant GetRef_(Frame& f, const Args& a) {
    // Names are looked up in lower case. A name that is unknown or belongs to a variable, constant
    // or class is an invalid call.
    GlobalName* g = f.rt.Find(Lower(Str(a, 0)));
    if (!g || g->kind != GlobalName::Kind::Procedure) throw vb::Error(vb::err::InvalidProcedureCall);
    return Variant(vb::ObjectPtr(std::make_shared<ProcedureRef>(g->proc->proc, f.rt)));
}

Variant MsgBox_(Frame&, const Args& a) {
    return Int(ui::MsgBox(Str(a, 0), LngOr(a, 1, ui::vbOKOnly), Given(a, 2) ? Str(a, 2) : std::string()));
}
Variant InputBox_(Frame&, const Args& a) {
    std::optional<std::string> answer = ui::InputBox(Str(a, 0), Given(a, 1) ? Str(a, 1) : std::string(),
                                                     Given(a, 2) ? Str(a, 2) : std::string());
    // No answer from the dialog becomes an empty text, so to the script it looks the same as an
    // empty entry.
    return Text(answer.value_or(std::string()));
}
Variant Eval_(Frame& f, const Args& a) {
    // Eval and Execute pass the calling frame on, so the code runs in the caller's context;
    // ExecuteGlobal_ gives the Runtime no frame.
    return f.rt.Eval(f, Str(a, 0));
}
Variant Execute_(Frame& f, const Args& a) {
    f.rt.Execute(f, Str(a, 0));
    return {};
}
Variant ExecuteGlobal_(Frame& f, const Args& a) {
    f.rt.ExecuteGlobal(Str(a, 0));
    return {};
}
Variant Err_(Frame& f, const Args&) {
    // Hands out the Runtime's one Err object rather than a copy, so what a script does to it is
    // seen by later uses.
    return Variant(vb::ObjectPtr(f.rt.err));
}

// The upper argument limit for Array, which takes a list of open length.
constexpr int kMany = 0x7fff;

// Rows are name, least and greatest argument count, and handler. Names must be lower-case for
// FindBuiltin to match them. The least count is also a promise to the handler, which reads that
// many arguments unchecked, so lowering it means adding Given tests there.
const Builtin kBuiltins[] = {
    {"cbool", 1, 1, CBool_},
    {"cbyte", 1, 1, CByte_},
    {"ccur", 1, 1, CCur_},
    {"cdate", 1, 1, CDate_},
    {"cdbl", 1, 1, CDbl_},
    {"cint", 1, 1, CInt_},
    {"clng", 1, 1, CLng_},
    {"csng", 1, 1, CSng_},
    {"cstr", 1, 1, CStr_},
    {"isarray", 1, 1, IsArray_},
    {"isdate", 1, 1, IsDate_},
    {"isempty", 1, 1, IsEmpty_},
    {"isnull", 1, 1, IsNull_},
    {"isnumeric", 1, 1, IsNumeric_},
    {"isobject", 1, 1, IsObject_},
    {"typename", 1, 1, TypeName_},
    {"vartype", 1, 1, VarType_},
    {"asc", 1, 1, Asc_},
    {"chr", 1, 1, Chr_},
    {"instr", 2, 4, InStr_},
    {"instrrev", 2, 4, InStrRev_},
    {"join", 1, 2, Join_},
    {"lcase", 1, 1, LCase_},
    {"left", 2, 2, Left_},
    {"len", 1, 1, Len_},
    {"lenb", 1, 1, LenB_},
    {"ltrim", 1, 1, LTrim_},
    {"mid", 2, 3, Mid_},
    {"replace", 3, 6, Replace_},
    {"right", 2, 2, Right_},
    {"rtrim", 1, 1, RTrim_},
    {"space", 1, 1, Space_},
    {"split", 1, 4, Split_},
    {"strcomp", 2, 3, StrComp_},
    {"string", 2, 2, String_},
    {"strreverse", 1, 1, StrReverse_},
    {"trim", 1, 1, Trim_},
    {"ucase", 1, 1, UCase_},
    {"filter", 2, 4, Filter_},
    {"escape", 1, 1, Escape_},
    {"abs", 1, 1, Abs_},
    {"atn", 1, 1, Math<Atan, Any>},
    {"cos", 1, 1, Math<Cosine, Any>},
    {"exp", 1, 1, Math<Exponent, Any>},
    {"fix", 1, 1, Fix_},
    {"hex", 1, 1, Hex_},
    {"int", 1, 1, Int_},
    {"log", 1, 1, Math<Logarithm, Positive>},
    {"oct", 1, 1, Oct_},
    {"rnd", 0, 1, Rnd_},
    {"randomize", 0, 1, Randomize_},
    {"round", 1, 2, Round_},
    {"sgn", 1, 1, Sgn_},
    {"sin", 1, 1, Math<Sine, Any>},
    {"sqr", 1, 1, Math<Root, NotNegative>},
    {"tan", 1, 1, Math<Tangent, Any>},
    {"date", 0, 0, Date_},
    {"dateadd", 3, 3, DateAdd_},
    {"datediff", 3, 5, DateDiff_},
    {"datepart", 2, 4, DatePart_},
    {"dateserial", 3, 3, DateSerial_},
    {"datevalue", 1, 1, DateValue_},
    {"day", 1, 1, Day_},
    {"hour", 1, 1, Hour_},
    {"minute", 1, 1, Minute_},
    {"month", 1, 1, Month_},
    {"monthname", 1, 2, MonthName_},
    {"now", 0, 0, Now_},
    {"second", 1, 1, Second_},
    {"time", 0, 0, Time_},
    {"timer", 0, 0, Timer_},
    {"timeserial", 3, 3, TimeSerial_},
    {"timevalue", 1, 1, TimeValue_},
    {"weekday", 1, 2, Weekday_},
    {"weekdayname", 1, 3, WeekdayName_},
    {"year", 1, 1, Year_},
    {"formatcurrency", 1, 5, NumberFormat<vb::FormatCurrency>},
    {"formatdatetime", 1, 2, FormatDateTime_},
    {"formatnumber", 1, 5, NumberFormat<vb::FormatNumber>},
    {"formatpercent", 1, 5, NumberFormat<vb::FormatPercent>},
    {"array", 0, kMany, Array_},
    {"lbound", 1, 2, LBound_},
    {"ubound", 1, 2, UBound_},
    {"createobject", 1, 2, CreateObject_},
    {"getref", 1, 1, GetRef_},
    {"msgbox", 1, 5, MsgBox_},
    {"inputbox", 1, 7, InputBox_},
    {"eval", 1, 1, Eval_},
    {"execute", 1, 1, Execute_},
    {"executeglobal", 1, 1, ExecuteGlobal_},
    {"err", 0, 0, Err_},
};

// Red sits in the lowest byte and blue in the third, so vbRed is 0x0000FF. These must be Longs:
// white is 16777215, far beyond an Integer.
Variant Color(int32_t bgr) {
    return Variant(bgr);
}

// Built on the first call and unchanged after that, so pointers to its values stay valid. Keys are
// lower-case. The null character is built from a count and a char, because a literal "\0" would be
// read as an empty C string.
const std::unordered_map<std::string, Variant>& Constants() {
    static const std::unordered_map<std::string, Variant> table = {
        {"vbcrlf", Text("\r\n")},
        {"vbnewline", Text("\r\n")},
        {"vbcr", Text("\r")},
        {"vblf", Text("\n")},
        {"vbtab", Text("\t")},
        {"vbformfeed", Text("\f")},
        {"vbverticaltab", Text("\v")},
        {"vbnullchar", Text(std::string(1, '\0'))},
        {"vbnullstring", Text("")},
        {"vbobjecterror", Variant(vb::vbObjectError)},
        {"vbtrue", Int(vb::vbTrue)},
        {"vbfalse", Int(vb::vbFalse)},
        {"vbusedefault", Int(vb::vbUseDefault)},
        {"vbbinarycompare", Int(vb::vbBinaryCompare)},
        {"vbtextcompare", Int(vb::vbTextCompare)},
        {"vbempty", Int(0)},
        {"vbnull", Int(1)},
        {"vbinteger", Int(2)},
        {"vblong", Int(3)},
        {"vbsingle", Int(4)},
        {"vbdouble", Int(5)},
        {"vbcurrency", Int(6)},
        {"vbdate", Int(7)},
        {"vbstring", Int(8)},
        {"vbobject", Int(9)},
        {"vberror", Int(10)},
        {"vbboolean", Int(11)},
        {"vbvariant", Int(12)},
        {"vbdataobject", Int(13)},
        {"vbdecimal", Int(14)},
        {"vbbyte", Int(17)},
        {"vbarray", Int(8192)},
        {"vbokonly", Int(ui::vbOKOnly)},
        {"vbokcancel", Int(ui::vbOKCancel)},
        {"vbabortretryignore", Int(ui::vbAbortRetryIgnore)},
        {"vbyesnocancel", Int(ui::vbYesNoCancel)},
        {"vbyesno", Int(ui::vbYesNo)},
        {"vbretrycancel", Int(ui::vbRetryCancel)},
        {"vbcritical", Int(ui::vbCritical)},
        {"vbquestion", Int(ui::vbQuestion)},
        {"vbexclamation", Int(ui::vbExclamation)},
        {"vbinformation", Int(ui::vbInformation)},
        {"vbdefaultbutton1", Int(ui::vbDefaultButton1)},
        {"vbdefaultbutton2", Int(ui::vbDefaultButton2)},
        {"vbdefaultbutton3", Int(ui::vbDefaultButton3)},
        {"vbdefaultbutton4", Int(ui::vbDefaultButton4)},
        {"vbapplicationmodal", Int(ui::vbApplicationModal)},
        {"vbsystemmodal", Int(ui::vbSystemModal)},
        {"vbok", Int(ui::vbOK)},
        {"vbcancel", Int(ui::vbCancel)},
        {"vbabort", Int(ui::vbAbort)},
        {"vbretry", Int(ui::vbRetry)},
        {"vbignore", Int(ui::vbIgnore)},
        {"vbyes", Int(ui::vbYes)},
        {"vbno", Int(ui::vbNo)},
        {"vbusesystemdayofweek", Int(vb::vbUseSystemDayOfWeek)},
        {"vbsunday", Int(vb::vbSunday)},
        {"vbmonday", Int(vb::vbMonday)},
        {"vbtuesday", Int(vb::vbTuesday)},
        {"vbwednesday", Int(vb::vbWednesday)},
        {"vbthursday", Int(vb::vbThursday)},
        {"vbfriday", Int(vb::vbFriday)},
        {"vbsaturday", Int(vb::vbSaturday)},
        {"vbusesystem", Int(vb::vbUseSystem)},
        {"vbfirstjan1", Int(vb::vbFirstJan1)},
        {"vbfirstfourdays", Int(vb::vbFirstFourDays)},
        {"vbfirstfullweek", Int(vb::vbFirstFullWeek)},
        {"vbgeneraldate", Int(vb::vbGeneralDate)},
        {"vblongdate", Int(vb::vbLongDate)},
        {"vbshortdate", Int(vb::vbShortDate)},
        {"vblongtime", Int(vb::vbLongTime)},
        {"vbshorttime", Int(vb::vbShortTime)},
        {"vbblack", Color(0x000000)},
        {"vbred", Color(0x0000FF)},
        {"vbgreen", Color(0x00FF00)},
        {"vbyellow", Color(0x00FFFF)},
        {"vbblue", Color(0xFF0000)},
        {"vbmagenta", Color(0xFF00FF)},
        {"vbcyan", Color(0xFFFF00)},
        {"vbwhite", Color(0xFFFFFF)},
    };
    return table;
}

}  // namespace

// Expects the name in lower case and does not convert it. The index is filled on the first call;
// its keys view the string literals in kBuiltins, so they do not dangle. The result points into
// that static table and must not be freed.
const Builtin* FindBuiltin(std::string_view lowerName) {
    static const std::unordered_map<std::string_view, const Builtin*> index = [] {
        std::unordered_map<std::string_view, const Builtin*> m;
        for (const Builtin& b : kBuiltins) m.emplace(b.name, &b);
        return m;
    }();
    auto it = index.find(lowerName);
    return it == index.end() ? nullptr : it->second;
}

const vb::Variant* FindBuiltinConstant(std::string_view lowerName) {
    // The map is keyed by std::string, so the view has to be copied for the lookup.
    auto it = Constants().find(std::string(lowerName));
    return it == Constants().end() ? nullptr : &it->second;
}

}  // namespace vbs
