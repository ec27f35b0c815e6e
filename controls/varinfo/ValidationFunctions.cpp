/*
 * Checks the text fields of a variable definition and derives its number range and number pictures
 * from length and decimals. A check leaves at its first failure through Fail, so one call shows at
 * most one message, and the order of the tests decides which. Max_Possible and Min_Possible both
 * build on Nines, so the two limits follow the same layout of digits and point. Nothing is kept
 * between calls.
 */
#include "controls/varinfo/ValidationFunctions.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "controls/varinfo/TextRoutines.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo {
namespace {

constexpr const char* kNameTitle = "Name of Variable is Invalid";
constexpr const char* kLengthTitle = "Length Field Invalid";
constexpr const char* kDecimalTitle = "Decimal Field Invalid";
constexpr const char* kSamplingTitle = "Invalid Sampling Plan";
constexpr const char* kAvgTitle = "Number of Values to Average Field Invalid";
constexpr std::string_view kFormulaCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 @[]()+-.,_^%*<>=/";

bool Fail(const char* title, const std::string& text) {
    Show_Invalid(title, text);
    return false;
}

// A count of zero or less gives an empty text; the picture functions rely on this when length -
// decimals - 1 is negative, as with length 2 and decimals 2.
std::string Repeat(int count, char c) {
    return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}

// L nines with the point at position L - D when there are decimals.
std::string Nines(int16_t length, int16_t decimals) {
    std::string text = Repeat(length, '9');
    // Length 6 with 2 decimals gives point 4, so index 3 of "999999" becomes the point: "999.99".
    // When the decimals reach or exceed the length there is no place for a point and the nines
    // stay unbroken.
    const int point = length - decimals;
    if (decimals > 0 && point >= 1) text[static_cast<size_t>(point - 1)] = '.';
    return text;
}

double Bounded(double value) {
    // strtod returns infinity for a number too large for a double, for instance 400 nines; this
    // turns it into a finite limit.
    if (std::isinf(value))
        return value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return value;
}

// The text's leading number; beyond a double's range the largest one of that sign.
double LeadingNumber(const std::string& text) {
    return Bounded(std::strtod(text.c_str(), nullptr));
}

}  // namespace

void Show_Invalid(const std::string& title, const std::string& text) {
    ui::MsgBox(text, ui::vbOKOnly, title);
}

bool Check_Name(std::string_view name) {
    if (name.empty()) return Fail(kNameTitle, "Name Field must not be Blank");
    if (name.find('"') != std::string_view::npos)
        return Fail(kNameTitle, "Double Quotes Not Permmited in Field");
    return true;
}

bool Check_Length(std::string_view length) {
    if (length.empty()) return Fail(kLengthTitle, "Length cannot be blank");
    // A length beyond 16 bits can never be stored, so it counts as no number.
    if (!IsNumberText(length) || !ToInt16(length))
        return Fail(kLengthTitle, "Field must only contain numeric characters");
    // The dereference is reached only when the number tests above have passed, so they must stay
    // first.
    if (*NumberOf(length) <= 0) return Fail(kLengthTitle, "Field Must Greater Than Zero");
    return true;
}

bool Check_Decimal(std::string_view decimals, std::string_view length) {
    if (decimals.empty()) return Fail(kDecimalTitle, "Decimal cannot be blank.");
    // A negative count would break the number pictures of every later user of the variable.
    if (!IsNumberText(decimals) || !ToInt16(decimals) || *NumberOf(decimals) < 0)
        return Fail(kDecimalTitle, "Field Must Be Numeric");
    if (vb::Val(decimals) == 0 || length.empty() || vb::Val(length) == 0) return true;
    // One place of the length belongs to the point: length 6 allows up to 5 decimals, and 6 are
    // refused. Zero decimals or a blank or zero length have already passed above.
    if (vb::Val(decimals) > vb::Val(length) - 1)
        return Fail(kDecimalTitle, "Decimal Field Is Greater Than Permited by Length field");
    return true;
}

