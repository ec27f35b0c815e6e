/*
 * Tests the small helpers of the viewer one by one: file names and the write probe, colours, field
 * headers and column widths, placement on a printed page, and the save dialogs. Most are plain
 * calls compared with tables of expected values. The write probe runs on a temporary folder with
 * an injected fault, and the field helpers on a repository of five fields built in SetUp. The
 * dialog test installs a hook that records each request and supplies the answer.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/fs/File.h"
#include "platform/ui/Ui.h"
#include "repository/JxRepository.h"
#include "testing/TempFolder.h"
#include "viewer/shell/ColorHelpers.h"
#include "viewer/shell/FieldHelpers.h"
#include "viewer/shell/FileNames.h"
#include "viewer/shell/PrintPlacement.h"
#include "viewer/shell/SaveDialogs.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {
namespace {

using jxrep::RGB;

TEST(FileNameHelpers, StripAppExtensionAndGetFilePath) {
    // Only .jxd, .jxt and .jxi are removed, in upper, lower or mixed case. A bare "jxt" has no dot
    // and stays whole.
    const std::pair<std::string, std::string> stripped[] = {{"plant.jxd", "plant"},
                                                            {"C:\\a\\plant.JXT", "C:\\a\\plant"},
                                                            {"plant.Jxi", "plant"},
                                                            {"plant.txt", "plant.txt"},
                                                            {"", ""},
                                                            {"jxt", "jxt"}};
    for (const auto& [in, out] : stripped) EXPECT_EQ(StripAppExtension(in), out) << in;
    // The folder runs up to and including the last separator, whether slash or backslash. A name
    // without one gives an empty string.
    const std::pair<std::string, std::string> folders[] = {{"C:\\Data\\plant.JXT", "C:\\Data\\"},
                                                           {"plant.JXT", ""},
                                                           {"/srv/data/plant.jxt", "/srv/data/"},
                                                           {"C:\\Data/x\\plant.jxt", "C:\\Data/x\\"}};
    for (const auto& [in, out] : folders) EXPECT_EQ(GetFilePath(in), out) << in;
    // The length of 7 is needed: without it the string would end at the zero byte and there would
    // be nothing to cut.
    EXPECT_EQ(TrimNull(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(TrimNull("abc"), "abc");
}

// TearDown clears the write fault even when an ASSERT ends a test early, so the fault cannot reach
// the tests that follow.
class CanWriteFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        files::SetWriteFaultForTesting(0);
        ui::headless::SetQuiet(false);
    }
    jxtest::TempFolder temp;
};

// The probe answers by really creating the file, so it must also remove it; otherwise a later
// check for an existing file would find the leftover.
TEST_F(CanWriteFileTest, NewFileIsMadeAndRemovedAtOnce) {
    const std::string path = (temp / "new.jxt").string();
    EXPECT_TRUE(CanWriteFile(path));
    EXPECT_FALSE(files::exists(path));
    EXPECT_TRUE(ui::headless::Log().empty());
}

// False here means that no new file can be made under this name. The existing file must come
// through with its content unchanged.
TEST_F(CanWriteFileTest, ExistingFileOrMissingFolderAnswersFalseInSilence) {
    const std::string existing = temp.Write("old.jxt", "keep").string();
    EXPECT_FALSE(CanWriteFile(existing));
    EXPECT_EQ(temp.Read("old.jxt"), "keep");
    EXPECT_FALSE(CanWriteFile((temp / "none" / "x.jxt").string()));
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(CanWriteFileTest, AccessDeniedSaysSoWithTheSystemsWording) {
    const std::string path = (temp / "denied.jxt").string();
    // EACCES is the failure that gets a message; the existing file and the absent folder above are
    // refused without one.
    files::SetWriteFaultForTesting(EACCES);
    EXPECT_FALSE(CanWriteFile(path));
    files::SetWriteFaultForTesting(0);
    EXPECT_FALSE(files::exists(path));
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Count not write the file " + path + ". Access Denied.");
    EXPECT_EQ(ui::headless::Log()[0].title, "JX 5");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbOKOnly);
}

TEST(ColorHelpers, FadedGreyHtmlAndParts) {
    // Adds 125 to each part and stops at 255: 200 becomes 255, 0 becomes 125 and 100 becomes 225.
    EXPECT_EQ(GetFadedColor(RGB(200, 0, 100)), RGB(255, 125, 225));
    EXPECT_EQ(GetGreyScale(RGB(255, 0, 0)), RGB(85, 85, 85));
    // Grey is the whole-number average of the three parts: (1 + 1 + 2) / 3 gives 1.
    EXPECT_EQ(GetGreyScale(RGB(1, 1, 2)), RGB(1, 1, 1));
    // The colour value keeps red in its lowest byte, while the HTML text puts red first. 0x0000C0
    // is therefore red 192, which fades to 255, 125, 125, or "#FF7D7D".
    const std::pair<int32_t, std::string> html[] = {{0, "#000000"},
                                                    {RGB(1, 2, 3), "#010203"},
                                                    {RGB(255, 8, 0), "#FF0800"},
                                                    {GetFadedColor(0x0000C0), "#FF7D7D"}};
    for (const auto& [color, text] : html) EXPECT_EQ(GetHtmlColor(color), text);
    int16_t r, g, b;
    GetRGB(RGB(10, 20, 30), r, g, b);
    EXPECT_EQ((std::vector<int16_t>{r, g, b}), (std::vector<int16_t>{10, 20, 30}));
    EXPECT_EQ(GridBackColorForDepth(8), RGB(0, 192, 192));
    EXPECT_EQ(GridBackColorForDepth(24), RGB(0, 168, 168));
    EXPECT_EQ(GridBackColorForDepth(4), 0);
}

TEST(ColorHelpers, GreyScaleColorsKeepTheThreeOthers) {
    const jxrep::jxChartColors defaults;
    const jxrep::jxChartColorsPtr grey = GetGreyScaleColors();
    EXPECT_EQ(grey->UpperSpecColor(), GetGreyScale(defaults.UpperSpecColor()));
    EXPECT_EQ(grey->ChartPointColor(), GetGreyScale(defaults.ChartPointColor()));
    // This colour becomes a fixed dark grey instead of the average of its default.
    EXPECT_EQ(grey->UpperControlColor(), RGB(64, 64, 64));
    EXPECT_EQ(grey->MethodHighlightColor(), GetGreyScale(defaults.MethodHighlightColor()));
    EXPECT_EQ(grey->PopHighlightColor(), defaults.PopHighlightColor());
    EXPECT_EQ(grey->StandardBackColor(), defaults.StandardBackColor());
    EXPECT_EQ(grey->StandardHeadColor(), defaults.StandardHeadColor());
}

// Blanks all seven limit types, so that a field has just the limits a test gives it. It returns
// the field's own limits object, which lets the caller set one type back in the same statement.
jxrep::jxChartLimits& NoLimits(jxrep::jxDataField& field) {
    jxrep::jxChartLimits& limits = *field.Limits();
    for (auto set : {&jxrep::jxChartLimits::setUSLType, &jxrep::jxChartLimits::setUCLType,
                     &jxrep::jxChartLimits::setUWLType, &jxrep::jxChartLimits::setTGTType,
                     &jxrep::jxChartLimits::setLWLType, &jxrep::jxChartLimits::setLCLType,
                     &jxrep::jxChartLimits::setLSLType})
        (limits.*set)(jxrep::JXLT_BLANK);
    return limits;
}

// The tests address the fields by their order in SetUp: 1 Date, 2 Width, 3 Part_Width, 4 A_B_C, 5
// Calc. A field inserted between them would shift the numbers in every table below.
class FieldHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, because it would otherwise discard the repository stored on
        // the next line.
        ResetViewerState();
        TheViewerState().repository = repository;
        auto& fields = *repository->Fields();
        fields.Add("Date", jxrep::jxDateTime, 10)->setFormatString("YYYY-MM-DD");
        NoLimits(*fields.Add("Width", jxrep::jxNumeric, 8, 2));
        NoLimits(*fields.Add("Part_Width", jxrep::jxNumeric, 8, 2)).setUSLType(jxrep::JXLT_FIXED);
        NoLimits(*fields.Add("A_B_C", jxrep::jxText, 8)).setUSLType(jxrep::JXLT_FIXED);
        NoLimits(*fields.Add("Calc", jxrep::jxCalculated, 8)).setLCLType(jxrep::JXLT_CALCULATED);
    }
    void TearDown() override { ResetViewerState(); }
    // Puts "xxx" in field 4 of records 1 to the given number, the only field whose values are
    // measured below.
    void Fill(int32_t records) {
        for (int32_t r = 1; r <= records; ++r) repository->SetValue(r, 4, {vb::Variant(std::string(3, 'x'))});
    }
    std::shared_ptr<jxrep::JxRepository> repository = std::make_shared<jxrep::JxRepository>();
};

TEST_F(FieldHelpersTest, HeadersForTwoRowsAndNone) {
    // Each entry holds field, header rows and result. Width gains one underscore for two rows, two
    // for three rows and none for zero. A_B_C, which already has two, gains none for two rows. The
    // format string of Date follows at the end.
    const std::tuple<int16_t, int16_t, std::string> headers[] = {
        {2, 2, "Width_"},         {3, 2, "Part_Width_"}, {4, 2, "A_B_C"},  {1, 2, "Date_YYYY-MM-DD"},
        {1, 0, "DateYYYY-MM-DD"}, {2, 0, "Width"},       {2, 3, "Width__"}};
    for (const auto& [index, rows, text] : headers) EXPECT_EQ(GetFieldHeader(*repository, index, rows), text);
}

TEST_F(FieldHelpersTest, NumericAndChartable) {
    // A field is chartable if it is numeric and has at least one limit. Width has no limit, and
    // A_B_C has one but is text, so both fail. The calculated field counts as numeric.
    const std::tuple<int32_t, bool, bool> kinds[] = {
        {1, false, false}, {2, true, false}, {3, true, true}, {4, false, false}, {5, true, true}};
    for (const auto& [index, numeric, chartable] : kinds) {
        EXPECT_EQ(IsNumericField(*repository, index), numeric) << index;
        EXPECT_EQ(IsChartable(*repository, index), chartable) << index;
    }
    // There are five fields, so 6 lies just past the end and raises an error instead of answering
    // false.
    EXPECT_THROW(IsNumericField(*repository, 6), vb::Error);
}

TEST_F(FieldHelpersTest, ColumnWidthMeasuresCaptionLinesAndTheLast201Records) {
    struct Case {
        int32_t records;
        int32_t firstMeasured;
    };
    // Up to 201 records are measured from the end: with 50 records that is all of them, with 1000
    // it is records 800 to 1000.
    for (const Case c : {Case{50, 1}, Case{1000, 800}}) {
        repository->Clear();
        // Called again by hand, since the second round needs the five fields anew after Clear.
        SetUp();
        Fill(c.records);
        std::vector<std::string> measured;
        const double width = GetColumnWidth(
            *repository,
            [&](const std::string& text) {
                measured.push_back(text);
                return 10.0 * static_cast<double>(text.size());
            },
            "A\r\nLonger caption", 4);
        // The caption is split at the line break and each line gets a blank on both sides. The
        // longer line has 16 characters, which at 10 each gives 160, wider than any value.
        EXPECT_EQ(width, 10.0 * std::string(" Longer caption ").size());
        // Two caption lines plus the records: 52 calls for the first case, 203 for the second.
        ASSERT_EQ(measured.size(), 2u + static_cast<size_t>(c.records - c.firstMeasured + 1)) << c.records;
        EXPECT_EQ(measured[0], " A ");
        EXPECT_EQ(measured[2], " XXX ");
    }
    // Fields 0 and 6 lie outside the five, so the width is 0 although the measuring function would
    // answer 5.
    EXPECT_EQ(GetColumnWidth(
                  *repository, [](const std::string&) { return 5.0; }, "x", 0),
              0);
    EXPECT_EQ(GetColumnWidth(
                  *repository, [](const std::string&) { return 5.0; }, "x", 6),
              0);
}

TEST(PrintPlacement, ThePictureKeepsItsProportionsInsideNinetyPercentCentred) {
    struct Case {
        int32_t pageWidth, pageHeight, pictureWidth, pictureHeight;
        PageRect expected;
    };
    // The scale is the smaller of box width over picture width and box height over picture height:
    // 1000 x 500 becomes 4464 x 2232. Halves go to the even neighbour, so a left edge of (4960 -
    // 3157) / 2 = 901.5 becomes 902, while a top edge of 350.5 becomes 350.
    const Case cases[] = {
        {4960, 7015, 0, 0, {248, 350, 4464, 6314}},        // no picture size: the whole 90 % box
        {4960, 7015, 1000, 500, {248, 2392, 4464, 2232}},  // wide: as wide as the box, centred down
        {4960, 7015, 500, 1000, {902, 350, 3157, 6314}},   // tall: as tall as the box, centred across
        {7015, 4960, 800, 800, {1276, 248, 4464, 4464}},   // square on a landscape page
        {7015, 4960, 1280, 1024, {718, 248, 5580, 4464}},  // a main window on landscape
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureOnPage(c.pageWidth, c.pageHeight, c.pictureWidth, c.pictureHeight), c.expected)
            << c.pictureWidth << "x" << c.pictureHeight;
    EXPECT_EQ(CentredTextX(4960, 1000), 1980);
    // A text of no width starts at the middle, 50.5, again rounded to the even number.
    EXPECT_EQ(CentredTextX(101, 0), 50);
}

TEST(SaveDialogs, ThreeFilterSetsOneBehaviour) {
    std::vector<ui::FileDialogRequest> asked;
    // Empty at first, which plays a cancelled dialog; the first call must turn that into an empty
    // name. The hook reads it by reference, so each later assignment sets the next answer.
    std::optional<std::string> answer;
    ui::Hooks hooks;
    hooks.saveFile = [&](const ui::FileDialogRequest& r) {
        asked.push_back(r);
        return answer;
    };
    ui::InstallHooks(hooks);
    EXPECT_EQ(GetSaveApplicationName(7, "C:\\Data\\", "Line1.JXT", "Save View As..."), "");
    // Puts a zero byte and more text behind the name, to show that the result is cut at the zero
    // byte.
    answer = std::string("C:\\Out\\report.CSV") + '\0' + "rest";
    EXPECT_EQ(GetSaveReportName(7, "C:\\Data\\", "", "Save Report"), "C:\\Out\\report.CSV");
    answer = "picture.BMP";
    EXPECT_EQ(GetSaveImageName(0, "", "x", "Save Image As"), "picture.BMP");
    // The hook refers to local variables, so it is removed before the first ASSERT, which could
    // leave the test early.
    ui::RemoveHooks();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].filter, "Jexline Application (*.JXT)|*.JXT");
    EXPECT_EQ(asked[0].defaultExt, "JXT");
    EXPECT_EQ(asked[0].fileName, "Line1.JXT");
    EXPECT_EQ(asked[0].initialDir, "C:\\Data\\");
    EXPECT_EQ(asked[0].title, "Save View As...");
    EXPECT_EQ(asked[0].owner, 7u);
    EXPECT_EQ(asked[1].filter, "Comma Seperated Values (*.CSV)|*.CSV");
    EXPECT_EQ(asked[1].defaultExt, "CSV");
    EXPECT_EQ(asked[2].filter, "Bitmap Image (*.BMP)|*.BMP|JPEG Image (*.JPG)|*.JPG");
    EXPECT_EQ(asked[2].defaultExt, "BMP");
    // What the three dialogs share: they ask before overwriting, accept a name that does not exist
    // yet and start on the first filter.
    for (const ui::FileDialogRequest& r : asked) {
        EXPECT_TRUE(r.overwritePrompt);
        EXPECT_FALSE(r.mustExist);
        EXPECT_EQ(r.filterIndex, 1);
    }
}

}  // namespace
}  // namespace viewer
