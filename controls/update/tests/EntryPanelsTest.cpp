/*
 * Checks the texts of two side panels: the four lines describing a variable and the ten rows
 * listing its limits. InfoLines works from plain facts and a decimal separator, so its cases need
 * no application. LimitRows combines the entry's own range and format with limits held by the
 * repository column, so its fixture creates an application and shows the view first.
 */
#include <gtest/gtest.h>

#include "controls/update/EntryPanels.h"
#include "controls/update/tests/WriterFixture.h"
#include "repository/jxChartLimits.h"

namespace jxupdate {
namespace {

struct InfoCase {
    // The facts are in the order number, name, type, required flag, sampling, length, decimals,
    // units and category.
    VariableFacts facts;
    const char* separator;
    std::array<std::string, 4> lines;
};

class InfoLinesTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoLinesTest, TheFourLinesExactly) {
    EXPECT_EQ(InfoLines(GetParam().facts, GetParam().separator), GetParam().lines);
}

// The separator counts towards the width: 6 with 2 decimals gives three places, the separator and
// two more. Text and popup variables show a length instead. Blanks between the parts are compared
// too, so an empty required flag still leaves three blanks before the category.
INSTANTIATE_TEST_SUITE_P(
    Types, InfoLinesTest,
    ::testing::Values(
        InfoCase{{3, "Weight", "N", "Y", 3, 6, 2, "kg", "Finishing"},
                 ".",
                 {"V3 - Weight", "Type: Numeric   Format: ###.##", "Units: kg       Sampling: 3",
                  "Required   Finishing"}},
        InfoCase{
            {3, "Weight", "A", "N", 0, 6, 2, "", ""},
            ",",
            {"V3 - Weight", "Type: Average   Format: ###,##", "Units:        Sampling: 0", "Optional   "}},
        InfoCase{{1, "Date", "T", "P", 1, 40, 0, "", ""},
                 ".",
                 {"V1 - Date", "Type: Text       Length: 40", "Units:        Sampling: 1", "Protected   "}},
        InfoCase{{7, "Colour", "P", "", 1, 30, 0, "", "Finishing"},
                 ".",
                 {"V7 - Colour", "Type: Popup     Length: 30", "Units:        Sampling: 1", "   Finishing"}},
        InfoCase{{4, "", "N", "H", 1, 5, 0, "", ""},
                 ".",
                 {"V4 - ", "Type: Numeric   Format: #####", "Units:        Sampling: 1", "Hidden   "}},
        // Decimals not below the width do not fail.
        InfoCase{{4, "X", "N", "N", 1, 0, 3, "", ""},
                 ".",
                 {"V4 - X", "Type: Numeric   Format: ", "Units:        Sampling: 1", "Optional   "}}));

class LimitRowsTest : public testing::WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        CreateApplication(testing::Spaced(2));
        ShowView();
        state.Entries.assign(4, EntryInfo{});
        EntryInfo& e = state.EntryAt(3);
        e.VarNo = 3;
        // RepCol leads LimitRows to the repository column whose limits the test changes, so it has
        // to match the column used in Limits().
        e.RepCol = 3;
        e.FieldType = "N";
        e.ValueFormat = "##0.00";
        e.MinValue = -99.99;
        e.MaxValue = 999.99;
    }
    // Returns a reference into the repository, so what a test sets here is what LimitRows reads.
    // The column has to exist, hence ShowView in SetUp.
    jxrep::jxChartLimits& Limits() { return *repository->Fields()->Item(vb::Variant(int32_t{3}))->Limits(); }
};

TEST_F(LimitRowsTest, LabelsValuesAndBackgrounds) {
    auto& l = Limits();
    l.setUSL(10);
    l.setUSLType(jxrep::JXLT_FIXED);
    // Blanks the other six limits so that only USL has a value, whatever types the view brought
    // along.
    for (auto set : {&jxrep::jxChartLimits::setUCLType, &jxrep::jxChartLimits::setUWLType,
                     &jxrep::jxChartLimits::setTGTType, &jxrep::jxChartLimits::setLWLType,
                     &jxrep::jxChartLimits::setLCLType, &jxrep::jxChartLimits::setLSLType})
        (l.*set)(jxrep::JXLT_BLANK);
    // Row 0 is the heading, rows 1 and 9 come from the entry's MaxValue and MinValue, and rows 2
    // to 8 are the seven limits from the top down.
    const auto rows = LimitRows(state, 3);
    const char* labels[] = {"", "MAX", "USL", "UCL", "UWL", "TGT", "LWL", "LCL", "LSL", "MIN"};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Label, labels[i]);
    EXPECT_EQ(rows[0].Text, "LIMITS");
    EXPECT_EQ(rows[1].Text, "999.99");
    // A limit shows its type letter before the value, here with three decimals although the
    // entry's format has two. A blank limit shows the letter alone.
    EXPECT_EQ(rows[2].Text, "F 10.000");
    for (size_t i = 3; i <= 8; ++i) EXPECT_EQ(rows[i].Text, "B");
    EXPECT_EQ(rows[9].Text, "-99.99");
    // Upper and lower limits of a kind share one background. A Back of -1 marks rows without a
    // colour of their own.
    EXPECT_EQ(rows[3].Back, kControlLimitBack);
    EXPECT_EQ(rows[7].Back, kControlLimitBack);
    EXPECT_EQ(rows[4].Back, kWarningLimitBack);
    EXPECT_EQ(rows[6].Back, kWarningLimitBack);
    EXPECT_EQ(rows[5].Back, kTargetBack);
    EXPECT_EQ(rows[2].Back, -1);
    EXPECT_EQ(rows[9].Back, -1);
}

}  // namespace
}  // namespace jxupdate