bool Check_Calculation(std::string_view formula, std::optional<int> variableCount) {
    // The list holds capitals only, so a lower-case letter fails here. Positions in the message
    // count from 1.
    for (size_t i = 0; i < formula.size(); ++i) {
        if (kFormulaCharacters.find(formula[i]) == std::string_view::npos)
            return Fail("Invalid Character Found", "Invalid Character '" + std::string(1, formula[i]) +
                                                       "' was found at position " + std::to_string(i + 1));
    }
    int square = 0;
    int round = 0;
    for (size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == '[') ++square;
        if (c == ']') --square;
        if (c == '(') ++round;
        if (c == ')') --round;
        if (c == 'V' && variableCount) {
            std::string run;
            // Takes the longest numeric run after the V: in "V12*3" it stops at "*" and gives 12,
            // which fails when there are 10 variables. A V followed by a letter, as in "AVG",
            // leaves the run empty and counts as no reference.
            for (size_t j = i + 1; j < formula.size(); ++j) {
                const std::string longer = run + formula[j];
                if (!vb::IsNumeric(vb::Variant(longer))) break;
                run = longer;
            }
            if (!run.empty() && vb::Val(run) > *variableCount)
                return Fail("Invalid Variable Reference",
                            "Calculation Field is using the following Invalid Variable Reference:\r\nV" +
                                vb::CStr(vb::Variant(vb::Val(run))));
        }
        // Testing after each character catches a closer that comes before its opener: "]A[" ends
        // with a count of zero but is refused at its first character.
        if (square < 0) return Fail("Invalid Nesting", "Calculation Field has Invalid Nested Square Braces");
        if (round < 0) return Fail("Invalid Nesting", "Calculation Field has Invalid Nested Circle Braces");
    }
    if (square > 0) return Fail("Missing Bracket", "Calculation Field has a missing Closing Square Bracket");
    if (round > 0) return Fail("Missing Bracket", "Calculation Field has a missing Closing Circle Bracket");
    return true;
}

bool Check_FileText(std::string_view text) {
    return text.find_first_of("*!/<>|\"") == std::string_view::npos;
}

bool Check_SamplingPlan(std::string_view text) {
    if (text.empty()) return true;
    if (!vb::IsNumeric(vb::Variant(std::string(text))))
        return Fail(kSamplingTitle, "Sampling Plan field must only contain numeric characters");
    if (vb::CDbl(vb::Variant(std::string(text))) < 0)
        return Fail(kSamplingTitle, "Sampling Plan field must be greater than or equal to 0");
    return true;
}

bool Check_XRef(std::string_view text) {
    if (text.find('"') != std::string_view::npos)
        return Fail("Invalid Xref", "Xref Field cannot contain Double Quotes");
    return true;
}

bool Check_AvgCount(std::string_view text) {
    if (text.empty()) return Fail(kAvgTitle, "Number of Values to Average cannot be blank");
    if (!vb::IsNumeric(vb::Variant(std::string(text))))
        return Fail(kAvgTitle, "Number of Values to Average Field must only contain numeric characters.");
    if (vb::CDbl(vb::Variant(std::string(text))) < 2)
        return Fail(kAvgTitle, "Number of Values to Average Field Must be Greater than or Equal to 2");
    return true;
}

double Max_Possible(int16_t length, int16_t decimals) {
    return LeadingNumber(Nines(length, decimals));
}

double Min_Possible(int16_t length, int16_t decimals) {
    // The sign needs a place of its own. With length 3 and 2 decimals the nines are ".99" and a
    // minus would overwrite the point; with length 1 it would overwrite the only digit. The
    // smallest value is then 0.
    if (length - decimals == 1 || length == 1) return 0;
    std::string text = Nines(length, decimals);
    if (text.empty()) return 0;
    // The minus replaces the first nine, so length 6 with 2 decimals runs from -99.99 to 999.99.
    text[0] = '-';
    return LeadingNumber(text);
}

std::string ValueFormat(int16_t length, int16_t decimals) {
    // Length 6 with 2 decimals gives "###.00", as wide as the length; length 4 without decimals
    // gives "###0".
    if (decimals > 0) return Repeat(length - decimals - 1, '#') + "." + Repeat(decimals, '0');
    return Repeat(length - 1, '#') + "0";
}

std::string LimitFormat(int16_t length, int16_t decimals) {
    if (decimals > 0) return Repeat(length - decimals - 1, '#') + "." + Repeat(decimals + 1, '0');
    return Repeat(length, '#') + ".0";
}

std::string FormatWith(double number, const std::string& picture) {
    return vb::Format(vb::Variant(number), picture);
}

bool Is_LiveAddress(std::string_view text) {
    // The comparison ignores letter case; a text of fewer than four characters matches no prefix.
    const std::string prefix = vb::UCase(text.substr(0, 4));
    return prefix == "DDE:" || prefix == "OPC:" || prefix == "DNA:";
}

}  // namespace jxvarinfo
