/*
 * Exercises the log sheet's headers, cell colours, tips, clipboard text and grid data source
 * against one repository of three records. The fixture puts that repository into the global viewer
 * state, which the copy text and the data source read, while the header and colour functions take
 * the repository directly. Repository fields and records count from 1, but sheet columns and data
 * source indexes count from 0, so the expected values also pin the conversion between the two.
 */
#include <gtest/gtest.h>

#include "viewer/screens/FlexDataSource.h"
#include "viewer/screens/LogSheetCells.h"
#include "viewer/screens/tests/SmallRepository.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

// Date, Time, Width (2 decimals, fixed target 10, limits 8..12), Line_Speed; three records.
class LogSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ResetViewerState();
        // Dates and times are separate fields. The times sit on 1899-12-30, day zero of OLE dates,
        // so they amount to a bare fraction of a day.
        repository = testing::MakeRepository({{"Date", jxrep::jxDateTime},
                                              {"Time", jxrep::jxDateTime},
                                              {"Width", jxrep::jxNumeric, 2},
                                              {"Line_Speed"}},
                                             {{testing::At(2024, 3, 5, 0), testing::At(1899, 12, 30, 10, 20),
                                               vb::Variant(10.0), vb::Variant(5.0)},
                                              {testing::At(2024, 3, 6, 0), testing::At(1899, 12, 30, 11, 0),
                                               vb::Variant(13.5), vb::Variant(6.0)},
                                              {testing::At(2024, 3, 7, 0), testing::At(1899, 12, 30, 12, 5),
                                               vb::Variant(9.0), vb::Variant(7.0)}});
        repository->FieldAt(1)->setFormatString("YYYY-MM-DD");
        repository->FieldAt(2)->setFormatString("HH:MM:SS");
        // Field 3 is Width. Its values 10.0 and 9.0 lie within 8 to 12 while 13.5 lies above,
        // which gives the colour test one value beyond a limit.
        jxrep::jxChartLimits& limits = *repository->FieldAt(3)->Limits();
        limits.setTGTType(jxrep::JXLT_FIXED);
        limits.setTGT(10);
        limits.setUCLType(jxrep::JXLT_FIXED);
        limits.setUCL(12);
        limits.setLCLType(jxrep::JXLT_FIXED);
        limits.setLCL(8);
        for (auto set : {&jxrep::jxChartLimits::setUWLType, &jxrep::jxChartLimits::setLWLType})
            (limits.*set)(jxrep::JXLT_BLANK);
        testing::BlankLimits(*repository->FieldAt(4)->Limits());
        TheViewerState().repository = repository;
    }
    // The viewer state outlives the fixture, so without this reset the repository would still be
    // open in the next test.
    void TearDown() override { ResetViewerState(); }
    std::shared_ptr<jxrep::JxRepository> repository;
};

TEST_F(LogSheet, HeaderRowsPerField) {
    const LogSheetHeader date = LogSheetHeaderOf(*repository, 1);
    EXPECT_EQ(date.Label, "YYYY-MM-DD");
    EXPECT_TRUE(date.LabelIsFormat);
    EXPECT_FALSE(date.ShowsTarget);
    EXPECT_FALSE(date.Numeric);

    const LogSheetHeader width = LogSheetHeaderOf(*repository, 3);
    EXPECT_EQ(width.Name, "Width");
    // The fixed target shows three decimals, although the Width cells show two, as in 13.50.
    EXPECT_EQ(width.Target, "10.000");
    EXPECT_TRUE(width.ShowsTarget);
    EXPECT_EQ(width.Label, "v3");
    EXPECT_TRUE(width.Numeric);

    const LogSheetHeader speed = LogSheetHeaderOf(*repository, 4);
    EXPECT_EQ(speed.Name, "Line\r\nSpeed");
    EXPECT_FALSE(speed.ShowsTarget);
    EXPECT_EQ(speed.Target, "");
    EXPECT_EQ(speed.Label, "v4");
}

