/*
 * Runs the filter, the sort and the summary walk of a RecordSelection in memory over the records
 * of a JXaccess. SetFilter stores rows, which Filtered turns into tokens and evaluates for the
 * current record; SortFile uses that result to cut down the sorted list and to set the walk back
 * to its start. A caller then alternates SummarizedEOF and GetNextSummarized, reading the bounds
 * and Statistic after each step. The statistics live in one table that Compute refills, so they
 * describe the latest range. Sorting, stepping and computing move the current record of the
 * access.
 */
#pragma once
// A stand-in for the data-file engine's filter, statistics and summary intervals, simple enough
// to check by eye: conditions compare numbers or texts, AND binds before OR, brackets group;
// intervals are runs of selected records with the same key; statistics are N, FirstValue,
// LastValue, Sum, Mean, Minimum and Maximum.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "select/RecordSelection.h"

namespace jxselect::testing {

class FakeSelection : public RecordSelection {
public:
    // The interval key of the current record.
    std::function<std::string(jxaccess::JXaccess&)> intervalKey;
    std::vector<FilterRow> rows;
    SummarySettings summary;
    bool summarised = false;

    void SetFilter(jxaccess::JXaccess&, const std::vector<FilterRow>& r) override { rows = r; }
    bool Filtered(jxaccess::JXaccess& access) override {
        tokens_.clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            // The first row has no condition before it to join, so its AndOr is not read. In later
            // rows 2 means OR and other values mean AND.
            if (i > 0) tokens_.push_back(rows[i].AndOr == 2 ? "OR" : "AND");
            for (char c : rows[i].ParBeg) tokens_.push_back(std::string(1, c));
            tokens_.push_back(Passes(access, rows[i]) ? "T" : "F");
            for (char c : rows[i].ParEnd) tokens_.push_back(std::string(1, c));
        }
        at_ = 0;
        // Without rows each record passes, and Factor is not asked to read an empty token list.
        return tokens_.empty() || Or();
    }
    void SortFile(jxaccess::JXaccess& access) override {
        access.SortFile();
        // The kept numbers go to a list of their own, because the loop is still walking the sorted
        // one.
        std::vector<int32_t> kept;
        for (int32_t recNo : access.Sorted()->Numbers()) {
            access.GetRecord(vb::Variant(recNo));
            if (Filtered(access)) kept.push_back(recNo);
        }
        access.Sorted()->Assign(kept);
        next_ = 1;
        if (access.CalcStatistics()) Compute(access, 1, static_cast<int32_t>(kept.size()), 0, "");
    }
    void SetSummary(jxaccess::JXaccess&, const SummarySettings& s) override {
        summary = s;
        summarised = true;
    }
    bool SummarizedEOF(jxaccess::JXaccess& access) override { return next_ > access.Sorted()->Count(); }
    // Must not be called once SummarizedEOF is true, as the first position is read unchecked, and
    // intervalKey must be set. With the keys A, A, B the first call gives 1 to 2 and the second 3
    // to 3; next_ is then 4, past the count of 3.
    void GetNextSummarized(jxaccess::JXaccess& access) override {
        const auto& numbers = access.Sorted()->Numbers();
        beg_ = next_;
        access.GetRecord(vb::Variant(numbers[static_cast<size_t>(beg_ - 1)]));
        const std::string key = intervalKey(access);
        end_ = beg_;
        while (end_ < static_cast<int32_t>(numbers.size())) {
            // end_ counts from 1, so used as an index it already points at the record after the
            // interval.
            access.GetRecord(vb::Variant(numbers[static_cast<size_t>(end_)]));
            if (intervalKey(access) != key) break;
            ++end_;
        }
        next_ = end_ + 1;
        Compute(access, beg_, end_, 0, "");
    }
    int32_t SummarizedBegPtr(jxaccess::JXaccess&) override { return beg_; }
    int32_t SummarizedEndPtr(jxaccess::JXaccess&) override { return end_; }
    vb::Variant Statistic(jxaccess::JXaccess&, int16_t field, std::string_view reader) override {
        const auto it = stats_[field].find(std::string(reader));
        return it == stats_[field].end() ? vb::Variant::Null() : it->second;
    }
    void CalculatePivotStatistics(jxaccess::JXaccess& access, int32_t beg, int32_t end, int16_t rawField,
                                  int16_t pivotField, const std::string& pivotValue, double&) override {
        // Compute clears the whole table, so the interval's statistics are put aside and put back,
        // with just those of rawField replaced by the pivot's.
        const auto all = stats_;
        Compute(access, beg, end, pivotField, pivotValue);
        const auto raw = stats_[rawField];
        stats_ = all;
        stats_[rawField] = raw;
    }

private:
    static std::string TextOf(const vb::Variant& v) { return v.IsNull() ? "" : vb::Trim(vb::CStr(v)); }

