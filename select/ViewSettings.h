#pragma once
// The scalar settings of the current view, each declared once: its stored type, its name (the
// property and script name), the view-file section and key, and how the file writes it. The module
// state, the JXselect properties, the script members and the view file reader and writer are all
// built from these lists.
#include <cstdint>
#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

namespace jxselect {

// How a setting converts a value given to its writer and hands the stored value back.
struct IntegerSetting {  // 16 bits, halves to even, 6 when out of range
    using type = int16_t;
    static type From(const vb::Variant& v) { return vb::CInt(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
    using value = int16_t;
    static value Get(type v) { return v; }
    static type Put(value v) { return v; }
};
struct LongSetting {  // 32 bits
    using type = int32_t;
    static type From(const vb::Variant& v) { return vb::CLng(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
    using value = int32_t;
    static value Get(type v) { return v; }
    static type Put(value v) { return v; }
};
struct DoubleSetting {
    using type = double;
    static type From(const vb::Variant& v) { return vb::CDbl(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
    using value = double;
    static value Get(type v) { return v; }
    static type Put(value v) { return v; }
};
struct DateSetting {
    using type = double;
    static type From(const vb::Variant& v) { return vb::CDate(v); }
    static vb::Variant To(type v) { return vb::Variant::FromDate(v); }
    using value = double;
    static value Get(type v) { return v; }
    static type Put(value v) { return v; }
};
struct TextSetting {
    using type = std::string;
    static type From(const vb::Variant& v) { return vb::CStr(v); }
    static vb::Variant To(const type& v) { return vb::Variant(v); }
    using value = std::string;
    static const value& Get(const type& v) { return v; }
    static type Put(value v) { return v; }
};
struct BooleanSetting {
    using type = bool;
    static type From(const vb::Variant& v) { return vb::CBool(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
    using value = bool;
    static value Get(type v) { return v; }
    static type Put(value v) { return v; }
};
// A check-box state kept as 0 or 1 (the view file may hold any whole number); read as Boolean.
struct CheckSetting {
    using type = int16_t;
    static type From(const vb::Variant& v) { return vb::CBool(v) ? 1 : 0; }
    static vb::Variant To(type v) { return vb::Variant(v != 0); }
    using value = bool;
    static value Get(type v) { return v != 0; }
    static type Put(value v) { return static_cast<type>(v ? 1 : 0); }
};

// View-file encodings of a value.
enum class FileForm {
    Whole,       // integer
    DateTime,    // "yyyy-mm-dd hh:mm:ss"
    Time,        // "hh:mm:ss" of the time of day
    Decimal,     // "." decimal point, no zero before it
    Lines,       // CR LF stored as "|"
    SignedTime,  // "+" or "-" from PlusMinus, then the time
};

// clang-format off
// Settings kept in view files: kind, name, section, key, form. Within a section, in writing order.
#define JX_VIEW_FILE_SETTINGS(X) \
    X(LongSetting,    FilterRangeType, "[SELECTION]", "FILTERTYPE",    Whole) \
    X(LongSetting,    FromType,        "[SELECTION]", "FROMTYPE",      Whole) \
    X(DateSetting,    FromDateTime,    "[SELECTION]", "FROMDATETIME",  DateTime) \
    X(LongSetting,    ForwardAmount,   "[SELECTION]", "FWDAMOUNT",     Whole) \
    X(LongSetting,    ForwardUnits,    "[SELECTION]", "FWDUNITS",      Whole) \
    X(LongSetting,    ToType,          "[SELECTION]", "TOTYPE",        Whole) \
    X(DateSetting,    ToDateTime,      "[SELECTION]", "TODATETIME",    DateTime) \
    X(LongSetting,    BackwardAmount,  "[SELECTION]", "BWDAMOUNT",     Whole) \
    X(LongSetting,    BackwardUnits,   "[SELECTION]", "BWDUNITS",      Whole) \
    X(IntegerSetting, SumBy,           "[OPTIONS]",   "SUMMARIZEDBY",  Whole) \
    X(DoubleSetting,  Interval,        "[OPTIONS]",   "INTERVAL",      Time) \
    X(IntegerSetting, NullIntervals,   "[OPTIONS]",   "NULLINTERVALS", Whole) \
    X(IntegerSetting, NullPivots,      "[OPTIONS]",   "NULLPIVOTS",    Whole) \
    X(DoubleSetting,  ShiftDuration,   "[OPTIONS]",   "SHIFTDURATION", Decimal) \
    X(DoubleSetting,  ShiftStart,      "[OPTIONS]",   "SHIFTSTART",    SignedTime) \
    X(IntegerSetting, WeekDays,        "[OPTIONS]",   "WEEKSTART",     Whole) \
    X(IntegerSetting, YearBegins,      "[OPTIONS]",   "YEARSTART",     Whole) \
    X(LongSetting,    ReturnScreen,    "[OPTIONS]",   "RETURNSCREEN",  Whole) \
    X(IntegerSetting, ExcludeEmpty,    "[OPTIONS]",   "EXCLUDEEMPTY",  Whole) \
    X(LongSetting,    ReportType,      "[REPORT]",    "TYPE",          Whole) \
    X(TextSetting,    ReportHeader,    "[REPORT]",    "HEADER",        Lines) \
    X(TextSetting,    ReportFooter,    "[REPORT]",    "FOOTER",        Lines) \
    X(CheckSetting,   ReportNumericOnly,       "[REPORT]", "NUMERICONLY",   Whole) \
    X(CheckSetting,   ReportIncludeDetails,    "[REPORT]", "INCLUDEDETAIL", Whole) \
    X(CheckSetting,   ReportIncludeColumns,    "[REPORT]", "INCLUDECOLS",   Whole) \
    X(CheckSetting,   ReportIncludeStatistics, "[REPORT]", "INCLUDESTATS",  Whole) \
    X(CheckSetting,   ReportIncludeFilter,     "[REPORT]", "INCLUDEFILTER", Whole)

// Settings outside view files (PlusMinus travels inside SHIFTSTART): kind, name.
#define JX_VIEW_PLAIN_SETTINGS(X) \
    X(IntegerSetting, PlusMinus) \
    X(TextSetting,    Filename) \
    X(BooleanSetting, Cancel) \
    X(BooleanSetting, ReadOnly) \
    X(TextSetting,    CurrentViewName) \
    X(DateSetting,    LastJXTdateTime) \
    X(DateSetting,    LastJXDdateTime) \
    X(TextSetting,    UserIdentification) \
    X(TextSetting,    RunCaption) \
    X(TextSetting,    RunTooltip)
// clang-format on

// jxScreenTypes: the viewer screen shown after a view has run.
enum jxScreenTypes : int32_t {
    scrDefault = -1,
    scrLogSheet = 0,
    scrPrioritize = 1,
    scrControl = 2,
    scrRelate = 3,
    scrCompare = 4,
    scrReport = 5,
    scrAdd = 6,
    scrSummary = 7,
    scrTrieto = 8,
};

// jxSelectTabs: the wizard tab on which Show opens the view wizard.
enum jxSelectTabs : int32_t {
    SelectTabViews = 0,
    SelectTabVariables = 1,
    SelectTabFilter = 2,
    SelectTabOptions = 3,
    SelectTabReport = 4,
    SelectTabSave = 5,
};

// LogicAndOr of the filter rows.
enum LogicAndOr : int16_t {
    Logic_NONE = 0,
    Logic_AND = 1,
    Logic_OR = 2,
};

}  // namespace jxselect
