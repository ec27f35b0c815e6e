#include "select/ViewColumnKeys.h"

#include <algorithm>
#include <array>

#include "platform/vb/Strings.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

enum class Form {
    Whole,    // a column number: RAWFIELD, PIVOTFIELD, STATISTIC
    Text,     // written trimmed, read unchanged
    Upper,    // read upper-cased
    Number,   // an integer member, read as the number of its text
    Picture,  // MAX and MIN in the field picture, read as NumberOrZero
    Limit,    // the flag, and for "F" the value in the limit picture
};

struct ColumnKey {
    std::string_view key;
    std::string_view member;  // the Field member (the limit's value for a limit key)
    Form form;
};

constexpr std::array kColumnKeys = {
    ColumnKey{"NAME", "Name", Form::Text},
    ColumnKey{"RAWFIELD", "RawField", Form::Whole},
    ColumnKey{"PIVOTFIELD", "PivotField", Form::Whole},
    ColumnKey{"STATISTIC", "Statistic", Form::Whole},
    ColumnKey{"XREF", "XRef", Form::Text},
    ColumnKey{"TYPE", "FieldType", Form::Upper},
    ColumnKey{"LENGTH", "Length", Form::Number},
    ColumnKey{"DECIMALS", "Decimals", Form::Number},
    ColumnKey{"SAMPLE", "Sample", Form::Number},
    ColumnKey{"UCASE", "UpperCase", Form::Upper},
    ColumnKey{"REQUIRED", "Required", Form::Upper},
    ColumnKey{"REPORTTYPE", "ReportType", Form::Upper},
    ColumnKey{"LIMITMETHOD", "LimitMethod", Form::Number},
    ColumnKey{"TARGETMETHOD", "TargetMethod", Form::Number},
    ColumnKey{"MAX", "Maximum", Form::Picture},
    ColumnKey{"USL", "USL", Form::Limit},
    ColumnKey{"UCL", "UCL", Form::Limit},
    ColumnKey{"UWL", "UWL", Form::Limit},
    ColumnKey{"TGT", "TGT", Form::Limit},
    ColumnKey{"LWL", "LWL", Form::Limit},
    ColumnKey{"LCL", "LCL", Form::Limit},
    ColumnKey{"LSL", "LSL", Form::Limit},
    ColumnKey{"MIN", "Minimum", Form::Picture},
    ColumnKey{"RULES", "Rules", Form::Text},
    ColumnKey{"INPUT", "InputFile", Form::Text},
    ColumnKey{"OUTPUT", "OutputFile", Form::Text},
    ColumnKey{"#AVG", "AvgCount", Form::Number},
    ColumnKey{"RANGE", "Range", Form::Number},
    ColumnKey{"POPUP", "Popup", Form::Text},
    ColumnKey{"COMPDATA", "CompData", Form::Number},
    ColumnKey{"KEYID", "KeyID", Form::Number},
    ColumnKey{"LOOKUP", "Lookup", Form::Number},
    ColumnKey{"UNITS", "Units", Form::Text},
    ColumnKey{"CATEGORY", "Category", Form::Text},
    ColumnKey{"HELPFILE", "HelpFile", Form::Text},
    ColumnKey{"CALC", "Calculation", Form::Text},
    ColumnKey{"RELATION", "Relation", Form::Text},
};

