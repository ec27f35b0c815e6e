/*
 * Ranks the prioritize items by a table of numbers, one row per item and one column per list
 * column, and fills the cells of the rows to list. Rank drives it: stale statistics are
 * recalculated, CellValue fills the table, SortValues orders it, SetMaxStats scales the columns
 * and FillCell writes the cells. Throughout, row i - 1 of statValues_ belongs to item i, so items
 * and rows must move together. A missing number is held as the repository's null value, which the
 * sort compares like any other. At the end rowItems_ maps grid rows back to item positions.
 */
#include "charts/prioritize/Ranking.h"

#include <cmath>

#include "charts/cells/LimitZone.h"
#include "charts/chart_module/Scale.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/StatDefinitions.h"

namespace jxcharts {

namespace {

constexpr const char* kSortValuesSource = "Prioritize.SortValues";
constexpr const char* kSetMaxStatsSource = "Prioritize.SetMaxStats";
constexpr const char* kPreviousZone = "PREV";
constexpr int32_t kWhiteText = 0xFFFFFF;
constexpr int32_t kBlackText = 0x000000;

// Only vb::Error is caught: its number and description stay and the source becomes the given name.
// Other exceptions pass through unchanged.
template <class F>
void Reraising(const char* source, F&& step) {
    try {
        step();
    } catch (const vb::Error& e) {
        throw vb::Error(e.Number(), source, e.Description());
    }
}

jxrep::jxSelection& SelectionOf(jxrep::jxDataField& field, int16_t selection) {
    return field.Selections()->ItemRef(vb::Variant(selection));
}

jxrep::jxStatistic& StatisticOf(jxrep::jxDataField& field, int16_t selection, int32_t code) {
    return *SelectionOf(field, selection).Statistics()->Item(code);
}

// Empty is ruled out by hand because VB's IsNumeric counts it as a number.
bool IsNumber(const vb::Variant& value) {
    return !value.IsEmpty() && !value.IsNull() && vb::IsNumeric(value);
}

// The caller must rule out a zero sum. A value of 1 in a sum of 200 gives 0.5: one decimal, with
// vbTrue keeping the leading zero.
std::string Percent(double value, double sum) {
    return vb::FormatNumber(vb::Variant(value / sum * 100), 1, vb::vbTrue);
}

std::string SymbolList(jxrep::JxRepository& repository, int32_t fieldIndex, int16_t selection) {
    const auto range = repository.TibSelections()->Item(vb::Variant(selection));
    std::string icons;
    // Both ends are included, hence the - 1: a range from 11 to 500 stops at 110, which is 100
    // records, while 11 to 40 is read whole.
    const int32_t last = std::min(range->EndIndex(), range->StartIndex() + kMaxSymbolRecords - 1);
    for (int32_t r = range->StartIndex(); r <= last; ++r) {
        jxrep::DataValueType cell;
        repository.GetValue(r, fieldIndex, cell);
        const int16_t zone =
            GetLimitZone(&repository, selection, static_cast<int16_t>(fieldIndex), cell.Value);
        if (!icons.empty()) icons += ",";
        icons += std::to_string(zone);
    }
    return icons;
}

}  // namespace

void PrioritizeRanking::SetStatValues(std::vector<std::vector<double>> values) {
    // Must be read before the move below takes the rows away. The first row alone sets how many
    // sort keys there are.
    statColumnCount_ = values.empty() ? 0 : static_cast<int16_t>(values.front().size());
    statValues_ = std::move(values);
}

std::vector<double>& PrioritizeRanking::Values(int32_t item) {
    // The lower bound is tested before the cast, as a negative item would turn into a huge size_t.
    if (item < 1 || static_cast<size_t>(item) > statValues_.size()) throw vb::Error(9);
    return statValues_[static_cast<size_t>(item - 1)];
}

double PrioritizeRanking::StatValue(int32_t item, int32_t column) const {
    if (item < 1 || static_cast<size_t>(item) > statValues_.size()) return 0;
    const auto& row = statValues_[static_cast<size_t>(item - 1)];
    if (column < 1 || static_cast<size_t>(column) > row.size()) return 0;
    return row[static_cast<size_t>(column - 1)];
}

double PrioritizeRanking::CellValue(jxrep::JxRepository& repository, jxrep::jxDataField& field,
                                    PrioritizeColumn& column, int16_t selection) const {
    const double null = repository.NullValue();
    // The symbol strip is kept for the rule statistic, so a summary column with another statistic
    // becomes a Pareto column. The change is made on the column itself, and FillCell later relies
    // on it.
    if (column.ColumnType() == PCT_SUMMARY && column.Statistic() != jxrep::DST_RULE)
        column.setColumnType(PCT_PARETO);
    if (column.ColumnType() == PCT_NONE) return field.Index();
    // Tested ahead of the column type, so that violations and symbols columns both rank by the
    // rule's weight. A variable without a violation counts as null.
    if (column.Statistic() == jxrep::DST_RULE) {
        const auto& rule = SelectionOf(field, selection).RuleViolation();
        return rule ? rule->Weight() : null;
    }
    if (column.ColumnType() != PCT_PARETO) return null;
    const vb::Variant value = StatisticOf(field, selection, column.Statistic()).Value();
    if (!IsNumber(value)) return null;
    const double number = vb::CDbl(value);
    // These two rank by size whatever the sign: -2.5 and 2.5 tie. The null value is tested first,
    // since fabs could turn it into an ordinary number.
    if (column.Statistic() == jxrep::DST_TARGETDEV || column.Statistic() == jxrep::DST_TZ)
        return number == null ? null : std::fabs(number);
    return number;
}

void PrioritizeRanking::FillCell(jxrep::JxRepository& repository, jxrep::jxDataField& field,
                                 const PrioritizeColumn& column, double value, int16_t selection,
                                 const jxrep::jxChartColors& colours, PrioritizeSubItem& cell) const {
    const double null = repository.NullValue();
    const bool isNull = value == null;
    // In a PCT_NONE column the table holds the field index, which serves only as a sort key, so
    // the cell gets 0 just as a null does.
    cell.setValue(isNull || column.ColumnType() == PCT_NONE ? vb::Variant(int16_t{0}) : vb::Variant(value));
    cell.setBarColor(column.BackColor());
    cell.setTextColor(column.ForeColor());
    cell.setText("");
    const auto& rule = SelectionOf(field, selection).RuleViolation();
    if (column.ColumnType() == PCT_NONE) {
        cell.setText(vb::CStr(StatisticOf(field, selection, column.Statistic()).Value()));
    } else if (column.ColumnType() == PCT_PARETO && column.Statistic() == jxrep::DST_RULE) {
        if (rule) {
            cell.setBarColor(rule->Color());
            // XOR makes the text contrast with the bar: rule colour 0x0000FF against a ForeColor
            // of 0xFFFFFF gives 0xFFFF00.
            cell.setTextColor(rule->Color() ^ column.ForeColor());
            cell.setText(rule->Name());
        }
    } else if (column.ColumnType() == PCT_PARETO) {
        const jxrep::jxStatistic& statistic = StatisticOf(field, selection, column.Statistic());
        // Set even for a null value. The highlight step below runs later, so its colours win for a
        // highlighted sigma that has a value.
        if (column.Statistic() == jxrep::DST_SIGMA) {
            cell.setBarColor(statistic.Highlighted() ? colours.UpperControlColor() : colours.TargetColor());
            cell.setTextColor(kWhiteText);
        }
        if (!isNull) {
            if (statistic.Highlighted()) {
                cell.setBarColor(colours.StatHighlightColor());
                cell.setTextColor(kBlackText);
            }
            if (column.LabelType() != PLT_VALUE) {
                // With a zero sum the text stays empty instead of dividing by zero. StatSum comes
                // from SetMaxStats, which therefore has to run before the cells are filled.
                if (column.StatSum() != 0) cell.setText(Percent(value, column.StatSum()));
            } else {
                cell.setText(vb::CStr(statistic.FormattedValue()));
            }
        }
    } else if (column.ColumnType() == PCT_SUMMARY) {
        cell.setIcons(SymbolList(repository, field.Index(), selection));
        cell.setHighlightCount(0);
        if (rule) {
            // The zone is compared without regard to case. A rule with Max 8 gives a count of 8,
            // or 9 when its zone is PREV.
            const bool previous = vb::UCase(rule->Zone()) == kPreviousZone;
            cell.setHighlightCount(
                static_cast<int16_t>(vb::CInt(vb::Variant(rule->Max())) + (previous ? 1 : 0)));
        }
    }
}

std::vector<ListedRow> PrioritizeRanking::Rank(const jxrep::JxRepositoryPtr& Repository,
                                               PrioritizeItems& Items, PrioritizeColumns& Columns,
                                               const RankingSettings& settings,
                                               jxrep::jxChartColorsPtr& ChartColors) {
    jxrep::JxRepository& repository = *Repository;
    const int16_t selection = settings.Selection;
    const int32_t itemCount = Items.Count();
    // Looked up afresh on each call: after the sort, position i may hold another variable, so a
    // field kept from before would be the wrong one.
    auto fieldOf = [&](int32_t i) {
        return repository.Fields()->Item(vb::Variant(Items.Item(vb::Variant(i))->DataFieldIndex()));
    };

    for (int32_t i = 1; i <= itemCount; ++i) {
        const auto field = fieldOf(i);
        if (SelectionOf(*field, selection).Statistics()->StatsInvalid() &&
            IsChartable(field->FieldType(), field->Limits()))
            repository.CalcStatistics(static_cast<int16_t>(field->Index()), selection);
    }
    SetTibIndexes(Repository, selection);

    // Rows are as wide as all columns, not just the shown ones. Columns past ColumnCount stay 0
    // and tie in the sort. ColumnCount must not exceed Columns.Count(), as cells are indexed
    // without a check.
    statValues_.assign(static_cast<size_t>(itemCount),
                       std::vector<double>(static_cast<size_t>(Columns.Count()), 0.0));
    for (int32_t k = 1; k <= settings.ColumnCount; ++k) {
        PrioritizeColumn& column = *Columns.Item(vb::Variant(k));
        for (int32_t i = 1; i <= itemCount; ++i) {
            double& cell = Values(i)[static_cast<size_t>(k - 1)];
            // If CellValue throws, the cell is left as null rather than as a 0 that would pass for
            // a real number.
            cell = repository.NullValue();
            cell = CellValue(repository, *fieldOf(i), column, selection);
        }
    }

    // SortValues takes its number of keys from this field, so it has to be set first.
    statColumnCount_ = static_cast<int16_t>(Columns.Count());
    SortValues(Items, settings.SortOrder, static_cast<int16_t>(itemCount));
    // SetMaxStats only ever raises MaxStat, so the last refresh's maximum must be taken back here.
    for (int32_t k = 1; k <= settings.ColumnCount; ++k)
        Columns.Item(vb::Variant(k))->setMaxStat(repository.NullValue());
    SetMaxStats(Columns, static_cast<int16_t>(itemCount));

    if (!ChartColors) ChartColors = std::make_shared<jxrep::jxChartColors>();
    rowItems_.clear();
    std::vector<ListedRow> rows;
    for (int32_t i = 1; i <= itemCount; ++i) {
        const auto field = fieldOf(i);
        const auto& values = statValues_[static_cast<size_t>(i - 1)];
        bool listed = settings.ShowNulls;
        for (int32_t k = 1; k <= settings.ColumnCount && !listed; ++k)
            listed = values[static_cast<size_t>(k - 1)] != repository.NullValue();
        if (!listed) continue;

        PrioritizeItem& item = *Items.Item(vb::Variant(i));
        // Positions are those after the sort. If item 2 of 4 has only nulls and ShowNulls is off,
        // rowItems_ is 1, 3, 4 and RowItem(2) gives 3.
        rowItems_.push_back(i);
        item.SubItems()->Clear();
        std::string caption = vb::Replace(field->FieldName(), "_", " ");
        // Field 7 named Flow_Rate becomes "v7 - Flow Rate".
        if (settings.PrefixFieldName) caption = "v" + std::to_string(field->Index()) + " - " + caption;
        rows.push_back({caption, field->Index(), i});
        for (int32_t k = 1; k <= settings.ColumnCount; ++k) {
            const auto cell = item.SubItems()->Add("");
            FillCell(repository, *field, *Columns.Item(vb::Variant(k)), values[static_cast<size_t>(k - 1)],
                     selection, *ChartColors, *cell);
        }
    }
    return rows;
}

void PrioritizeRanking::SortValues(PrioritizeItems& Items, int32_t SortOrder, int16_t n) {
    Reraising(kSortValuesSource, [&] {
        const size_t keys = static_cast<size_t>(statColumnCount_);
        // A pair is in order when the first key on which they differ has the larger value at
        // the lower position (SortOrder 1), or the smaller (else); equal pairs stay.
        auto inOrder = [&](int32_t low, int32_t high) {
            const auto& a = Values(low);
            const auto& b = Values(high);
            for (size_t c = 0; c < keys && c < a.size() && c < b.size(); ++c) {
                if (a[c] == b[c]) continue;
                return SortOrder == 1 ? a[c] > b[c] : a[c] < b[c];
            }
            return true;
        };
        // A Shell sort: n = 5 runs with gaps 2 and 1, while n of 0 or 1 does nothing. Rows with
        // equal keys can still change their order through the wider gaps.
        for (int32_t gap = n / 2; gap > 0; gap /= 2) {
            for (int32_t p = gap + 1; p <= n; ++p) {
                for (int32_t j = p - gap; j >= 1; j -= gap) {
                    // The rows below at this gap are already in order, so the first pair in order
                    // ends the walk down.
                    if (inOrder(j, j + gap)) break;
                    Items.SwapItems(j + gap, j);
                    // The row follows its item; without this swap later comparisons would use
                    // another item's numbers.
                    std::swap(statValues_[static_cast<size_t>(j - 1)],
                              statValues_[static_cast<size_t>(j + gap - 1)]);
                }
            }
        }
    });
}

void PrioritizeRanking::SetMaxStats(PrioritizeColumns& Columns, int16_t n) {
    Reraising(kSetMaxStatsSource, [&] {
        for (int32_t c = 1; c <= Columns.Count(); ++c) {
            PrioritizeColumn& column = *Columns.Item(vb::Variant(c));
            // The sum starts over on each call, but MaxStat carries on from what the column holds.
            // From a MaxStat of 0, values 2 and 5 give a maximum of 5 and a sum of 7.
            column.setStatSum(0);
            for (int32_t i = 1; i <= n; ++i) {
                const auto& values = Values(i);
                if (static_cast<size_t>(c) > values.size()) throw vb::Error(9);
                const double value = values[static_cast<size_t>(c - 1)];
                if (value > column.MaxStat()) column.setMaxStat(value);
                if (value != jxrep::NullValue) column.setStatSum(column.StatSum() + value);
            }
        }
    });
}

std::string StatisticCaption(jxrep::JxRepository& Repository, const PrioritizeColumn& Column) {
    // Both rule columns have the same statistic, so only the column type can tell their captions
    // apart.
    if (Column.Statistic() != jxrep::DST_RULE)
        return Repository.StatProps()->Item(Column.Statistic())->Abbreviation();
    return Column.ColumnType() == PCT_PARETO ? kRuleViolationsCaption : kRuleSymbolsCaption;
}

}  // namespace jxcharts
