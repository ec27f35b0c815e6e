/*
 * Works out the log sheet's texts and colours from the repository, leaving the drawing to the
 * grid. LogSheetCellColor gives a record cell's colour, and LogSheetCellStyleOf decides whether
 * such a colour goes to the text or to the fill. Between them 0 means no special colour, not a
 * request for black. Copying covers range 2 only, the same range that decides the greying of the
 * date and time cells.
 */
#include "viewer/screens/LogSheetCells.h"

#include <algorithm>
#include <vector>

#include "charts/chart_module/Scale.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "repository/JxRepository.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

constexpr int32_t kOutOfRangeDateColor = 0xCCCCCC;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0;
constexpr int32_t kDateField = 1;
constexpr int32_t kTimeField = 2;

// A fixed target is shown with one decimal more than the field, so 5 in a field of 2 decimals
// reads 5.000. Other target types show the average of range 2 instead.
std::string TargetText(jxrep::jxDataField& field) {
    const jxrep::jxChartLimits& limits = *field.Limits();
    if (limits.TGTType() == jxrep::JXLT_FIXED)
        return vb::FormatNumber(vb::Variant(limits.TGT()), field.Decimals() + 1, vb::vbTrue, vb::vbFalse,
                                vb::vbTrue);
    return vb::CStr(
        field.Selections()->Item(vb::Variant(2))->Statistics()->Item(jxrep::DST_AVERAGE)->FormattedValue());
}

}  // namespace

LogSheetHeader LogSheetHeaderOf(jxrep::JxRepository& repository, int32_t index) {
    jxrep::jxDataField& field = *repository.FieldAt(index);
    LogSheetHeader header;
    header.Name = vb::Replace(field.FieldName(), "_", "\r\n");
    // Date-time fields leave here, before the target and the numeric flag are considered, so both
    // keep their defaults.
    if (field.FieldType() == jxrep::jxDateTime) {
        header.Label = field.FormatString();
        header.LabelIsFormat = true;
        return header;
    }
    header.Numeric = jxcharts::IsNumericField(field.FieldType());
    if (header.Numeric && field.Limits()->TGTType() != jxrep::JXLT_BLANK) {
        header.Target = TargetText(field);
        header.ShowsTarget = true;
    }
    header.Label = "v" + std::to_string(field.Index());
    return header;
}

std::optional<int32_t> LogSheetCellColor(jxrep::JxRepository& repository, int32_t row, int32_t column,
                                         bool classicColor) {
    const jxrep::jxTibSelectionsPtr& ranges = repository.TibSelections();
    // Range 2 is needed below, both for the value colour and for the date check.
    if (!ranges || ranges->Count() < 2) return std::nullopt;
    // Grid rows and columns count from 0, records and fields from 1: row 3 is record 1, column 0
    // is field 1.
    const int32_t record = row - kLogSheetFixedRows + 1;
    const int32_t index = column + 1;
    if (record < 1 || record > repository.RecordCount() || index < 1 || index > repository.Fields()->Count())
        return std::nullopt;
    jxrep::jxDataField& field = *repository.FieldAt(index);
    if (jxcharts::IsChartable(field.FieldType(), field.Limits())) {
        const int32_t color = repository.GetValueColor(record, index, 2);
        // 0 must pass unfaded, because LogSheetCellStyleOf compares against exactly 0.
        return color != 0 && !classicColor ? GetFadedColor(color) : color;
    }
    if (index == kDateField || index == kTimeField) {
        const jxrep::jxTibSelectionPtr working = ranges->Item(vb::Variant(2));
        if (record < working->StartIndex() || record > working->EndIndex()) return kOutOfRangeDateColor;
    }
    return 0;
}

LogSheetCellStyle LogSheetCellStyleOf(int32_t color, bool isCurrentCell, bool classicColor) {
    // The current cell is tested first, so it gets no fill in either style, and a colourless cell
    // gets white text there.
    if (isCurrentCell) return {color == 0 ? kWhite : color, std::nullopt};
    if (classicColor) return {color, std::nullopt};
    if (color == 0) return {kBlack, std::nullopt};
    return {kBlack, color};
}

bool LogSheetTipDue(double cellLeft, double cellWidth, double textWidth, double visibleWidth) {
    if (cellLeft + cellWidth <= visibleWidth) return textWidth > cellWidth;
    // For a cell cut off at the edge, only the text's end matters: left 50 and visible width 120
    // need a tip at text width 80, but not at 60.
    return cellLeft + textWidth > visibleWidth;
}

std::string LogSheetCopyText(const ViewerState& viewer, bool includeHeaders, int16_t headerRows) {
    // The repository is dereferenced untested, so an application must be open.
    jxrep::JxRepository& repository = *viewer.repository;
    const int32_t fields = repository.Fields()->Count();
    std::vector<std::string> lines;
    // Headers and records share this helper, which gives each line the same number of tabs and so
    // keeps the pasted columns aligned.
    auto line = [fields](auto&& cell) {
        std::string text;
        for (int32_t index = 1; index <= fields; ++index) {
            if (index > 1) text += '\t';
            text += cell(index);
        }
        return text;
    };
    if (includeHeaders) {
        lines.push_back(line([&repository, headerRows](int32_t index) {
            return vb::Replace(GetFieldHeader(repository, static_cast<int16_t>(index), headerRows), "_", " ");
        }));
    }
    const jxrep::jxTibSelectionPtr working = repository.TibSelections()->Item(vb::Variant(2));
    // An unset range starts at 0, which is no record: it copies nothing.
    for (int32_t record = std::max(1, working->StartIndex()); record <= working->EndIndex(); ++record)
        lines.push_back(line(
            [&repository, record](int32_t index) { return repository.GetFormattedData(record, index); }));
    return vb::Join(lines, "\r\n");
}

}  // namespace viewer
