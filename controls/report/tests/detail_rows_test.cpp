// Detail rows made a run of records per thread, against the same rows made one cell at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/report/DetailRows.h"
#include "controls/report/tests/ReportFixture.h"
#include "platform/vb/Error.h"

namespace jxreport::testing {
namespace {

class DetailRowsTest : public ReportFixture {
protected:
    static constexpr int32_t kRecords = 13000;  // enough records for several runs

    // Stamps a minute apart with date and time formats; short and long stored texts, numbers and
    // blanks mixed in the variables.
    void FillRecords() {
        AddVariable("Width");
        AddVariable("Operator", jxrep::jxText, 20, 0);
        StampRecords(kRecords);
        for (int32_t r = kRecords; r >= 1; --r) {
            const vb::Variant width = r % 7 == 0   ? vb::Variant()
                                      : r % 5 == 0 ? vb::Variant(r / 8.0)
                                                   : vb::Variant(std::to_string(r % 97) + ".5");
            rep->SetValue(r, 3, {width, 0, false});
            const std::string name =
                r % 11 == 0 ? "operator-" + std::to_string(r) : "op" + std::to_string(r % 3);
            rep->SetValue(r, 4, {vb::Variant(name), 0, false});
        }
        model.SetCols(4);
        model.SetRows(kRecords + 2);
    }
    // Record r's row as the cells read one by one give it.
    std::vector<std::string> ExpectedRow(int32_t r) const {
        std::vector<std::string> row = {rep->GetFormattedData(r, 1), rep->GetFormattedData(r, 2), "", ""};
        DetailText(*rep, r, 3, row[2]);
        DetailText(*rep, r, 4, row[3]);
        return row;
    }
    std::vector<std::string> GridRow(int row) const {
        return {Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3)};
    }
    std::vector<int> RowAlignments(int row) const {
        std::vector<int> alignments;
        for (int c = 0; c < 4; ++c) alignments.push_back(model.Format(row, c).alignment);
        return alignments;
    }
    std::vector<int> Alignments() const {
        std::vector<int> alignments;
        for (const jxgrid::CellFormat& format : formats) alignments.push_back(format.alignment);
        return alignments;
    }

    const std::vector<int32_t> variables = {3, 4};
    const std::vector<jxgrid::CellFormat> formats = [] {
        std::vector<jxgrid::CellFormat> columns(4);
        columns[2].alignment = jxgrid::gridAlignRightCenter;
        columns[3].alignment = jxgrid::gridAlignLeftCenter;
        return columns;
    }();
};

TEST_F(DetailRowsTest, SameRowsAsOneCellAtATime) {
    FillRecords();
    struct Case {
        int32_t first, last;
    };
    for (const Case& c : {Case{1, kRecords}, Case{17, kRecords - 3}, Case{4096, 3 * 4096 + 1}, Case{5, 5}}) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        model.Clear();
        WriteDetailRows(*rep, variables, c.first, c.last, model, 1, formats);
        for (int32_t r = c.first; r <= c.last; ++r) {
            ASSERT_EQ(GridRow(1 + r - c.first), ExpectedRow(r)) << r;
            ASSERT_EQ(RowAlignments(1 + r - c.first), Alignments()) << r;
        }
        EXPECT_EQ(GridRow(2 + c.last - c.first), std::vector<std::string>(4));
        EXPECT_EQ(RowAlignments(2 + c.last - c.first), std::vector<int>(4, jxgrid::kAlignmentUnset));
    }
}

TEST_F(DetailRowsTest, FirstFailingRecordRaisesOnceTheRowsBeforeItAreWritten) {
    FillRecords();
    // A value no text is made of, early in the range and late in it.
    rep->SetValue(2000, 3, {vb::Variant(vb::ErrorValue{5}), 0, false});
    rep->SetValue(11000, 4, {vb::Variant(vb::ErrorValue{5}), 0, false});
    struct Case {
        int32_t first, last;
        int32_t failing;  // the record whose error is raised
        int32_t number;
    };
    const Case cases[] = {
        {1, kRecords, 2000, vb::err::TypeMismatch},
        {2001, kRecords, 11000, vb::err::TypeMismatch},
        {2001, kRecords + 5, 11000, vb::err::TypeMismatch},
        {11001, kRecords + 5, kRecords + 1, vb::err::SubscriptOutOfRange},
        {0, 9000, 0, vb::err::SubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        model.Clear();
        model.SetRows(kRecords + 8);
        try {
            WriteDetailRows(*rep, variables, c.first, c.last, model, 1, formats);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.number);
        }
        for (int32_t r = c.first; r < c.failing; ++r) {
            ASSERT_EQ(GridRow(1 + r - c.first), ExpectedRow(r)) << r;
            ASSERT_EQ(RowAlignments(1 + r - c.first), Alignments()) << r;
        }
        for (int row = 1 + c.failing - c.first; row < model.Rows(); ++row) {
            ASSERT_EQ(GridRow(row), std::vector<std::string>(4)) << row;
            ASSERT_EQ(RowAlignments(row), std::vector<int>(4, jxgrid::kAlignmentUnset)) << row;
        }
    }
}

}  // namespace
}  // namespace jxreport::testing