    static bool Passes(jxaccess::JXaccess& access, const FilterRow& row) {
        const std::string value =
            row.FieldNo == 0 ? StampText(access) : TextOf(access.Value(vb::Variant(row.FieldNo)));
        // The text NULL asks for a missing or empty value with "=", and for a present one with
        // other operators.
        if (row.Value == "NULL") return row.Condition == "=" ? value.empty() : !value.empty();
        int c = 0;
        // Numbers are compared as numbers when both sides are numeric: 9.5 is below 10, though as
        // text it would sort after it. Otherwise the texts are compared without regard to case.
        if (vb::IsNumeric(vb::Variant(value)) && vb::IsNumeric(vb::Variant(row.Value))) {
            const double a = vb::CDbl(vb::Variant(value)), b = vb::CDbl(vb::Variant(row.Value));
            c = a < b ? -1 : a > b ? 1 : 0;
        } else {
            c = vb::StrComp(vb::UCase(value), vb::UCase(row.Value));
        }
        const std::string& op = row.Condition;
        return op == "="    ? c == 0
               : op == "<>" ? c != 0
               : op == ">"  ? c > 0
               : op == ">=" ? c >= 0
               : op == "<"  ? c < 0
                            : c <= 0;
    }
    bool Or() {
        bool v = And();
        while (at_ < tokens_.size() && tokens_[at_] == "OR") {
            ++at_;
            // And() stands first so that it runs even when v is already true. Were it skipped, its
            // tokens would stay unread and at_ would stop in the middle of the expression. And()
            // calls Factor() first for the same reason.
            v = And() || v;
        }
        return v;
    }
    bool And() {
        bool v = Factor();
        while (at_ < tokens_.size() && tokens_[at_] == "AND") {
            ++at_;
            v = Factor() && v;
        }
        return v;
    }
    // Reads one condition or one bracketed group and leaves at_ just behind it. There is no bounds
    // check, so the brackets of the rows must balance.
    bool Factor() {
        if (tokens_[at_] == "(") {
            ++at_;
            const bool v = Or();
            ++at_;  // ")"
            return v;
        }
        return tokens_[at_++] == "T";
    }
    void Compute(jxaccess::JXaccess& access, int32_t beg, int32_t end, int16_t pivotField,
                 const std::string& pivotValue) {
        stats_.clear();
        const auto& numbers = access.Sorted()->Numbers();
        for (int16_t f = 1; f <= access.Fields()->Count(); ++f) {
            auto& s = stats_[f];
            int32_t n = 0;
            double sum = 0;
            // Positions count from 1 and include end. An empty range, such as 1 to 0 after a
            // filter that keeps nothing, gives N and Sum of 0 and no other statistic.
            for (int32_t p = beg; p <= end; ++p) {
                access.GetRecord(vb::Variant(numbers[static_cast<size_t>(p - 1)]));
                if (pivotField > 0 &&
                    vb::UCase(TextOf(access.Value(vb::Variant(pivotField)))) != vb::UCase(pivotValue))
                    continue;
                const vb::Variant v = access.Value(vb::Variant(f));
                if (v.IsNull() || TextOf(v).empty()) continue;
                if (n == 0) s["FirstValue"] = v;
                s["LastValue"] = v;
                ++n;
                // Texts count in N, FirstValue and LastValue but add nothing to Sum and set no
                // Minimum or Maximum. The values 9.5, Null and 10 give N 2, Sum 19.5 and Mean
                // 9.75.
                if (!v.IsString()) {
                    const double d = vb::CDbl(v);
                    sum += d;
                    if (!s.count("Minimum") || d < vb::CDbl(s["Minimum"])) s["Minimum"] = d;
                    if (!s.count("Maximum") || d > vb::CDbl(s["Maximum"])) s["Maximum"] = d;
                }
            }
            s["N"] = n;
            s["Sum"] = sum;
            if (n > 0) s["Mean"] = sum / n;
        }
    }

    std::vector<std::string> tokens_;
    size_t at_ = 0;
    int32_t next_ = 1, beg_ = 0, end_ = 0;
    std::map<int16_t, std::map<std::string, vb::Variant>> stats_;
};

}  // namespace jxselect::testing
