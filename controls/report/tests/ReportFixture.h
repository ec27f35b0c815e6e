#pragma once
// A small repository and executed view for the report tests: the date and time fields, then the
// variables a test adds, with statistics set by hand (never recalculated) and a grid model with a
// fixed text measure.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "controls/report/ReportSheet.h"
#include "engine/JXaccess.h"
#include "platform/ui/Ui.h"
#include "platform/vb/DateTime.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "testing/TempFolder.h"

namespace jxreport::testing {

// One line per row (height, hidden), one per non-empty cell or cell with a format, then the widths.
inline std::string DumpGrid(const jxgrid::GridModel& grid) {
    std::ostringstream out;
    out << "rows " << grid.Rows() << " cols " << grid.Cols() << " frozen " << grid.FrozenRows() << ","
        << grid.FrozenCols() << "\n";
    for (int r = 0; r < grid.Rows(); ++r) {
        out << "row " << r << " h" << grid.RowHeight(r) << (grid.RowHidden(r) ? " hidden" : "") << "\n";
        for (int c = 0; c < grid.Cols(); ++c) {
            const auto& f = grid.Format(r, c);
            const std::string text = grid.TextMatrix(r, c), tip = grid.CellDataText(r, c);
            const bool formatted = f.backColor || f.alignment != jxgrid::kAlignmentUnset || f.border.Any();
            if (text.empty() && tip.empty() && !formatted) continue;
            std::string shown;
            for (char ch : text)
                shown += ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : ch == '\t' ? "\\t" : std::string(1, ch);
            out << " " << c << " [" << shown << "]";
            if (!tip.empty()) out << " tip[" << tip << "]";
            out << " a" << grid.EffectiveAlignment(r, c) << " bg" << f.backColor << " b" << int(f.border.left)
                << int(f.border.top) << int(f.border.right) << int(f.border.bottom) << "\n";
        }
    }
    out << "widths";
    for (int c = 0; c < grid.Cols(); ++c) out << " " << grid.ColWidth(c);
    return out.str();
}

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture() : sheet(model) {
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        rep = std::make_shared<jxrep::JxRepository>();
        rep->Fields()->Add("Date", jxrep::jxDateTime, 8);
        rep->Fields()->Add("Time", jxrep::jxDateTime, 8);
        select = jxselect::JXselect::Create();
        access = std::make_shared<jxaccess::JXaccess>();
        access->setTitle("Line 1");
        access->OpenFile(vb::Variant((temp / "line1").string()));
        select->setJXaccess(access);
        select->setReportIncludeColumns(true);
        select->setReportIncludeStatistics(true);
        sheet.textHeight = 200;
        sheet.measure = [](const std::string& text, bool) {
            size_t widest = 0, line = 0;
            for (char c : text) {
                line = c == '\n' ? 0 : c == '\r' ? line : line + 1;
                widest = std::max(widest, line);
            }
            return 100.0 * static_cast<double>(widest);
        };
    }
    ~ReportFixture() override {
        select.reset();
        jxselect::ResetViewStateForTesting();
        ui::headless::Clear();
    }

    // A variable with one limit set; every selection's statistics marked up to date.
    int32_t AddVariable(const std::string& name, jxrep::jxFieldTypes type = jxrep::jxNumeric,
                        int16_t length = 8, int16_t decimals = 2) {
        auto field = rep->Fields()->Add(name, type, length, decimals);
        for (const auto& selection : *field->Selections()) selection->Statistics()->setStatsInvalid(false);
        return rep->Fields()->Count();
    }
    void BlankLimits(int32_t field) {
        auto& l = *rep->Fields()->Item(vb::Variant(field))->Limits();
        l.setUSLType(jxrep::JXLT_BLANK), l.setUCLType(jxrep::JXLT_BLANK), l.setUWLType(jxrep::JXLT_BLANK);
        l.setTGTType(jxrep::JXLT_BLANK), l.setLWLType(jxrep::JXLT_BLANK), l.setLCLType(jxrep::JXLT_BLANK);
        l.setLSLType(jxrep::JXLT_BLANK);
    }
    jxrep::jxStatistic& Stat(int32_t field, int32_t code, int32_t selection = 2) {
        return *rep->Fields()
                    ->Item(vb::Variant(field))
                    ->Selections()
                    ->Item(vb::Variant(selection))
                    ->Statistics()
                    ->Item(code);
    }
    void SetStat(int32_t field, int32_t code, double value, const std::string& text = "",
                 bool highlighted = false, int32_t selection = 2) {
        auto& s = Stat(field, code, selection);
        s.setValue(vb::Variant(value));
        s.setFormattedValue(vb::Variant(text));
        s.setHighlighted(highlighted);
    }
    void Select(int32_t code) { select->ReportStatistics()->Add(static_cast<int16_t>(code), "", true); }
    // Rows with date "2024-03-0<row>", time "10:00:0<row>" and the given texts in fields 3...
    void AddRow(int32_t row, const std::vector<std::string>& values) {
        rep->SetValue(row, 1, {vb::Variant("2024-03-0" + std::to_string(row)), 0, false});
        rep->SetValue(row, 2, {vb::Variant("10:00:0" + std::to_string(row)), 0, false});
        for (size_t i = 0; i < values.size(); ++i)
            rep->SetValue(row, static_cast<int32_t>(i) + 3, {vb::Variant(values[i]), 0, false});
    }
    void SetRange2(int32_t start, int32_t end) {
        auto range = rep->TibSelections()->Item(vb::Variant(2));
        range->setStartIndex(start);
        range->setEndIndex(end);
        for (const auto& field : *rep->Fields())
            for (const auto& selection : *field->Selections())
                selection->Statistics()->setStatsInvalid(false);
    }
    // Records 1..records stamped a minute apart from 2024-03-04, with date and time formats; the
    // last record first, so that the grid grows once.
    void StampRecords(int32_t records) {
        rep->Fields()->Item(vb::Variant(1))->setFormatString("yyyy-mm-dd");
        rep->Fields()->Item(vb::Variant(2))->setFormatString("hh:mm:ss");
        const double start = vb::DateSerial(2024, 3, 4);
        for (int32_t r = records; r >= 1; --r) {
            const double stamp = start + r / 1440.0;
            rep->SetValue(r, 1, {vb::Variant::FromDate(stamp), 0, false});
            rep->SetValue(r, 2, {vb::Variant::FromDate(stamp), 0, false});
        }
    }
    std::string Text(int row, int col) const { return model.TextMatrix(row, col); }

    jxtest::TempFolder temp;
    std::shared_ptr<jxrep::JxRepository> rep;
    std::shared_ptr<jxselect::JXselect> select;
    std::shared_ptr<jxaccess::JXaccess> access;
    jxgrid::GridModel model;
    ReportSheet sheet;
    ReportState state;
};

}  // namespace jxreport::testing
