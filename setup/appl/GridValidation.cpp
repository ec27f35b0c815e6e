/*
 * Checks the cells of a row, colours those that fail and explains a failure in a message box.
 * ValidateRow runs Check_Type first, because the type letter picks the list of checks from
 * ChecksOf; the simple ones go through RunCheck, the limits through CheckLimits, and
 * CheckWholeNumbers comes last. Once the type is valid, later checks still run after a failure, so
 * one pass can mark several cells. CheckLimits also rewrites limit cells in their number pattern,
 * so validating changes the row it tests. ValidationMessageShown is shared by the checks and has
 * to be cleared before a new run.
 */
#include "setup/appl/GridValidation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/appl/GridColumns.h"
#include "setup/appl/LimitFormats.h"
#include "setup/appl/PathUtilities.h"

namespace jxappl {
namespace {

constexpr const char* kGridValidationModule = "mGridValidation";
constexpr const char* kBlankValue = "Value cannot be blank.";
constexpr const char* kNotNumeric = "Must be a numeric value.";
constexpr const char* kMaxTitle = "Invalid Max Value";
constexpr const char* kMinTitle = "Invalid Min Value";
constexpr const char* kMinCheckTitle = "Invalid MIN Value";
// Capital letters suffice because Check_Calculation upper-cases each character before looking it
// up.
constexpr const char* kFormulaCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 @[]()+-.,_^%*<>=/";
// The colon and the backslash are not listed, so drive and folder paths pass.
constexpr const char* kFileNameForbidden = "*!/<>|\"";

// One set of texts per limit, picked by the same index as its flag column: valueTitle heads a
// blank or non-numeric value, outOfRangeTitle one above its bound, badFlagTitle a flag other than
// C, F or B.
struct LimitTexts {
    const char* valueTitle;
    const char* outOfRange;
    const char* outOfRangeTitle;
    const char* badFlag;
    const char* badFlagTitle;
};

// USL to LSL, in the order of kLimitFlagColumns.
constexpr std::array<LimitTexts, 7> kLimits = {{
    {"Invalid USL Value", "USL is out of Range", "Invalid USL Value",
     "USL Type is Invalid. Type must be 'C' , 'F' or 'B' ", "Invalid USL Type"},
    {"Invalid UCL Value", "UCL is out of Range", "Invalid UCL Value",
     "UCL Type is Invalid. Type must be 'C' , 'F' or 'B'", "Invalid UCL Type"},
    {"Invalid UWL Value", "UWL is out of Range", "Invalid UWL Value",
     "UWL Type is Invalid. Type must be 'C' , 'F' or 'B' ", "Invalid UWL Type"},
    {"Invalid Target Value", "TGT is out of Range", "Invalid TGT Value",
     "Target Type is Invalid. Type must be 'C' , 'F' or 'B' ", "Invalid Target Type"},
    {"Invalid LWL Value", "LWL is out of Range", "Invalid LWL Value",
     "LWL Type is Invalid. Type must be 'C' , 'F' or 'B' ", "Invalid LWL Type"},
    {"Invalid LCL Value", "LCL is out of Range", "Invalid LCL Value",
     "LCL Type is Invalid. Type must be 'C' , 'F' or 'B' ", "Invalid LCL Type"},
    {"Invalid LSL Value", "LSL is out of Range", "Invalid LSL Value",
     "LSL Type is Invalid. Type must be 'C' , 'F' or 'B' ", "Invalid LSL Type"},
}};

// The checks of a row, each named by the column it marks when it fails.
enum Check : int {
    ckName = colName,
    ckLength = colLength,
    ckDecimal = colDecimal,
    ckReportType = colReportType,
    ckUpperCase = colUpperCase,
    ckUnits = colUnits,
    ckSample = colSample,
    ckRequired = colRequired,
    ckLimitMethod = colLimitMethod,
    ckTargetMethod = colTargetMethod,
    // Stands for the maximum, the minimum and all seven limits with their flags; ValidateRow sends
    // it to CheckLimits, so RunCheck has no case for it.
    ckLimits = colMax,
    ckRules = colRules,
    ckPopupField = colPopupField,
    ckPopupQuestions = colPopupQuestions,
    ckLookup = colLookup,
    ckAvgCount = colAvgCount,
    ckCalculation = colCalculation,
    ckInputFile = colInputFile,
    ckOutputFile = colOutputFile,
    ckHelpFile = colHelpFile,
    ckCategory = colCategory,
    ckXref = colXref,
};

// The order of a list is the order of checking, and so affects which problem gets the message when
// several cells are bad. The lists are built once, on the first call, and handed out by reference.
// The letter must be upper case; N and R share the default list with any letter that has no case
// of its own. No list holds the range column, which CheckWholeNumbers covers.
const std::vector<int>& ChecksOf(char type) {
    static const std::vector<int> kHead = {ckName,   ckLength,   ckDecimal,     ckReportType,   ckUnits,
                                           ckSample, ckRequired, ckLimitMethod, ckTargetMethod, ckLimits};
    static const std::vector<int> kTail = {ckRules,    ckInputFile, ckOutputFile,
                                           ckHelpFile, ckCategory,  ckXref};
    static const std::vector<int> kFiles = {ckInputFile, ckOutputFile, ckHelpFile, ckCategory, ckXref};
    const auto join = [](std::vector<int> a, const std::vector<int>& middle, const std::vector<int>& b) {
        a.insert(a.end(), middle.begin(), middle.end());
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    static const std::vector<int> kNumeric = join(kHead, {}, kTail);
    static const std::vector<int> kAverage = join(kHead, {ckAvgCount}, kTail);
    static const std::vector<int> kCalculated = join(kHead, {ckCalculation}, kTail);
    static const std::vector<int> kText =
        join({ckName, ckLength, ckUpperCase, ckUnits, ckSample, ckRequired}, {}, kFiles);
    static const std::vector<int> kPopup =
        join({ckName, ckLength, ckUpperCase, ckUnits, ckSample, ckRequired, ckPopupQuestions, ckPopupField},
             {}, kFiles);
    static const std::vector<int> kLookup =
        join({ckName, ckLength, ckUpperCase, ckUnits, ckSample, ckRequired, ckPopupQuestions, ckPopupField},
             {ckLookup}, kFiles);
    switch (type) {
        case 'A': return kAverage;
        case 'C': return kCalculated;
        case 'P': return kPopup;
        case 'L': return kLookup;
        case 'T': return kText;
        default: return kNumeric;
    }
}

bool HasQuote(const std::string& text) {
    return text.find('"') != std::string::npos;
}

// An empty text gives '\0', which equals no code letter. The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF.
char FirstUpper(const std::string& text) {
    return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

// A text of blanks only, or none.
bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

bool OneOf(const std::string& text, std::initializer_list<const char*> codes) {
    return std::any_of(codes.begin(), codes.end(), [&](const char* code) { return text == code; });
}

}  // namespace

// Looks for a colon as the fourth character: "abc:x" counts, "C:\x" does not, since its colon is
// the second. The size test keeps [3] inside the text.
bool Is_Address(const std::string& text) {
    return text.size() >= 4 && text[3] == ':';
}

// After the first message the flag keeps later calls silent, though the cells of those failures
// are still marked. Save_Grid clears the flag before its first row.
void GridValidation::Show_Validation_Message(const std::string& title, const std::string& prompt) {
    if (ValidationMessageShown) return;
    ValidationMessageShown = true;
    ui::MsgBox(prompt, ui::vbOKOnly, title);
}

// Moves the current cell as well, so after a failed row the grid stands on the last cell marked.
void GridValidation::Mark(int16_t row, int col) {
    grid_.SetCurrentCell(row, col);
    grid_.SetCellBackColor(row, col, kInvalidCellColor);
}

bool GridValidation::Validate_Row(int16_t row) {
    RowCells cells(grid_, row);
    return ValidateRow(cells);
}

bool GridValidation::ValidateRow(RowCells& cells) {
    const int16_t row = static_cast<int16_t>(cells.Row());
    if (trace::Active())
        trace::DebugPrint(kGridValidationModule, "Validate_Row", "Start " + std::to_string(row));
    const std::string& type = cells.Text(colType);
    if (!Check_Type(type)) {
        Mark(row, colType);
        return false;
    }
    bool valid = true;
    // The limits go their own way because CheckLimits formats cells and needs them writable, while
    // RunCheck takes the row as const.
    for (int check : ChecksOf(FirstUpper(type)))
        if (!(check == ckLimits ? CheckLimits(cells) : RunCheck(check, cells))) valid = false;
    // Validation is what keeps Write_Row from failing half-way through the rows.
    if (!CheckWholeNumbers(cells, type)) valid = false;
    return valid;
}

// The check's number is also its column: it picks the case, the text to test and the cell to mark,
// so a new check needs a value equal to its column. A check without a case passes.
bool GridValidation::RunCheck(int check, const RowCells& cells) {
    const int16_t row = static_cast<int16_t>(cells.Row());
    const std::string& text = cells.Text(check);
    bool ok = true;
    switch (check) {
        case ckName: ok = Check_Name(text); break;
        case ckLength: ok = CheckLength(text, cells.Number(colLength)); break;
        case ckDecimal: ok = CheckDecimal(text, cells.Number(colDecimal), cells.Number(colLength)); break;
        case ckReportType: ok = Check_Report_Type(text); break;
        case ckUpperCase: ok = Check_Upper_Case(text); break;
        case ckUnits: ok = Check_Units(text); break;
        case ckSample: ok = CheckSamplingPlan(text, cells.Number(colSample)); break;
        case ckRequired: ok = Check_Required(text); break;
        case ckLimitMethod: ok = Check_Limit_Method(text); break;
        case ckTargetMethod: ok = Check_Target_Method(text); break;
        case ckRules: ok = Check_Rules(text); break;
        case ckPopupField: ok = Check_Popup_Field(text); break;
        case ckPopupQuestions: ok = Check_Popup_Questions(text); break;
        case ckLookup: ok = Check_Lookup_Key(text, row, VariableCount()); break;
        case ckAvgCount: ok = Check_Avg_Count(text); break;
        case ckCalculation: ok = Check_Calculation(text, VariableCount()); break;
        case ckInputFile:
        case ckOutputFile:
        case ckHelpFile: ok = Check_File_Name(text); break;
        case ckCategory: ok = Check_Category(text); break;
        case ckXref: ok = Check_Xref(text); break;
        default: break;
    }
    if (!ok) Mark(row, check);
    return ok;
}

// The cells whose members are 16-bit whole numbers, for the columns the row's type writes. Their own
// checks let a number through; one too large for the member fails here without a message.
bool GridValidation::CheckWholeNumbers(const RowCells& cells, const std::string& type) {
    const int16_t row = static_cast<int16_t>(cells.Row());
    bool valid = true;
    const auto require = [&](int col, bool blankAllowed, bool floored) {
        if (blankAllowed && cells.Text(col).empty()) return;
        const std::optional<double>& number = cells.Number(col);
        // For the other columns their own check has already marked a text that is no number;
        // marking it again would only move the current cell.
        if (!number) {
            if (col == colRange) {  // never checked elsewhere
                Mark(row, col);
                valid = false;
            }
            return;
        }
        const double value = *number;
        // A length of 40000 passes CheckLength, being at least 1, but does not fit 16 bits and is
        // marked here. The average count is rounded down first, just as WriteRow stores it, so 2.5
        // is tested as 2.
        if (!WholeNumber16(floored ? std::floor(value) : value)) {
            Mark(row, col);
            valid = false;
        }
    };
    require(colLength, false, false);
    require(colSample, true, false);
    if (InGroup(TypeGroup::Numeric, type)) require(colDecimal, false, false);
    if (InGroup(TypeGroup::Popup, type)) {
        require(colPopupField, false, false);
        require(colPopupQuestions, false, false);
    }
    if (InGroup(TypeGroup::Lookup, type)) require(colLookup, false, false);
    if (InGroup(TypeGroup::Average, type)) require(colAvgCount, false, true);
    if (InGroup(TypeGroup::Range, type)) require(colRange, false, false);
    return valid;
}

bool GridValidation::Check_Type(const std::string& text) {
    // Only the first letter counts. The empty test is needed because strchr also finds the closing
    // '\0' of its string, so an empty text, for which FirstUpper gives '\0', would count as found.
    if (std::strchr("ACLNPRT", FirstUpper(text)) != nullptr && !text.empty()) return true;
    Show_Validation_Message("Invalid Type",
                            "Type field is Invalid.  Type field Must be valid for Validation to continue");
    return false;
}

bool GridValidation::Check_Name(const std::string& text) {
    constexpr const char* kTitle = "Invalid Name";
    if (text.empty()) {
        Show_Validation_Message(kTitle, "Name field cannot be blank");
        return false;
    }
    if (HasQuote(text)) {
        Show_Validation_Message(kTitle, "Double quotes are not permmited in name field");
        return false;
    }
    return true;
}

bool GridValidation::Check_Length(const std::string& text) {
    return CheckLength(text, NumericValue(text));
}

bool GridValidation::CheckLength(const std::string& text, const std::optional<double>& number) {
    constexpr const char* kTitle = "Invalid Length";
    if (text.empty()) {
        Show_Validation_Message(kTitle, "Length field cannot be blank");
        return false;
    }
    if (!number) {
        Show_Validation_Message(kTitle, "Length field must only contain numeric characters");
        return false;
    }
    if (*number < 1) {
        Show_Validation_Message(kTitle, "Length field ");
        return false;
    }
    return true;
}

bool GridValidation::Check_Decimal(const std::string& decimals, const std::string& length) {
    return CheckDecimal(decimals, NumericValue(decimals), NumericValue(length));
}

bool GridValidation::CheckDecimal(const std::string& decimals, const std::optional<double>& number,
                                  const std::optional<double>& places) {
    constexpr const char* kTitle = "Invalid Decimal";
    if (decimals.empty()) {
        Show_Validation_Message(kTitle, "Decimal field cannot be blank");
        return false;
    }
    if (!number) {
        Show_Validation_Message(kTitle, "Decimal field must only contain numeric characters");
        return false;
    }
    const double value = *number;
    if (value == 0) return true;
    // A bad length is the Length check's to report, and without a message of its own here.
    if (!places || *places < 1) return true;
    // At most length - 1 decimals: a length of 5 allows 4 and refuses 5.
    if (value > *places - 1) {
        Show_Validation_Message(kTitle, "Decimal field is greater than permited by the length field");
        return false;
    }
    return true;
}

bool GridValidation::Check_Report_Type(const std::string& text) {
    constexpr const char* kTitle = "Invalid Report Type";
    if (text.empty()) {
        Show_Validation_Message(kTitle, "Report Type field cannot be blank");
        return false;
    }
    // The whole code has to match, in either case: "a10" passes, "A2" does not.
    if (OneOf(vb::UCase(text), {"V", "VT", "A", "A1", "A3", "A5", "A10", "A20"})) return true;
    Show_Validation_Message(kTitle, "Report Type field must contain valid codes ");
    return false;
}

bool GridValidation::Check_Upper_Case(const std::string& text) {
    constexpr const char* kTitle = "Invalid UpperCase";
    if (text.empty()) {
        Show_Validation_Message(kTitle, "UpperCase field cannot be blank");
        return false;
    }
    const char c = FirstUpper(text);
    if (c == 'Y' || c == 'N') return true;
    Show_Validation_Message(kTitle, "UpperCase field must be 'Yes' or 'No'");
    return false;
}

// Accepts whatever units are given; it has a place in the check lists but never fails a row.
bool GridValidation::Check_Units(const std::string&) {
    return true;
}

bool GridValidation::Check_Sampling_Plan(const std::string& text) {
    return CheckSamplingPlan(text, NumericValue(text));
}

bool GridValidation::CheckSamplingPlan(const std::string& text, const std::optional<double>& number) {
    constexpr const char* kTitle = "Invalid Sampling Plan";
    // A blank plan passes, and CheckWholeNumbers passes over it too, because WriteRow stores 0 for
    // it.
    if (text.empty()) return true;
    if (!number) {
        Show_Validation_Message(kTitle, "Sampling Plan field must only contain numeric characters");
        return false;
    }
    if (*number < 0) {
        Show_Validation_Message(kTitle, "Sampling Plan field must be greater than or equal to 0");
        return false;
    }
    return true;
}

bool GridValidation::Check_Required(const std::string& text) {
    constexpr const char* kTitle = "Invalid Required";
    if (text.empty()) {
        Show_Validation_Message(kTitle, "Required field cannot be blank");
        return false;
    }
    const char c = FirstUpper(text);
    if (c == 'Y' || c == 'N' || c == 'P') return true;
    Show_Validation_Message(kTitle, "Required field must be 'Yes', 'No' or 'Protected'");
    return false;
}

bool GridValidation::Check_Limit_Method(const std::string& text) {
    // The same six codes as kLimitMethodCodes in GridEngine.cpp, so a new code has to go into
    // both: missing here it would be refused, missing there it would not be written. A blank cell
    // is refused.
    if (OneOf(vb::UCase(text), {"P", "MR", "LV", "HV", "LA", "HA"})) return true;
    Show_Validation_Message("Invalid Limit Method",
                            "Invalid Limit Method Code. Please refer to help for proper codes");
    return false;
}

bool GridValidation::Check_Target_Method(const std::string& text) {
    // F and C are the letters WriteRow stores as 0 and 1; a blank cell gives '\0' and fails.
    const char c = FirstUpper(text);
    if (c == 'F' || c == 'C') return true;
    Show_Validation_Message("Invalid Target Method",
                            "Invalid Target Method Code. Please refer to help for proper codes");
    return false;
}

// Asks only for a number. Whether it fits the 16-bit member is left to CheckWholeNumbers, as for
// Check_Popup_Field.
bool GridValidation::Check_Popup_Questions(const std::string& text) {
    if (IsNumericText(text)) return true;
    Show_Validation_Message("Invalid Number of Popup Questions to ask",
                            "Number of Popup Questions to Ask must me numeric");
    return false;
}

bool GridValidation::Check_Popup_Field(const std::string& text) {
    if (IsNumericText(text)) return true;
    Show_Validation_Message("Invalid Popup Display Field", "Popup Display Field must be numeric");
    return false;
}

// For row 5 of 12 variables, 5 is refused as a reference to itself and 13 as past the last
// variable, while 4 and 12 pass.
bool GridValidation::Check_Lookup_Key(const std::string& key, int16_t row, int16_t count) {
    constexpr const char* kTitle = "Invalid Lookup Key Variable";
    const std::optional<double> number = NumericValue(key);
    if (!number) {
        Show_Validation_Message(kTitle, "Lookup key Variable must me numeric");
        return false;
    }
    const double value = *number;
    if (value == row) {
        Show_Validation_Message(kTitle, "Lookup key Variable cannot reference itself");
        return false;
    }
    if (value > count) {
        Show_Validation_Message(kTitle, "Lookup key Variable cannot reference a non existing variable");
        return false;
    }
    return true;
}

bool GridValidation::Check_Avg_Count(const std::string& text) {
    constexpr const char* kTitle = "Number of Values to Average Field Invalid";
    if (text.empty()) {
        ShowMessage(kTitle, "Number of Values to Average cannot be blank");
        return false;
    }
    const std::optional<double> number = NumericValue(text);
    if (!number) {
        ShowMessage(kTitle, "Number of Values to Average Field must only contain numeric characters.");
        return false;
    }
    // Tested before rounding down, so 1.9 is refused, while 2.9 passes and is stored as 2.
    if (*number < 2) {
        ShowMessage(kTitle, "Number of Values to Average Field Must be Greater than or Equal to 2");
        return false;
    }
    return true;
}

bool GridValidation::Check_Rules(const std::string& text) {
    // Letters stand for rules from A, code 65, upward: with 3 rules the highest is 67, so "ABC"
    // passes and "D" is refused. Characters below A, such as a space, pass as well.
    const int highest = 64 + state_.objJXaccess->Rules()->Count();
    for (char c : text) {
        // The cast makes a byte above 127 count as a large code; as a signed char it would be
        // negative and slip under the limit.
        if (static_cast<unsigned char>(c) <= highest) continue;
        Show_Validation_Message("Invalid Rule", std::string("Rule '") + c + "' not defined");
        return false;
    }
    return true;
}

// Fails without a message: the cell is only marked. A text that Is_Address accepts skips the
// character test, so its slashes do not count against it.
bool GridValidation::Check_File_Name(const std::string& text) {
    if (Is_Address(text)) return true;
    return text.find_first_of(kFileNameForbidden) == std::string::npos;
}

bool GridValidation::Check_Category(const std::string& text) {
    if (!HasQuote(text)) return true;
    Show_Validation_Message("Invalid Category", "Category Field cannot contain Double Quotes");
    return false;
}

bool GridValidation::Check_Xref(const std::string& text) {
    if (!HasQuote(text)) return true;
    Show_Validation_Message("Invalid Xref", "Xref Field cannot contain Double Quotes");
    return false;
}

// Returns false in every case, so a caller can show, mark and lower its result in one assignment.
bool GridValidation::FailLimit(int16_t row, int col, const std::string& title, const std::string& prompt) {
    Show_Validation_Message(title, prompt);
    Mark(row, col);
    return false;
}

// Keeps the extremes and patterns of the last length and decimals, so successive rows of one shape
// share the work. Another shape replaces the whole entry, including the texts remembered in shown,
// which were made with the old patterns. A reference to the old shape must not be used after that.
GridValidation::LimitShape& GridValidation::ShapeOf(int16_t length, int16_t decimals) {
    if (!shape_ || shape_->length != length || shape_->decimals != decimals)
        shape_ = LimitShape{length,
                            decimals,
                            Max_Possible(length, decimals),
                            Min_Possible(length, decimals),
                            Limit_Format(length, decimals),
                            MaxMin_Format(length, decimals),
                            {}};
    return *shape_;
}

// Remembers the last text of each column and formats only when the number differs. The pattern is
// not part of that test, so a column must come with the same pattern each time: colMax and colMin
// use rangePattern, the limits limitPattern.
const std::string& GridValidation::LimitShape::Show(int col, double number, const std::string& pattern) {
    std::optional<Shown>& last = shown.at(static_cast<size_t>(col));
    // Comparing bits keeps 0 and -0 apart and lets a NaN match itself, which == would not do.
    const uint64_t bits = std::bit_cast<uint64_t>(number);
    if (!last || last->bits != bits) last = Shown{bits, FormatNumber(number, pattern)};
    return last->text;
}

bool GridValidation::Check_Limits(int16_t row) {
    RowCells cells(grid_, row);
    return CheckLimits(cells);
}

// Works in stages: length and decimals, then blank cells, then formatting and the comparisons from
// the maximum down to the minimum. The first two stages end the check when they fail, since the
// later ones need a pattern and filled cells. The values must fall or stay equal on the way from
// USL to LSL.
bool GridValidation::CheckLimits(RowCells& cells) {
    const int16_t row = static_cast<int16_t>(cells.Row());
    const std::string& lengthText = cells.Text(colLength);
    const std::optional<double>& lengthNumber = cells.Number(colLength);
    // Returns without marking, because length and decimals are checks of their own in each list
    // that holds ckLimits.
    if (!CheckDecimal(cells.Text(colDecimal), cells.Number(colDecimal), lengthNumber) ||
        !CheckLength(lengthText, lengthNumber))
        return false;
    const std::optional<int16_t> length = cells.Whole16(colLength);
    const std::optional<int16_t> decimals = cells.Whole16(colDecimal);
    // Too large for the field: the row's whole-number check marks the cell.
    if (!length || !decimals) return false;

    bool valid = true;
    // Filling either cell makes both required; with both blank there is no range, and the first
    // bound comes from the length and decimals.
    const bool rangeGiven = !Blank(cells.Text(colMax)) || !Blank(cells.Text(colMin));
    if (rangeGiven) {
        if (Blank(cells.Text(colMax))) valid = FailLimit(row, colMax, kMaxTitle, kBlankValue);
        if (Blank(cells.Text(colMin))) valid = FailLimit(row, colMin, kMinTitle, kBlankValue);
    }
    for (size_t k = 0; k < kLimits.size(); ++k) {
        const int flagCol = kLimitFlagColumns[k];
        if (FirstUpper(cells.Text(flagCol)) == 'F' && Blank(cells.Text(flagCol + 1)))
            valid = FailLimit(row, flagCol + 1, kLimits[k].valueTitle, kBlankValue);
    }
    if (!valid) return false;

    LimitShape& shape = ShapeOf(*length, *decimals);
    const double maxPossible = shape.maxPossible;
    const double minPossible = shape.minPossible;
    const std::string& limitPattern = shape.limitPattern;
    const std::string& rangePattern = shape.rangePattern;
    // A numeric cell shows its number in the pattern; any other text stays.
    const auto format = [&](int col, const std::string& pattern) {
        const std::optional<double> number = cells.Number(col);
        cells.Set(col, number ? shape.Show(col, *number, pattern) : std::string(cells.Text(col)));
    };

    // The ceiling for the next value, moved along on the way down. With a maximum of 10 and USL 8
    // and UWL 9 both fixed, 8 passes and 9 is refused because the bound is then 8; an equal value
    // passes.
    double bound = maxPossible;
    if (rangeGiven) {
        if (!cells.Number(colMax)) valid = FailLimit(row, colMax, kMaxTitle, kNotNumeric);
        if (!cells.Number(colMin)) valid = FailLimit(row, colMin, kMinTitle, kNotNumeric);
        format(colMax, rangePattern);
        format(colMin, rangePattern);
        // Read after formatting, so the tests see the number as the cell shows it.
        if (const std::optional<double> max = cells.Number(colMax)) {
            const double value = *max;
            if (value > maxPossible)
                valid = FailLimit(row, colMax, kMaxTitle, "Greater Than Max Possible Value");
            if (minPossible > value)
                valid = FailLimit(row, colMax, kMaxTitle, "Less Than Min Possible Value");
            bound = value;
        }
    }
    for (size_t k = 0; k < kLimits.size(); ++k) {
        const int flagCol = kLimitFlagColumns[k];
        const int valueCol = flagCol + 1;
        const char flag = FirstUpper(cells.Text(flagCol));
        // A C or B limit has no value to compare and leaves the bound where it was.
        if (flag == 'C' || flag == 'B') continue;
        if (flag != 'F') {
            valid = FailLimit(row, flagCol, kLimits[k].badFlagTitle, kLimits[k].badFlag);
            continue;
        }
        format(valueCol, limitPattern);
        const std::optional<double> value = cells.Number(valueCol);
        if (!value) {
            valid = FailLimit(row, valueCol, kLimits[k].valueTitle, kNotNumeric);
            continue;
        }
        if (*value > bound)
            valid = FailLimit(row, valueCol, kLimits[k].outOfRangeTitle, kLimits[k].outOfRange);
        // Taken even when the value was out of range, so the next limit is compared with its
        // nearest fixed neighbour.
        bound = *value;
    }
    if (rangeGiven) {
        const std::optional<double> min = cells.Number(colMin);
        if (min) {
            const double value = *min;
            if (value > maxPossible)
                valid = FailLimit(row, colMin, kMinCheckTitle, "Greater Than MIN Possible Value");
            if (minPossible > value)
                valid = FailLimit(row, colMin, kMinCheckTitle, "Less Than Min Possible Value");
        }
        // The bound is now the last fixed limit with a numeric value or, without one, the bound
        // the limits started from, and the minimum must not lie above it. A minimum that is no
        // number fails here too.
        if (!(min && *min <= bound)) valid = FailLimit(row, colMin, kMinCheckTitle, "MIN is out of Range");
    }
    return valid;
}

// Looks at the characters first, then in one walk at brackets and variable references, and stops
// at the first problem. An empty formula passes.
bool GridValidation::Check_Calculation(const std::string& text, int16_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        if (c != '\0' && std::strchr(kFormulaCharacters, c) != nullptr) continue;
        ShowMessage("Invalid Character Found", std::string("Invalid Character '") + c +
                                                   "' was found at position " + std::to_string(i + 1));
        return false;
    }
    int circle = 0;
    int square = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++circle;
        if (c == ')') --circle;
        if (c == '[') ++square;
        if (c == ']') --square;
        if (c == 'V') {
            // Grows n while the text after V still reads as a number; n - 1 is then its length. In
            // "V12*3" it accepts 1 and 12, stops at 12* with n at 3, and takes 12, which is
            // refused if there are 10 variables. A V with no number after it leaves n at 1 and is
            // skipped.
            size_t n = 1;
            while (i + n < text.size() && IsNumericText(text.substr(i + 1, n))) ++n;
            if (n > 1) {
                const double number = CellValue(text.substr(i + 1, n - 1));
                if (number > count) {
                    ShowMessage("Invalid Variable Reference",
                                "Calculation Field is using the following Invalid Variable Reference:\r\nV" +
                                    vb::CStr(vb::Variant(number)));
                    return false;
                }
            }
        }
        // Tested at every character, because "][" ends with a count of 0 and would pass a test
        // made only after the loop.
        if (square < 0) {
            Show_Validation_Message("Invalid Nesting", "Calculation Field has Invalid Nested Square Braces");
            return false;
        }
        if (circle < 0) {
            Show_Validation_Message("Invalid Nesting", "Calculation Field has Invalid Nested Circle Braces");
            return false;
        }
    }
    if (square > 0) {
        Show_Validation_Message("Missing Bracket", "Calculation Field has a missing Closing Square Bracket");
        return false;
    }
    if (circle > 0) {
        Show_Validation_Message("Missing Bracket", "Calculation Field has a missing Closing Circle Bracket");
        return false;
    }
    return true;
}

}  // namespace jxappl
