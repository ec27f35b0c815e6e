/*
 * Counts the records of a repository's selected range by the value of one field, and lays the
 * result out as rows of text with bar percentages. ReadBreakdown clears the list, measures the
 * range's elapsed time, has a KeyedCounter add the records and sorts by frequency; BreakdownRows
 * reads that list together with the times it answered. In the list the first amount is the record
 * count, the second and third the sums of the units and weight fields. Bars need the extremes that
 * Sort finds, so rows are built after a sort. CanBreakDown checks the field indexes beforehand.
 */
#include "charts/trieto/TrietoBreakdown.h"

#include <cmath>
#include <variant>

#include "charts/chart_module/Scale.h"
#include "charts/trieto/TextPositions.h"
#include "charts/trieto/TrietoText.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

namespace jxcharts {

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kMinutesPerDowntimeUnit = 60;  // the downtime field holds hours
constexpr const char* kFullShareTail = "   (100.0%) ";

vb::Variant CellValue(jxrep::JxRepository& repository, int32_t row, int32_t column) {
    jxrep::DataValueType cell;
    repository.GetValue(row, column, cell);
    return cell.Value;
}

std::optional<double> DayNumber(const vb::Variant& value) {
    if (value.Type() == vb::VarType::Date) return vb::CDbl(value);
    // Empty is ruled out by name because VB's IsNumeric accepts it, and it would then read as day
    // 0; a Date is taken above because IsNumeric refuses it.
    if (value.IsEmpty() || value.IsNull() || !vb::IsNumeric(value)) return std::nullopt;
    return vb::CDbl(value);
}

// The record's date and time: column 1's day number when the engine stored one, else the
// texts of columns 1 and 2 read as a date-time.
std::optional<double> RecordTime(jxrep::JxRepository& repository, int32_t row) {
    if (auto day = DayNumber(CellValue(repository, row, 1))) return day;
    const vb::Variant text(repository.GetFormattedData(row, 1) + " " + repository.GetFormattedData(row, 2));
    // CDate raises a type mismatch on a text that is no date, so IsDate is asked first.
    if (!vb::IsDate(text)) return std::nullopt;
    return vb::CDate(text);
}

// Day numbers carry the time of day as a binary fraction: the difference is rounded to a
// millionth of a minute so that whole minutes stay whole when they are cut to minutes.
double MinutesBetween(double start, double end) {
    // A difference that computes as 6.99999999 comes back as 7; FormatMinutes, which cuts to whole
    // minutes, would otherwise show 6m.
    return std::round((end - start) * kMinutesPerDay * 1e6) / 1e6;
}

// The span runs between the two end records, whatever times lie between them, and is negative when
// the last is the earlier one. When one end has no readable time it is 0.
double ElapsedMinutes(jxrep::JxRepository& repository, int32_t first, int32_t last) {
    const auto firstDay = DayNumber(CellValue(repository, first, 1));
    const auto lastDay = DayNumber(CellValue(repository, last, 1));
    if (firstDay && lastDay) return MinutesBetween(*firstDay, *lastDay);
    const auto start = RecordTime(repository, first);
    const auto end = RecordTime(repository, last);
    return start && end ? MinutesBetween(*start, *end) : 0;
}

std::string Share(ParetoAmount part, ParetoAmount total) {
    return FormatPercent(AmountNumber(part), AmountNumber(total), kShareFormat);
}

// " amount   (share%) " or " amount ", with a bar of the column's largest amount.
BreakdownCell AmountCell(ParetoAmount amount, ParetoAmount total, ParetoAmount maximum,
                         const std::string& text, bool showPercents) {
    // With 50 of a total of 200 and a largest amount of 80, the text is " 50   (25.0%) " and the
    // bar 62.5. A zero total drops the share, and a zero maximum leaves the cell without a bar, as
    // GetBarPercent divides by it.
    BreakdownCell cell;
    if (showPercents && total != 0)
        cell.Text = " " + text + "   (" + Share(amount, total) + "%) ";
    else
        cell.Text = " " + text + " ";
    if (maximum != 0) cell.BarPercent = GetBarPercent(AmountNumber(amount), AmountNumber(maximum));
    return cell;
}

// Count records enclose count - 1 intervals: 600 minutes over 5 records give 150, shown as 2h30m.
// Up to 2 records the time stays undivided, which also keeps 1 record from dividing by zero.
std::string MeanTime(double minutes, ParetoAmount count) {
    const double n = AmountNumber(count);
    return " " + FormatMinutes(n > 2 ? minutes / (n - 1) : minutes);
}

}  // namespace