const ColumnKey* FindKey(std::string_view key) {
    for (const ColumnKey& k : kColumnKeys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

int16_t& ColumnNumber(ResultFieldType& column, std::string_view member) {
    if (member == "RawField") return column.RawField;
    if (member == "PivotField") return column.PivotField;
    return column.Statistic;
}

// The keys of the numeric types in their order. Each type writes all but the optional ones, and of
// those only the ones it names. Filtering one list keeps the order in one place.
constexpr std::array<std::string_view, 32> kNumericKeys = {
    "NAME",   "RAWFIELD", "PIVOTFIELD", "STATISTIC",   "XREF",         "TYPE",     "LENGTH", "DECIMALS",
    "SAMPLE", "REQUIRED", "REPORTTYPE", "LIMITMETHOD", "TARGETMETHOD", "MAX",      "USL",    "UCL",
    "UWL",    "TGT",      "LWL",        "LCL",         "LSL",          "MIN",      "RULES",  "INPUT",
    "OUTPUT", "#AVG",     "RANGE",      "UNITS",       "CATEGORY",     "HELPFILE", "CALC",   "RELATION"};
constexpr std::array<std::string_view, 4> kOptionalNumericKeys = {"REQUIRED", "#AVG", "RANGE", "CALC"};

template <class Keys>
bool Contains(const Keys& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<std::string_view> Numeric(std::initializer_list<std::string_view> optional) {
    std::vector<std::string_view> keys;
    for (std::string_view key : kNumericKeys) {
        if (!Contains(kOptionalNumericKeys, key) || Contains(optional, key)) keys.push_back(key);
    }
    return keys;
}

}  // namespace

const std::vector<std::string_view>& ColumnKeysOf(std::string_view typeLetter) {
    static const std::vector<std::string_view> text = {
        "NAME",  "RAWFIELD", "PIVOTFIELD", "STATISTIC", "XREF",  "TYPE",     "LENGTH",  "SAMPLE",
        "UCASE", "REQUIRED", "INPUT",      "OUTPUT",    "UNITS", "CATEGORY", "HELPFILE"};
    static const std::vector<std::string_view> popup = {
        "NAME",   "RAWFIELD", "PIVOTFIELD", "STATISTIC", "XREF",     "TYPE",
        "LENGTH", "SAMPLE",   "REQUIRED",   "UCASE",     "INPUT",    "OUTPUT",
        "POPUP",  "COMPDATA", "KEYID",      "UNITS",     "CATEGORY", "HELPFILE"};
    static const std::vector<std::string_view> lookup = {
        "NAME",   "RAWFIELD", "PIVOTFIELD", "STATISTIC", "XREF",   "TYPE",  "LENGTH",   "SAMPLE",  "UCASE",
        "OUTPUT", "POPUP",    "COMPDATA",   "KEYID",     "LOOKUP", "UNITS", "CATEGORY", "HELPFILE"};
    static const std::vector<std::string_view> number = Numeric({"REQUIRED"});
    static const std::vector<std::string_view> average = Numeric({"REQUIRED", "#AVG"});
    static const std::vector<std::string_view> range = Numeric({"RANGE"});
    static const std::vector<std::string_view> calculated = Numeric({"CALC"});
    static const std::vector<std::string_view> none;
    if (typeLetter == "T") return text;
    if (typeLetter == "P") return popup;
    if (typeLetter == "L") return lookup;
    if (typeLetter == "N") return number;
    if (typeLetter == "A") return average;
    if (typeLetter == "R") return range;
    if (typeLetter == "C") return calculated;
    return none;
}

bool IsColumnKey(std::string_view key) {
    return FindKey(key) != nullptr;
}

bool IsLimitKey(std::string_view key) {
    const ColumnKey* k = FindKey(key);
    return k && k->form == Form::Limit;
}

std::string LimitFlagOf(std::string_view key, ResultFieldType& column) {
    return vb::CStr(column.JXfield()->Get(std::string(FindKey(key)->member) + "flag"));
}

std::string EncodeColumnKey(std::string_view key, ResultFieldType& column) {
    const ColumnKey& k = *FindKey(key);
    const jxaccess::Field& field = *column.JXfield();
    switch (k.form) {
        case Form::Whole: return vb::CStr(vb::Variant(ColumnNumber(column, k.member)));
        case Form::Picture:
            return FormatToPicture(FieldPicture(field.Length(), field.Decimals()),
                                   vb::CDbl(field.Get(k.member)));
        case Form::Limit:
            return FormatToPicture(LimitPicture(field.Length(), field.Decimals()),
                                   vb::CDbl(field.Get(k.member)));
        default: return vb::CStr(field.Get(k.member));
    }
}

bool DecodeColumnKey(std::string_view key, std::string_view value, ResultFieldType& column) {
    const ColumnKey* k = FindKey(key);
    if (!k || k->key == "NAME") return false;
    jxaccess::Field& field = *column.JXfield();
    switch (k->form) {
        case Form::Whole: ColumnNumber(column, k->member) = vb::CInt(vb::Variant(NumberOf(value))); break;
        case Form::Text: field.Let(k->member, std::string(value)); break;
        case Form::Upper: field.Let(k->member, vb::UCase(value)); break;
        case Form::Number: field.Let(k->member, NumberOf(value)); break;
        case Form::Picture: field.Let(k->member, NumberOrZero(vb::Trim(value))); break;
        case Form::Limit:
            field.Let(std::string(k->member) + "flag", vb::UCase(vb::Left(value, 1)));
            field.Let(k->member, NumberOrZero(vb::Trim(vb::Mid(value, 2))));
            break;
    }
    return true;
}

}  // namespace jxselect