TEST_F(LogSheet, LargeFixedTargetIsGroupedAndNegativeHasNoParentheses) {
    jxrep::jxChartLimits& limits = *repository->FieldAt(3)->Limits();
    limits.setTGT(-1234.5);
    EXPECT_EQ(LogSheetHeaderOf(*repository, 3).Target, "-1,234.500");
    limits.setTGT(0.25);
    EXPECT_EQ(LogSheetHeaderOf(*repository, 3).Target, "0.250");
}

TEST_F(LogSheet, CalculatedTargetShowsTheWorkingAverage) {
    jxrep::jxChartLimits& limits = *repository->FieldAt(3)->Limits();
    limits.setTGTType(jxrep::JXLT_CALCULATED);
    repository->CalcStatistics(3, 2);
    const std::string average = testing::StatisticText(*repository, 3, jxrep::DST_AVERAGE);
    // The check for text keeps the comparison below from passing on two empty strings.
    EXPECT_FALSE(average.empty());
    EXPECT_EQ(LogSheetHeaderOf(*repository, 3).Target, average);
}

TEST_F(LogSheet, CellColours) {
    // Range 2 covers records 2 and 3, which leaves record 1 as the one outside it.
    testing::SetRange(*repository, 2, 2, 3);
    const int32_t out = repository->GetValueColor(2, 3, 2);
    // A zero here would make the limit colour cases indistinguishable from a cell without colour.
    ASSERT_NE(out, 0);
    struct Case {
        const char* name;
        int32_t row;
        int32_t column;
        bool classic;
        std::optional<int32_t> color;
    };
    // Rows 0 to 2 are the header, so row 3 is record 1 and row 6 would be a fourth record. Column
    // 2 is field 3, Width. An empty optional marks a cell outside the data area, while 0 marks a
    // data cell that has no colour of its own.
    const Case cases[] = {
        {"header rows draw themselves", 2, 0, true, std::nullopt},
        {"beyond the records", 6, 0, true, std::nullopt},
        {"beyond the fields", 3, 4, true, std::nullopt},
        {"date outside range 2 is grey", 3, 0, true, 0xCCCCCC},
        {"time outside range 2 is grey", 3, 1, false, 0xCCCCCC},
        {"date inside range 2", 4, 0, true, 0},
        {"classic keeps the limit colour", 4, 2, true, out},
        {"faded fill otherwise", 4, 2, false, GetFadedColor(out)},
        {"numeric cells outside range 2 keep their colour", 3, 2, true, repository->GetValueColor(1, 3, 2)},
        {"no limits, no colour", 4, 3, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogSheetCellColor(*repository, c.row, c.column, c.classic), c.color) << c.name;
}

TEST(LogSheetStyle, CurrentClassicAndFadedCells) {
    struct Case {
        int32_t color;
        bool current;
        bool classic;
        int32_t text;
        std::optional<int32_t> fill;
    };
    // A nonzero colour becomes the text colour when either flag is set, and the fill behind black
    // text when neither is. Zero stands for no colour: it gives white text on the current classic
    // cell, black text elsewhere, and no fill.
    const Case cases[] = {
        {0x0000FF, true, false, 0x0000FF, std::nullopt}, {0, true, true, 0xFFFFFF, std::nullopt},
        {0x0000FF, false, true, 0x0000FF, std::nullopt}, {0, false, true, 0, std::nullopt},
        {0x8080FF, false, false, 0, 0x8080FF},           {0, false, false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const LogSheetCellStyle style = LogSheetCellStyleOf(c.color, c.current, c.classic);
        EXPECT_EQ(style.TextColor, c.text);
        EXPECT_EQ(style.Fill, c.fill);
    }
}

TEST(LogSheetTip, DueWhenTheTextDoesNotShow) {
    struct Case {
        double left, width, text, visible;
        bool due;
    };
    // The text must fit both the cell and the visible width. At left 950, a text of 40 ends at 990
    // and shows, while one of 60 ends at 1010 and needs the tip. Ending exactly on 1000 still
    // counts as showing.
    const Case cases[] = {
        {0, 100, 150, 1000, true},     // long text in a narrow cell
        {0, 100, 80, 1000, false},     // short text
        {950, 100, 40, 1000, false},   // cell cut by the edge, text still in view
        {950, 100, 60, 1000, true},    // text runs past the visible width
        {900, 100, 100, 1000, false},  // exactly fits
    };
    for (const Case& c : cases) EXPECT_EQ(LogSheetTipDue(c.left, c.width, c.text, c.visible), c.due);
}

TEST_F(LogSheet, CopyTextWithHeaders) {
    testing::SetRange(*repository, 2, 2, 3);
    // Each heading joins the field name and its format with a space. Width has no format text but
    // keeps the space before its tab, while Line Speed ends its line without one. No line break
    // follows the last record.
    EXPECT_EQ(LogSheetCopyText(TheViewerState(), true, 1),
              "Date YYYY-MM-DD\tTime HH:MM:SS\tWidth \tLine Speed\r\n"
              "2024-03-06\t11:00:00\t13.50\t6\r\n"
              "2024-03-07\t12:05:00\t9.00\t7");
}

TEST_F(LogSheet, CopyTextWithoutHeadersAndUnsetRange) {
    testing::SetRange(*repository, 2, 1, 3);
    const std::string text = LogSheetCopyText(TheViewerState(), false, 1);
    // Three records need only two line breaks, because the breaks stand between lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.substr(text.size() - 6), "9.00\t7");
    // A range of 0 to 0 selects no records, which leaves the heading line without a break, or
    // nothing at all when headings are off.
    testing::SetRange(*repository, 2, 0, 0);
    EXPECT_EQ(LogSheetCopyText(TheViewerState(), true, 1),
              "Date YYYY-MM-DD\tTime HH:MM:SS\tWidth \tLine Speed");
    EXPECT_EQ(LogSheetCopyText(TheViewerState(), false, 1), "");
}

TEST_F(LogSheet, DataSourceAnswersFromTheOpenRepository) {
    FlexDataSource source{TheViewerState()};
    EXPECT_EQ(source.GetFieldCount(), 4);
    EXPECT_EQ(source.GetRecordCount(), 3);
    // The field index comes first and the record index second, both from 0: (3, 2) is Line_Speed
    // of the third record. An index outside either range gives an empty text.
    EXPECT_EQ(source.GetData(0, 0), "2024-03-05");
    EXPECT_EQ(source.GetData(3, 2), "7");
    EXPECT_EQ(source.GetData(0, 3), "");
    EXPECT_EQ(source.GetData(4, 0), "");
    EXPECT_EQ(source.GetData(-1, 0), "");
    EXPECT_EQ(source.GetData(0, -1), "");
    EXPECT_EQ(source.GetFieldName(0), "");
    // Writing through the source changes nothing: Width of record 1 still reads 10.00.
    // GetFormattedData takes the record first and the field second, the reverse of GetData.
    source.SetData(2, 0, "99");
    EXPECT_EQ(repository->GetFormattedData(1, 3), "10.00");

    // Every answer reads the repository of the moment.
    TheViewerState().repository = testing::MakeRepository({{"Only"}}, {{vb::Variant(1.0)}});
    EXPECT_EQ(source.GetFieldCount(), 1);
    TheViewerState().repository = nullptr;
    // Calling through the base interface takes the path a grid would use. With no repository open
    // the answers are those of an empty table.
    jxgrid::GridDataSource& grid = source;
    EXPECT_EQ(grid.FieldCount(), 0);
    EXPECT_EQ(grid.RecordCount(), 0);
    EXPECT_EQ(grid.Data(0, 0), "");
}

}  // namespace
}  // namespace viewer
