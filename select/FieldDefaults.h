#pragma once
// Definitions of result columns: the defaults of a column's field, the size a statistic needs, and
// the statistic names whose positions are the columns' statistic codes.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Field.h"

namespace jxselect {

// Without a summary period, and with one.
inline constexpr std::array<std::string_view, 6> kPlainStatistics = {"Value",   "Count",  "TBEsecs",
                                                                     "TBEmins", "TBEhrs", "TBEdays"};
inline constexpr std::array<std::string_view, 26> kSummaryStatistics = {
    "FirstValue", "LastValue",  "Count",      "Tdev",      "Sum",       "SD",      "Maximum",
    "CalcUSL",    "CalcUCL",    "Average",    "CalcLCL",   "CalcLSL",   "Minimum", "OOOLpct",
    "OOOLppm",    "COOLpct",    "COOLppm",    "CR",        "TZ",        "CPK",     "CV",
    "Range",      "AvgTBEsecs", "AvgTBEmins", "AvgTBEhrs", "AvgTBEdays"};

// The statistic name of a code in the list that fits the summary choice; empty when out of range.
std::string_view StatisticName(int sumBy, int statistic);

// Every setting except Name, FieldType, Length, Decimals, Calculation, Units and Category; Rules
// gets one letter per rule of the open application, Minimum and Maximum the range of the size.
void SetFieldDefaults(jxaccess::Field& field);

// The length and decimals of a column showing that statistic.
void SetSummaryFieldSize(int sumBy, int statistic, int16_t& length, int16_t& decimals);

// Copies every member of `from` to `to` except those named.
void CopyFieldExcept(const jxaccess::Field& from, jxaccess::Field& to,
                     std::initializer_list<std::string_view> except);

}  // namespace jxselect
