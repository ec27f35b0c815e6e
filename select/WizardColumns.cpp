// The wizard's result columns: naming and building them, and converting them when the summary
// choice moves between "None" and a summary.
#include "platform/vb/Strings.h"
#include "select/FieldDefaults.h"
#include "select/ViewWizard.h"
#include "select/WizardLists.h"

namespace jxselect {
namespace {

// Index of "Average" and "FirstValue" in the summary list, and the plain-to-summary pairs.
constexpr int kAverage = 9, kFirstValue = 0;

int ToSummaryStatistic(int plain) {
    if (plain == 1) return 2;                         // Count
    if (plain >= 2 && plain <= 5) return plain + 20;  // TBE... to AvgTBE...
    return plain;
}

int ToPlainStatistic(int summary) {
    if (summary == 2) return 1;
    if (summary >= 22 && summary <= 25) return summary - 20;
    return 0;
}

}  // namespace

void ViewWizard::FillStatisticList() {
    statistics_.clear();
    if (sumBy_ <= 0)
        statistics_.assign(kPlainStatistics.begin(), kPlainStatistics.end());
    else
        statistics_.assign(kSummaryStatistics.begin(), kSummaryStatistics.end());
    statistic_ = -1;
    BringStatistic(0);
}

std::string ViewWizard::GetColumnName(int rawField, int statistic, int sumBy, int pivotField) const {
    const auto& fields = *RequireAccess().Fields();
    std::string name = fields.Item(rawField)->Name();
    if (pivotField > 0) name = fields.Item(pivotField)->Name() + "_[*]_" + name;
    if (sumBy > 0 || statistic > 0)
        name += "_[" + std::string(StatisticName(sumBy > 0 ? sumBy : 0, statistic)) + "]";
    return name;
}

std::string ViewWizard::GetColumnCaption(const std::string& name) {
    return vb::Replace(name, "_", "\r\n");
}

void ViewWizard::AddLayoutColumn(int rawField, const std::string& name, int statistic, int pivotField) {
    ViewState& s = CurrentView();
    const jxaccess::Fields& fields = *RequireAccess().Fields();
    const ResultFieldTypePtr column =
        s.PendingResultField->Add(static_cast<int16_t>(pivotField), static_cast<int16_t>(rawField),
                                  static_cast<int16_t>(statistic), name);
    currentColumn_ = s.PendingResultField->Count() - 1;
    // A hand-edited or older view may name a field the template does not have: the column keeps
    // what the view gave it.
    if (rawField < 1 || rawField > fields.Count()) return;
    const jxaccess::FieldPtr source = fields.Item(rawField);
    jxaccess::Field& field = *column->JXfield();
    CopyFieldExcept(*source, field, {"Name", "LimitMethod", "TargetMethod"});
    int16_t length = field.Length(), decimals = field.Decimals();
    SetSummaryFieldSize(sumBy_, statistic, length, decimals);
    field.setLength(length);
    field.setDecimals(decimals);
    const std::string& type = source->FieldType();
    const bool plainNumber = jxaccess::IsNumericType(type) ? !(statistic == 0 && sumBy_ == 0)
                             : jxaccess::IsTextType(type)  ? statistic > 0 && sumBy_ >= 0
                                                           : false;
    if (plainNumber) {
        SetFieldDefaults(field);
        field.setFieldType("N");
    }
}

void ViewWizard::SelectSumBy(int index) {
    if (index == sumBy_) return;
    sumBy_ = index;
    SumByClick();
}

void ViewWizard::SumByClick() {
    const int previous = pendingSumBy_;
    const int next = sumBy_;
    // Filling a window that is not shown only records the choice.
    pendingSumBy_ = next;
    intervalEnabled_ = next == kSpecificInterval;
    nullIntervalsEnabled_ = next >= 1 && next <= kSpecificInterval;
    if (!shown_) return;

    FillStatisticList();
    ViewState& s = CurrentView();
    const auto& fields = *RequireAccess().Fields();
    if (next == 0) {
        for (const ResultFieldTypePtr& column : *s.PendingResultField) {
            if (previous > 0) column->Statistic = static_cast<int16_t>(ToPlainStatistic(column->Statistic));
            if (previous >= 0) {
                jxaccess::Field& field = *column->JXfield();
                field.setName(GetColumnName(column->RawField, column->Statistic, next, column->PivotField));
                CopyFieldExcept(*fields.Item(column->RawField), field,
                                {"Name", "LimitMethod", "TargetMethod"});
            }
        }
    } else if (previous == 0) {
        for (const ResultFieldTypePtr& column : *s.PendingResultField) {
            const jxaccess::Field& source = *fields.Item(column->RawField);
            jxaccess::Field& field = *column->JXfield();
            const bool known =
                jxaccess::IsTextType(source.FieldType()) || jxaccess::IsNumericType(source.FieldType());
            if (column->Statistic == 0 && jxaccess::IsTextType(source.FieldType())) {
                column->Statistic = kFirstValue;
                field.setFieldType("T");
                field.setLength(source.Length());
                field.setDecimals(0);
                SetFieldDefaults(field);
            } else if (column->Statistic == 0 && jxaccess::IsNumericType(source.FieldType())) {
                column->Statistic = kAverage;
                int16_t length = source.Length(), decimals = source.Decimals();
                SetSummaryFieldSize(next, kAverage, length, decimals);
                field.setLength(length);
                field.setDecimals(decimals);
                SetFieldDefaults(field);
            } else if (known) {
                column->Statistic = static_cast<int16_t>(ToSummaryStatistic(column->Statistic));
            }
            field.setName(GetColumnName(column->RawField, column->Statistic, next, column->PivotField));
        }
    }
    BringStatistic(0);
    GridClick();
}

}  // namespace jxselect