bool CanBreakDown(jxrep::JxRepository* Repository, const TrietoFields& fields) {
    if (!Repository || fields.DataFieldIndex == 0) return false;
    const int32_t count = Repository->Fields()->Count();
    for (int32_t index : {fields.DataFieldIndex, fields.AttrUnits, fields.AttrWeight, fields.AttrDowntime})
        if (index > count) return false;
    return true;
}

namespace {

std::string KeyOf(jxrep::JxRepository& repository, int32_t row, int32_t fieldIndex,
                  const jxrep::jxDataField& field) {
    // The stored value is used, not its formatted text, so times that the display format shows
    // alike can still be separate entries; BreakdownRows applies the format.
    if (field.FieldType() == jxrep::jxDateTime) return vb::CStr(CellValue(repository, row, fieldIndex));
    const std::string text = repository.GetFormattedData(row, fieldIndex);
    if (!IsNumericField(field.FieldType())) return text;
    // With a Length of 5, "42" becomes "   42" and stands before "  100" in character order, where
    // the bare texts would sort the other way round.
    return vb::Right(vb::Space(field.Length()) + text, field.Length());
}

// The record's key as KeyOf forms it, read once per distinct stored text: such a field's key
// depends on the stored value alone, so each text is formatted once and the list entry it
// went to is remembered. Other stored values take KeyOf, and the list's own matching still
// joins different texts with one key (two cases of a word, say).
class KeyedCounter {
public:
    KeyedCounter(jxrep::JxRepository& repository, int32_t fieldIndex, Pareto& list)
        : repository_(repository),
          fieldIndex_(fieldIndex),
          fieldPtr_(repository.Fields()->Item(vb::Variant(fieldIndex))),
          field_(*fieldPtr_),
          list_(list) {}

    void Count(int32_t first, int32_t last, const TrietoFields& fields, TrietoTimes& times) {
        // The records' formatted texts would refuse a row outside the records: so do the ends.
        if (first <= last && field_.FieldType() != jxrep::jxDateTime) {
            repository_.GetFormattedData(first, fieldIndex_);
            repository_.GetFormattedData(last, fieldIndex_);
        }
        // One per record makes the first sum a count; the zero takes the place of a units or
        // weight field that is not chosen and leaves its sum unchanged.
        const vb::Variant one(1);
        const vb::Variant none(0);
        for (int32_t r = first; r <= last; ++r) {
            const vb::Variant units =
                fields.AttrUnits > 0 ? CellValue(repository_, r, fields.AttrUnits) : none;
            const vb::Variant weight =
                fields.AttrWeight > 0 ? CellValue(repository_, r, fields.AttrWeight) : none;
            if (fields.AttrDowntime > 0) {
                const vb::Variant down = CellValue(repository_, r, fields.AttrDowntime);
                if (!down.IsEmpty() && !down.IsNull() && vb::IsNumeric(down))
                    times.DowntimeMinutes += vb::CDbl(down) * kMinutesPerDowntimeUnit;
            }
            Add(r, one, units, weight);
        }
    }

private:
    void Add(int32_t row, const vb::Variant& one, const vb::Variant& units, const vb::Variant& weight) {
        if (field_.FieldType() != jxrep::jxDateTime) {
            repository_.GetValue(row, fieldIndex_, cell_);
            if (const auto* text = std::get_if<std::string>(&cell_.Value.storage())) {
                // Remembered positions stay right while counting because new entries go at the end
                // and ReadBreakdown sorts after the last record. 0 can mean unknown because entry
                // 0 holds the totals.
                if (const int32_t known = positions_.Find(*text)) {
                    list_.AddTo(known, one, units, weight);
                    return;
                }
                // Add may answer an entry that another stored text with the same key has made;
                // remembering it sends both texts to one entry.
                positions_.Insert(
                    *text, list_.Add(KeyOf(repository_, row, fieldIndex_, field_), one, units, weight));
                return;
            }
        }
        list_.Add(KeyOf(repository_, row, fieldIndex_, field_), one, units, weight);
    }

    jxrep::JxRepository& repository_;
    int32_t fieldIndex_;
    // Declared before field_, which refers to the object it points to: members are initialised in
    // the order of declaration.
    jxrep::jxDataFieldPtr fieldPtr_;
    const jxrep::jxDataField& field_;
    Pareto& list_;
    // Reused from record to record; the text pointer in Add points into it and lasts until the
    // next GetValue.
    jxrep::DataValueType cell_;
    TextPositions positions_;
};

}  // namespace

std::string BreakdownKey(jxrep::JxRepository& Repository, int32_t row, int32_t fieldIndex) {
    return KeyOf(Repository, row, fieldIndex, *Repository.Fields()->Item(vb::Variant(fieldIndex)));
}

