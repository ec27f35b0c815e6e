// Rows filled a run of rows per thread, against the same rows written one cell at a time.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/grid/GridModel.h"
#include "platform/vb/Error.h"

namespace {

using jxgrid::CellFormat;
using jxgrid::GridModel;

// Enough rows that even eight runs get more than a thousand each.
constexpr int kRows = 9000, kCols = 5;

// Every cell "old r,c"; column 1 of every row shows a picture, column 2 a colour.
void Prepare(GridModel& model, const std::shared_ptr<vb::Object>& picture) {
    model.SetCols(kCols);
    model.SetRows(kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            model.SetTextMatrix(r, c, "old " + std::to_string(r) + "," + std::to_string(c));
    // One picture is shared by 9000 cells, so its lifetime shows whether a fill releases what the
    // old formats held.
    model.FormatRange({0, 1, kRows - 1, 1}, [&picture](CellFormat& format) { format.picture = picture; });
    model.FormatRange({0, 2, kRows - 1, 2}, [](CellFormat& format) { format.backColor = 0xff; });
}

std::string NewText(int row, int col) {
    return "new " + std::to_string(row) + "," + std::to_string(col);
}

// Columns 1..3 of a row: texts from the row, each column's own format.
const std::vector<CellFormat> kFormats = [] {
    // The middle format stays at its defaults, so filling column 2 has to remove the old colour,
    // not just add settings.
    std::vector<CellFormat> formats(3);
    formats[0].alignment = jxgrid::gridAlignRightCenter;
    formats[2].alignment = jxgrid::gridAlignLeftCenter;
    formats[2].bold = true;
    return formats;
}();

// Makes the function that writes one row's texts. It throws at the second text of the failing row,
// after the first is written, so a half-made row has to be cleaned up too. With -1 no row matches
// and it never throws.
GridModel::RowTextMaker MakerFailingAt(int failing) {
    return [failing](int row, const GridModel::RowTexts& texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // The texts must arrive empty, without the cells' old contents.
            ASSERT_TRUE(texts[i].empty());
            texts[i] = NewText(row, 1 + static_cast<int>(i));
            if (row == failing && i == 1) throw vb::Error(vb::err::TypeMismatch);
        }
    };
}

TEST(GridFill, RowsTakeTheirTextsAndColumnFormatsOnAnyNumberOfThreads) {
    for (const size_t runs : {1, 3, 8}) {
        SCOPED_TRACE(runs);
        GridModel model;
        auto picture = std::make_shared<vb::Object>();
        // Watches the picture without keeping it alive; once the test's own pointer is reset, only
        // the cells hold it.
        const std::weak_ptr<vb::Object> watch = picture;
        Prepare(model, picture);
        picture.reset();
        int changes = 0;
        // Set after the preparation, so just the fill is counted: one notification for 9000 rows,
        // whatever the number of runs.
        model.SetChangedCallback([&changes] { ++changes; });
        model.FillRows(0, kRows - 1, 1, kFormats, runs, [] { return MakerFailingAt(-1); });
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(watch.expired()) << "the picture outlived the last cell that showed it";
        for (int r = 0; r < kRows; ++r) {
            // Columns 0 and 4 lie on either side of the filled ones and must keep their texts.
            ASSERT_EQ(model.TextMatrix(r, 0), "old " + std::to_string(r) + ",0");
            ASSERT_EQ(model.TextMatrix(r, 4), "old " + std::to_string(r) + ",4");
            for (int c = 1; c <= 3; ++c) {
                ASSERT_EQ(model.TextMatrix(r, c), NewText(r, c));
                // The comparison covers the whole format, so a leftover picture or colour would
                // fail it.
                ASSERT_EQ(model.Format(r, c), kFormats[static_cast<size_t>(c - 1)]) << r << "," << c;
            }
        }
        // Each cell holds its format on its own: one cell changed leaves the others as they are.
        model.SetBackColor(5, 1, 0x00ff00);
        model.SetBackColor(6, 3, 0x00ff00);
        // The neighbours share the format given for their column, so a change leaking out of one
        // cell would show here.
        EXPECT_EQ(model.Format(4, 1), kFormats[0]);
        EXPECT_EQ(model.Format(7, 3), kFormats[2]);
        EXPECT_EQ(model.Format(5, 1).backColor, 0x00ff00u);
        EXPECT_EQ(model.Format(5, 1).alignment, jxgrid::gridAlignRightCenter);
    }
}

TEST(GridFill, AFailingRowLeavesTheRowsBeforeItFilledAndTheRestEmpty) {
    struct Case {
        int row1, row2;
        size_t runs;
        int failing;
    };
    // The outcome must not depend on how the rows are split. With row 100 failing, rows 0 to 99
    // stay filled and 100 to 8999 end up empty, even those another run could have filled. With row
    // 8998 failing, only the last two are empty.
    const Case cases[] = {
        {0, kRows - 1, 4, 100},          // in the first run
        {0, kRows - 1, 4, kRows - 2},    // in the last run, after the others filled theirs
        {10, kRows - 10, 1, kRows / 2},  // one run
        {10, 20, 8, 10},                 // the first row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row1) + ".." + std::to_string(c.row2) + " failing " +
                     std::to_string(c.failing));
        GridModel model;
        Prepare(model, std::make_shared<vb::Object>());
        try {
            model.FillRows(c.row1, c.row2, 1, kFormats, c.runs, [&c] { return MakerFailingAt(c.failing); });
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            // The error thrown in a row maker reaches the caller with its number, whichever run
            // raised it.
            EXPECT_EQ(e.Number(), vb::err::TypeMismatch);
        }
        for (int r = 0; r < kRows; ++r) {
            ASSERT_EQ(model.TextMatrix(r, 4), "old " + std::to_string(r) + ",4");
            for (int c2 = 1; c2 <= 3; ++c2) {
                // Three zones are checked: rows outside the range keep their old texts, rows
                // before the failing one are new, and the failing row and those after it have
                // neither text nor format.
                if (r < c.row1 || r > c.row2) {
                    ASSERT_EQ(model.TextMatrix(r, c2), "old " + std::to_string(r) + "," + std::to_string(c2))
                        << r;
                } else if (r < c.failing) {
                    ASSERT_EQ(model.TextMatrix(r, c2), NewText(r, c2)) << r;
                    ASSERT_EQ(model.Format(r, c2), kFormats[static_cast<size_t>(c2 - 1)]) << r;
                } else {
                    ASSERT_EQ(model.TextMatrix(r, c2), "") << r;
                    ASSERT_EQ(model.Format(r, c2), CellFormat()) << r;
                }
            }
        }
        // The colour of the rows outside the range is still held after the rows inside gave it up.
        if (c.row1 > 0 && c.row2 < kRows - 1) {
            model.SetBackColor(0, 2, 0);
            EXPECT_EQ(model.Format(kRows - 1, 2).backColor, 0xffu);
        }
    }
}

