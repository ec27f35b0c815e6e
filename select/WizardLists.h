#pragma once
// The texts of the view wizard's lists; a text's position is the code the view stores.
#include <array>
#include <cstdint>
#include <string_view>

namespace jxselect {

inline constexpr std::array<std::string_view, 16> kFromChoices = {
    "Beg of Previous Year",    "Beg of Previous Quarter", "Beg of Previous Month", "Beg of Previous Week",
    "Beg of Previous Day",     "Beg of Previous Shift",   "Beg of Previous Hour",  "Beg of Current  Year",
    "Beg of Current  Quarter", "Beg of Current  Month",   "Beg of Current  Week",  "Beg of Current  Day",
    "Beg of Current  Shift",   "Beg of Current  Hour",    "First Record",          "Specific Date/Time -->"};
inline constexpr std::array<std::string_view, 16> kToChoices = {
    "End of Previous Year",    "End of Previous Quarter", "End of Previous Month", "End of Previous Week",
    "End of Previous Day",     "End of Previous Shift",   "End of Previous Hour",  "End of Current  Year",
    "End of Current  Quarter", "End of Current  Month",   "End of Current  Week",  "End of Current  Day",
    "End of Current  Shift",   "End of Current  Hour",    "Last Record",           "Specific Date/Time -->"};
inline constexpr int kRecordChoice = 14;
inline constexpr int kSpecificChoice = 15;

inline constexpr std::array<std::string_view, 10> kRangeUnits = {
    "Year(s)",  "Quarter(s)", "Month(s)",  "Week(s)",   "Day(s)",
    "Shift(s)", "Hour(s)",    "Minute(s)", "Second(s)", "Record(s)"};
inline constexpr int kRecordUnits = 9;

inline constexpr std::array<std::string_view, 2> kReportTypes = {"Variables Down Side",
                                                                 "Variables Across Top"};

struct ScreenEntry {
    std::string_view text;
    int32_t code;  // jxScreenTypes
};
inline constexpr std::array<ScreenEntry, 10> kReturnScreens = {{{"Default", -1},
                                                                {"Log Sheet", 0},
                                                                {"Summary", 7},
                                                                {"Control", 2},
                                                                {"Relate", 3},
                                                                {"Compare", 4},
                                                                {"Prioritize", 1},
                                                                {"Trieto", 8},
                                                                {"Report", 5},
                                                                {"Add", 6}}};

// The eleven fixed summary choices; the variables follow from index 11.
inline constexpr std::array<std::string_view, 11> kSumByChoices = {"None",
                                                                   "Year",
                                                                   "Quarter",
                                                                   "Month",
                                                                   "Week",
                                                                   "Day",
                                                                   "Shift",
                                                                   "Hour",
                                                                   "Minute",
                                                                   "Second",
                                                                   "Specific Interval -->"};
inline constexpr int kSpecificInterval = 10;

inline constexpr std::array<std::string_view, 7> kConditions = {"=", "<>", ">", "<", ">=", "<=", "LIKE"};

// The report token menu: item name, caption, and the token a pick inserts after "<caption>: ".
struct TokenEntry {
    std::string_view name;
    std::string_view caption;
    std::string_view token;
};
inline constexpr std::array<TokenEntry, 27> kReportTokens = {{
    {"mnuAppName", "Application Name", "%App_Name%"},
    {"mnuAppTitle", "Application Title", "%App_Title%"},
    {"mnuViewName", "View Name", "%View_Name%"},
    {"mnuBegDate", "Beginning Date", "%BegDate%"},
    {"mnuBegTime", "Beginning Time", "%BegTime%"},
    {"mnuEndDate", "Ending Date", "%EndDate%"},
    {"mnuEndTime", "Ending Time", "%EndTime%"},
    {"mnuSysDate", "System Date", "%SysDate%"},
    {"mnuSysTime", "System Time", "%SysTime%"},
    {"mnuTotalObserPCTOSL", "Total Observed % OSL", "%Total_Obser_PCT_OSL%"},
    {"mnuTotalObserPPMOSL", "Total Observed PPM OSL", "%Total_Obser_PPM_OSL%"},
    {"mnuTotalObserNOSL", "Total Observed N OSL", "%Total_Obser_N_OSL%"},
    {"mnuTotalCalcPCTOSL", "Total Calculated % OSL", "%Total_Calc_PCT_OSL%"},
    {"mnuTotalCalcPPMOSL", "Total Calculated PPM OSL", "%Total_Calc_PPM_OSL%"},
    {"mnuTotalCalcNOSL", "Total Calculated N OSL", "%Total_Calc_N_OSL%"},
    {"mnuTotalPCTinCr", "Total Percent In Cr", "%Total_PCT_In_Cr%"},
    {"mnuTotalPCTinTz", "Total Percent In Tz", "%Total_PCT_In_Tz%"},
    {"mnuTotalPCTinCpk", "Total Percent In Cpk", "%Total_PCT_In_Cpk%"},
    {"mnuTotalPCTinCrTz", "Total Percent In CrTz", "%Total_PCT_In_CrTz%"},
    {"mnuTotalPCTinCrTzCpk", "Total Percent In CrTzCpk", "%Total_PCT_In_CrTzCpk%"},
    {"mnuTotalPCTin6Sigma", "Total Percent In 6-Sigma", "%Total_PCT_In_6_Sigma%"},
    {"mnuTotalRecords", "Total Records", "%Total_Records%"},
    {"mnuTotalN", "Total N", "%Total_N%"},
    {"mnuTotalCount", "Total Count", "%Total_Count%"},
    {"mnuTotalSum", "Total Sum", "%Total_Sum%"},
    {"mnuTotalAverage", "Total Average", "%Total_Average%"},
    {"mnuTotalDefects", "Total Defects", "%Total_Defects%"},
}};

// The first item of the filter value drop-down.
inline constexpr std::string_view kNullValue = "NULL";

// The wizard's messages and titles.
namespace wizard_text {
inline constexpr std::string_view RunView = "Run View";
inline constexpr std::string_view EditView = "Edit View";
inline constexpr std::string_view ValueRequired = "A Value is required.";
inline constexpr std::string_view TooManyOpen = "Too many Open brackets found.";
inline constexpr std::string_view TooManyClose = "Too many Close brackets found.";
inline constexpr std::string_view ShiftNotNumeric = "Shift Duration must be numeric";
inline constexpr std::string_view AmountBelowOne = "Amount cannot be less than 1.";
inline constexpr std::string_view ForwardRecords = "Can only go Forward Records based on First Record";
inline constexpr std::string_view BackwardRecords = "Can only go Backward Records based on Last Record";
inline constexpr std::string_view ToBeforeFrom = "To Date is Less Than From Date";
inline constexpr std::string_view NoInterval = "No Interval Specified";
inline constexpr std::string_view AmountNotNumeric = "Amount must be numeric";
inline constexpr std::string_view AmountNotPositive = "Amount must be greater than zero";
inline constexpr std::string_view NameNotUnique =
    "Change Variable Name:\r\n\r\n\r\n\r\n ERROR - Variable names must be unique.";
inline constexpr std::string_view CaptionPrefix = "Views for: ";
}  // namespace wizard_text

}  // namespace jxselect