TrietoTimes ReadBreakdown(jxrep::JxRepository& Repository, const TrietoFields& fields, Pareto& list) {
    list.Clear();
    TrietoTimes times;
    if (Repository.RecordCount() > 0) {
        const auto range = Repository.TibSelections()->Item(vb::Variant(2));
        const int32_t first = range->StartIndex();
        const int32_t last = range->EndIndex();
        times.ElapsedMinutes = ElapsedMinutes(Repository, first, last);
        KeyedCounter(Repository, fields.DataFieldIndex, list).Count(first, last, fields, times);
    }
    list.Sort(ParetoByAmount1, 0);
    return times;
}

std::vector<BreakdownRow> BreakdownRows(jxrep::JxRepository& Repository, const TrietoFields& fields,
                                        const Pareto& list, const TrietoTimes& times) {
    const auto field = Repository.Fields()->Item(vb::Variant(fields.DataFieldIndex));
    const bool units = fields.AttrUnits > 0;
    const bool weight = fields.AttrWeight > 0;
    std::string unitsFormat, weightFormat;
    // Sized once, so the references into it below stay valid: entry i of the list goes to row i +
    // 1, and columns with no field keep empty cells.
    std::vector<BreakdownRow> rows(static_cast<size_t>(list.Count()) + 2);

    BreakdownRow& header = rows[0];
    header[0].Text = DisplayName(field->FieldName());
    header[1].Text = kFrequencyCaption;
    if (units) {
        const auto f = Repository.Fields()->Item(vb::Variant(fields.AttrUnits));
        header[2].Text = DisplayName(f->FieldName());
        unitsFormat = f->FormatString();
    }
    if (weight) {
        const auto f = Repository.Fields()->Item(vb::Variant(fields.AttrWeight));
        header[3].Text = DisplayName(f->FieldName());
        weightFormat = f->FormatString();
    }
    header[4].Text = fields.AttrDowntime < 1 ? kMeanCycleCaption : kMeanRepairCaption;

    const ParetoItem totals = list.Item(0);
    const std::string tail = fields.ShowPercents ? kFullShareTail : " ";
    BreakdownRow& sums = rows[1];
    sums[0].Text = kCombinedTotals;
    sums[1].Text = " " + PlainAmount(totals.Amount1()) + tail;
    if (units) sums[2].Text = " " + FormattedAmount(totals.Amount2(), unitsFormat) + tail;
    if (weight) sums[3].Text = " " + FormattedAmount(totals.Amount3(), weightFormat) + tail;
    sums[4].Text = MeanTime(times.ElapsedMinutes, totals.Amount1());

    const bool formatted = field->FieldType() == jxrep::jxDateTime || IsNumericField(field->FieldType());
    for (int32_t i = 1; i <= list.Count(); ++i) {
        const ParetoItem entry = list.Item(i);
        BreakdownRow& row = rows[static_cast<size_t>(i) + 1];
        // Trimmed because an empty numeric text, padded to the field's Length, is a key of blanks.
        if (vb::Trim(entry.Value()).empty())
            row[0].Text = kBlankValue;
        else
            row[0].Text =
                formatted ? vb::Format(vb::Variant(entry.Value()), field->FormatString()) : entry.Value();
        // After the sort by count, equal counts come in runs that share their count and time texts.
        const BreakdownRow& above = rows[static_cast<size_t>(i)];
        // The first entry is left out because the row above it holds the totals. The test compares
        // neighbours, so it is right under another sort order too, where it may merely find fewer
        // runs.
        const bool sameCount = i > 1 && entry.Amount1() == list.Item(i - 1).Amount1();
        row[1] = sameCount ? above[1]
                           : AmountCell(entry.Amount1(), totals.Amount1(), list.Max1(),
                                        PlainAmount(entry.Amount1()), fields.ShowPercents);
        if (units)
            row[2] = AmountCell(entry.Amount2(), totals.Amount2(), list.Max2(),
                                FormattedAmount(entry.Amount2(), unitsFormat), fields.ShowPercents);
        if (weight)
            row[3] = AmountCell(entry.Amount3(), totals.Amount3(), list.Max3(),
                                FormattedAmount(entry.Amount3(), weightFormat), fields.ShowPercents);
        row[4].Text = sameCount ? above[4].Text
                                : MeanTime(times.ElapsedMinutes - times.DowntimeMinutes, entry.Amount1());
    }
    return rows;
}

std::string ReportText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // Signed, so that a row that is empty or wholly blank ends at -1 and gives just the line
        // end.
        int last = static_cast<int>(row.size()) - 1;
        while (last >= 0 && vb::Trim(row[static_cast<size_t>(last)]).empty()) --last;
        for (int c = 0; c <= last; ++c) {
            if (c > 0) text += "\t";
            text += vb::Trim(vb::Replace(row[static_cast<size_t>(c)], "\r\n", " "));
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace jxcharts
