/*
 * Checks the entry control's free functions with fixed inputs and expected results, without a
 * fixture or any shared state. The first tests cover text: limit labels, values, paths and locale
 * settings. The others pass a FrameGeometry to ResizePanes, which changes it in place from the
 * sizes of the two panes, so each test starts from a new copy made by Designed().
 */
#include <gtest/gtest.h>

#include "controls/update/FrameLayout.h"
#include "controls/update/UpdateRoutines.h"

namespace jxupdate {
namespace {

TEST(FormatLimitLabelTest, ShowsOneDecimalMoreThanTheVariable) {
    struct Case {
        const char* picture;
        bool decimals;
        int kind;
        const char* text;
    };
    // A picture with two decimals gives three in the label, so 9.87654 shows as 9.877; one without
    // decimals gives one, 9.9. Kind 2 shows the first number and kind 1 the second, while kind 0
    // has a letter alone and kind 3 no text.
    for (const Case& c : {Case{"##0.00", true, 2, "F 10.000"}, Case{"##0.00", true, 1, "C 9.877"},
                          Case{"###0", false, 2, "F 10.0"}, Case{"###0", false, 1, "C 9.9"},
                          Case{"##0.00", true, 0, "B"}, Case{"##0.00", true, 3, ""}})
        EXPECT_EQ(FormatLimitLabel(c.picture, c.decimals, c.kind, 10, 9.87654), c.text)
            << c.kind << c.picture;
}

TEST(ValueToTextTest, EmptyNullNumbersAndTexts) {
    EXPECT_EQ(ValueToText(vb::Variant()), "");
    EXPECT_EQ(ValueToText(vb::Variant::Null()), "");
    EXPECT_EQ(ValueToText(vb::Variant(3.25)), "3.25");
    // Numbers are cut to 15 significant digits, and no zero is written before the count starts
    // elsewhere: -12.0 comes out without a decimal point.
    EXPECT_EQ(ValueToText(vb::Variant(1.0 / 3.0)), "0.333333333333333");
    EXPECT_EQ(ValueToText(vb::Variant(-12.0)), "-12");
    EXPECT_EQ(ValueToText(vb::Variant("  ab ")), "ab");
}

TEST(SplitPathTest, FolderUpToTheLastBackslash) {
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    for (const Case& c : {Case{"C:\\Pop\\COLORS", "C:\\Pop\\", "COLORS"}, Case{"COLORS", "", "COLORS"},
                          Case{"\\\\srv\\share\\", "\\\\srv\\share\\", ""},
                          Case{"/data/pop/COLORS.ypd", "/data/pop/", "COLORS.ypd"},
                          Case{"C:\\Data/pop\\COLORS", "C:\\Data/pop\\", "COLORS"}}) {
        // Both results start with other text, so a part that SplitPath should clear but leaves
        // alone fails the comparison.
        std::string folder = "x", file = "y";
        SplitPath(c.path, folder, file);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(file, c.file);
    }
}

TEST(GetLocaleTextTest, TheEntryScreensSettings) {
    EXPECT_EQ(GetLocaleText(14), ".");
    EXPECT_EQ(GetLocaleText(19), "0123456789");
    EXPECT_EQ(GetLocaleText(81), "-");
    EXPECT_EQ(GetLocaleText(80), "");
    EXPECT_EQ(GetLocaleText(1), "");
}

// Design sizes of the frame in twips: a 120 margin, buttons 1215 x 375.
FrameGeometry Designed() {
    // Positions given as 0 are placeholders that ResizePanes works out; sizes and margins are what
    // it calculates from.
    FrameGeometry g;
    g.Grid = {120, 120, 4000, 3000};
    g.cmdCancel = {120, 0, 1215, 375};
    g.cmdPrevValue = {0, 0, 1215, 375};
    g.cmdSave = {0, 0, 1215, 375};
    g.GridInfo = {120, 240, 3000, 1000};
    g.PopupControl1 = {120, 1360, 3000, 2000};
    g.txtTextEntry = {120, 1360, 3000, 2000};
    g.GridLimits = {120, 1360, 2400, 2000};
    g.AvgGrid = {0, 1360, 1000, 1000};
    g.cmdAvgCancel = {0, 0, 855, 375};
    g.cmdAvgOk = {0, 0, 855, 375};
    g.gridInfoRowHeight = 255;
    g.gridLimitsRowHeight = 240;
    return g;
}

TEST(ResizePanesTest, LaysBothPanesOut) {
    FrameGeometry g = Designed();
    g.gridColumn0 = 300;
    g.gridColumn1 = 900;
    ResizePanes(g, {6000, 5000}, {5000, 5000}, 15);
    // Width is 6000 less two margins of 120. Height is 5000 less the button height of 375 and
    // three margins, 4265, which puts the buttons at 120 + 4265 + 120 = 4505.
    EXPECT_EQ(g.Grid, (TwipsRect{120, 120, 5760, 4265}));
    EXPECT_EQ(g.cmdCancel, (TwipsRect{120, 4505, 1215, 375}));
    EXPECT_EQ(g.cmdSave, (TwipsRect{4665, 4505, 1215, 375}));
    EXPECT_EQ(g.cmdPrevValue.left, 120 + (4665 - 120) / 2);
    EXPECT_EQ(g.gridColumn1, 900);  // narrower than half the grid: kept
    EXPECT_EQ(g.GridInfo, (TwipsRect{120, 240, 4760, 1020}));
    EXPECT_EQ(g.PopupControl1, (TwipsRect{120, 1360, 4760, 3520}));
    EXPECT_EQ(g.txtTextEntry, g.PopupControl1);
    EXPECT_EQ(g.GridLimits.height, 10 * 240 + 4 * 15);
    // The left edge follows the limits grid: 120 + 2400 + 120 = 2640. The width runs to the right
    // margin, 5000 - 120 - 2640 = 2240, and the height stops one margin above the buttons.
    EXPECT_EQ(g.AvgGrid, (TwipsRect{2640, 1360, 2240, 3025}));
    EXPECT_EQ(g.cmdAvgCancel, (TwipsRect{2640, 4505, 855, 375}));
    EXPECT_EQ(g.cmdAvgOk, (TwipsRect{4025, 4505, 855, 375}));
}

TEST(ResizePanesTest, WideGridColumnsShareHalfTheGrid) {
    FrameGeometry g = Designed();
    g.gridColumn0 = 2000;
    g.gridColumn1 = 2500;
    ResizePanes(g, {6000, 5000}, {5000, 5000}, 15);
    // Half of 5760 is 2880. The first column keeps its 2000, so the second shrinks from 2500 to
    // 880.
    EXPECT_EQ(g.gridColumn0 + g.gridColumn1, g.Grid.width / 2);
    EXPECT_EQ(g.gridColumn0, 2000);
}

TEST(ResizePanesTest, AVeryNarrowControlSkipsTheStepsThatWouldGoNegative) {
    FrameGeometry g = Designed();
    g.gridColumn0 = 300;
    g.gridColumn1 = 900;
    // Both panes are smaller than their margins and buttons need, so the skipped sizes keep their
    // design values and the later positions are calculated from those.
    ResizePanes(g, {100, 200}, {50, 60}, 15);
    EXPECT_EQ(g.Grid.width, 4000);  // 100 - 240 is skipped
    EXPECT_EQ(g.Grid.height, 3000);
    EXPECT_EQ(g.GridInfo.width, 3000);
    EXPECT_EQ(g.AvgGrid.width, 1000);
    EXPECT_EQ(g.cmdCancel.top, 120 + 3000 + 120);  // later steps still ran
    EXPECT_EQ(PaneMinimumWidth(g), 2 * (120 + 1215));
}

}  // namespace
}  // namespace jxupdate