TEST(GridFill, WorkMeanwhileRunsOnTheCallingThreadAndItsFailureEmptiesEveryRow) {
    struct Case {
        bool meanwhileFails;
        int failing;  // a maker's failing row, -1 for none
    };
    // All four combinations of the two failures, since which error wins matters only when both
    // occur.
    for (const Case& c : {Case{false, -1}, Case{true, -1}, Case{false, 5000}, Case{true, 5000}}) {
        SCOPED_TRACE(std::to_string(c.meanwhileFails) + " " + std::to_string(c.failing));
        GridModel model;
        Prepare(model, std::make_shared<vb::Object>());
        const std::thread::id caller = std::this_thread::get_id();
        std::thread::id ranOn;
        auto meanwhile = [&] {
            ranOn = std::this_thread::get_id();
            if (c.meanwhileFails) throw vb::Error(vb::err::Overflow);
        };
        // Stays 0 when nothing is thrown, which is the value expected for the case without
        // failures.
        int raised = 0;
        try {
            model.FillRows(
                100, kRows - 1, 1, kFormats, 4, [&c] { return MakerFailingAt(c.failing); }, meanwhile);
        } catch (const vb::Error& e) {
            raised = e.Number();
        }
        // Checked in every case: the work runs on the caller's thread even when a row maker fails.
        EXPECT_EQ(ranOn, caller);
        // The work meanwhile counts as done before the rows: its error comes first.
        EXPECT_EQ(raised, c.meanwhileFails ? vb::err::Overflow : c.failing >= 0 ? vb::err::TypeMismatch : 0);
        // The first row expected to be empty: 100, the start of the range, when the work meanwhile
        // fails; 5000 when only the maker does; kRows, so none, when both succeed.
        const int emptiedFrom = c.meanwhileFails ? 100 : c.failing >= 0 ? c.failing : kRows;
        for (int r = 100; r < kRows; ++r) {
            ASSERT_EQ(model.TextMatrix(r, 2), r < emptiedFrom ? NewText(r, 2) : "") << r;
            ASSERT_EQ(model.Format(r, 3), r < emptiedFrom ? kFormats[2] : CellFormat()) << r;
        }
        // Row 99 is the last one before the range and keeps its old text even when the whole range
        // is emptied.
        EXPECT_EQ(model.TextMatrix(99, 2), "old 99,2");
    }
}

TEST(GridFill, RowsAndColumnsMustExist) {
    GridModel model;
    model.SetCols(3);
    model.SetRows(4);
    const std::vector<CellFormat> three(3);
    auto none = [] { return GridModel::RowTextMaker([](int, const GridModel::RowTexts&) {}); };
    // With four rows and three columns, row 4 is one too many. In the next call three formats from
    // column 1 would reach column 3, which is also past the end.
    EXPECT_THROW(model.FillRows(0, 4, 0, three, 2, none), vb::Error);
    EXPECT_THROW(model.FillRows(0, 3, 1, three, 2, none), vb::Error);
    EXPECT_THROW(model.FillRows(-1, 3, 0, three, 2, none), vb::Error);
    // The largest range that fits, rows 0 to 3 and columns 0 to 2, is accepted.
    EXPECT_NO_THROW(model.FillRows(0, 3, 0, three, 2, none));
}

}  // namespace
