/*
 * Checks the popup editor as a whole control: where its parts stand, how its data grid prints,
 * what saving writes, and which properties and members it offers. Layout tests compare pixel
 * geometry with places worked out in twips. Printing tests send the shared printer to a file and
 * look at the file, the page split or the message. Saving tests change the design through the
 * control's own buttons and grids, save, and read the set back. Dialog answers have to be queued
 * before the click or call that asks.
 */
#include <QFontMetrics>
#include <QPrinter>
#include <QStyle>
#include <QTest>
#include <filesystem>

#include "charts/host/PropertyBag.h"
#include "platform/qt/Printer.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Text.h"
#include "popup/qt/tests/EditorFixture.h"
#include "testing/PrintTargets.h"
#include "testing/QtTesting.h"

namespace {

using popup::qt::testing::EditorTest;

// A widget's place in its parent, in twips (one pixel of slack for the rounding).
void ExpectPlace(const QWidget& widget, double left, double top, double width, double height) {
    const QRect place = widget.geometry();
    EXPECT_NEAR(place.x(), jxqt::TwipsToPixels(left), 1) << widget.objectName().toStdString();
    EXPECT_NEAR(place.y(), jxqt::TwipsToPixels(top), 1) << widget.objectName().toStdString();
    EXPECT_NEAR(place.width(), jxqt::TwipsToPixels(width), 1) << widget.objectName().toStdString();
    EXPECT_NEAR(place.height(), jxqt::TwipsToPixels(height), 1) << widget.objectName().toStdString();
}

class Layout : public EditorTest {};

TEST_F(Layout, TheViewsAndTheLevelButtonsStandAtTheirPlaces) {
    WriteSet("three", {"Plant", "Line", "Cell"}, {});
    Open("three");
    // The height of the tab row depends on the style and font, so it is measured and the places
    // below it are built on it.
    const double tabRow = jxqt::PixelsToTwips(control->tbsJXPopup->TabRowHeight());
    ExpectPlace(*control->tbsJXPopup, 50, 50, 8900, 6900);
    ExpectPlace(*control->fraImportExport, 100, 50 + tabRow + 50, 8800, 600);
    const double dataTop = 50 + tabRow + 50 + 600 + 50;
    // The tab row cancels out at the lower edge: the top is 750 + tabRow and the height 6100 -
    // tabRow, so both view frames end at 6850, 100 above the end of the tab control at 6950.
    const double dataHeight = 6900 - 200 - tabRow - 600;
    ExpectPlace(*control->FraDataMode, 100, dataTop, 8800, dataHeight);
    ExpectPlace(*control->fraDesignMode, 100, dataTop, 8800, dataHeight);
    // Each level button takes 365 and the frame adds 300, so three levels give 1395. The grid
    // gives up that height: it ends 200 above the button frame, and a further level would make it
    // 365 shorter.
    const double buttonsHeight = 3 * 365 + 300;
    ExpectPlace(*control->fraButtons, 100, dataHeight - buttonsHeight, 8600, buttonsHeight);
    ExpectPlace(*control->DataGrid, 100, 100, 8600, dataHeight - 100 - buttonsHeight - 200);
    const double labelRight = jxqt::PixelsToTwips(control->lblAdd->x() + control->lblAdd->width());
    // What the 8600 wide frame leaves for a level button once the delete frame, a gap of 200 and
    // the label at the left are taken off. The three buttons share this width.
    const double b = 8600 - (jxqt::PixelsToTwips(control->fraStepDelete->width()) + 200 + labelRight);
    // Must hold before the loops below index the buttons by level.
    ASSERT_EQ(control->cmdAdd.size(), 3u);
    for (int k = 0; k < 3; ++k)
        ExpectPlace(*control->cmdAdd[k], labelRight + 100 + 250 * k, 200 + 365 * k, b, 315);
    EXPECT_EQ(control->fraStepDelete->x() + control->fraStepDelete->width(),
              control->fraButtons->width() - jxqt::TwipsToPixels(50));

    const std::string questions[] = {"Plant", "Line", "Cell"};
    for (int k = 0; k < 3; ++k) {
        const QPushButton& button = *control->cmdAdd[k];
        EXPECT_TRUE(button.font().bold());
        const std::string caption = jxqt::ToAnsi(button.text());
        const std::string bare = "F" + std::to_string(k + 1) + " - " + questions[k];
        // Stops the test on a wrong caption; a caption that starts with the bare text is at least
        // as long, so the subtraction below cannot wrap around.
        ASSERT_EQ(caption.substr(0, bare.size()), bare);
        // Padded with k' - 2 blanks: one blank more than that still fits the button's text room.
        const size_t blanks = caption.size() - bare.size();
        EXPECT_EQ(caption.find_first_not_of(' ', bare.size()), std::string::npos);
        const QFontMetrics metrics(button.font());
        const int frame = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                          button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        // The text room is the button's width less 20 twips and less the style's margin and frame
        // on both sides.
        const double room = b - 20 - jxqt::PixelsToTwips(2 * frame);
        // Measures the caption with a given number of trailing blanks, in the button's own bold
        // font, since a plain font would give other widths.
        const auto width = [&](size_t spaces) {
            return jxqt::PixelsToTwips(
                metrics.horizontalAdvance(jxqt::FromAnsi(bare + std::string(spaces, ' '))));
        };
        EXPECT_GT(blanks, 0u);
        EXPECT_LE(width(blanks + 1), room);
        // Together with the line above this pins the padding exactly: one blank fewer or one more
        // in the caption fails one of the two.
        EXPECT_GT(width(blanks + 2), room);
    }
}

TEST_F(Layout, TheDesignViewSplitsItsHeightBetweenLevelsAndFields) {
    // An empty name opens a new popup in the design view, so no set has to be written first.
    control->OpenPopup(Folder(), "");
    const double height = jxqt::PixelsToTwips(control->fraDesignMode->height());
    const double width = jxqt::PixelsToTwips(control->fraDesignMode->width());
    ExpectPlace(*control->fraPopupTitle, 25, 0, width - 50, 800);
    ExpectPlace(*control->txtTitle, 350, 315, width - 50 - 700, 315);
    // Levels and fields come out equally high. With a height of 6000 the levels get 5200 / 2 - 75
    // = 2525 and start at 800; the fields start at 3325 and get 6000 - 800 - 2525 - 150 = 2525,
    // which leaves 150 free at the bottom.
    const double levels = (height - 800) / 2 - 75;
    ExpectPlace(*control->fraQuestionLevels, 25, 800, width - 50, levels);
    ExpectPlace(*control->fraPopupFields, 25, 800 + levels, width - 50, height - 800 - levels - 150);
    ExpectPlace(*control->cmdDeleteLevels, 100, 630, 800, 315);
    ExpectPlace(*control->cmdDown, 100, 1260, 800, 315);
    ExpectPlace(*control->grdFields, 1000, 315, width - 50 - 1100, height - 800 - levels - 150 - 400);
}

class Printing : public EditorTest {
protected:
    void TearDown() override {
        // The current printer is shared, so an output file set by one test would still be in force
        // in the next.
        jxqt::Printer::Current().Reset();
        EditorTest::TearDown();
    }
};

TEST_F(Printing, TheDataGridPrintsUnderThePopupsTitle) {
    WriteSet("three", {"Plant", "Line", "Cell"}, {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}});
    Open("three");
    const auto pdf = folder / "printed.pdf";
    jxqt::Printer::Current().setOutputFile(pdf.string());
    control->PrintPopupData();
    // A print that succeeds shows the user nothing.
    EXPECT_TRUE(ui::headless::Log().empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // A PDF file starts with these four characters; the check tells a real document from an empty
    // or foreign file.
    EXPECT_EQ(folder.Read("printed.pdf").substr(0, 4), "%PDF");
    // Every row is on the pages: the header, the title row and both answers.
    const auto pages = jxgrid::Paginate(control->DataGrid->Model(), jxgrid::PixelScale{1200}, 12000);
    // The rows come from splitting the grid's model into pages, not from the PDF's text. Rows 0 to
    // 3 on one page are the header, the title and the two answers.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Printing, APrinterThatFailsGivesThePrintMessageAndWhy) {
    WriteSet("three", {"Plant", "Line", "Cell"}, {{"10", {"Paint", "P"}}});
    Open("three");
    // The folders in this path do not exist, so the output file cannot be created.
    const std::string out = (folder / "missing/folder/out.pdf").string();
    jxqt::Printer::Current().setOutputFile(out);
    EXPECT_FALSE(control->PrintTo(true));
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    // Only the start is compared, because the reason after the colon is not fixed here.
    EXPECT_TRUE(
        shown[0].starts_with("Print Job Failed. Please make sure your printer is online and working.\n\n"
                             "Nothing could be printed to " +
                             out + ": "))
        << shown[0];
    // SelectedTab() counts from 1, so 2 is the data view, and the failed print leaves the user
    // there. The tab bar's own tabRect() counts from 0.
    EXPECT_EQ(control->tbsJXPopup->SelectedTab(), 2);
    const auto box = jxqt::MakeMessageBox(shown[0], ui::vbOKOnly, {});
    box->show();
    jxtesting::Screenshot(*box, "popup_print_failed.png");
    box->close();
}

// The data grid's print holds its file to the output rule and puts it in place only whole.
TEST_F(Printing, APrintOntoAFileNoOutputMayTakeIsToldWithNothingChanged) {
    WriteSet("three", {"Plant", "Line", "Cell"}, {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}});
    Open("three");
    jxtest::ExpectPrintsOntoNoFileOutputMayTake([&] { control->PrintPopupData(); });
}

class Saving : public EditorTest {};

TEST_F(Saving, ANewPopupDesignedInTheControlLandsUnderTheChosenName) {
    control->OpenPopup(Folder(), "");
    control->txtTitle->setText("Lines");
    control->cmdAddLevels->click();
    // Adding a level leaves its name open for editing, so the text goes straight into that edit.
    // The field added below works the same way.
    control->grdLevels->SetEditText("Line");
    ASSERT_TRUE(control->grdLevels->CommitEdit());
    control->cmdAddField->click();
    control->grdFields->SetEditText("Name");
    ASSERT_TRUE(control->grdFields->CommitEdit());
    // Column 1 of the first field row holds the field's length, which is not opened by itself; the
    // 12 typed here is the 12 in "Name/12".
    control->grdFields->Select(1, 1, 1, 1);
    control->grdFields->EditCell();
    control->grdFields->SetEditText("12");
    ASSERT_TRUE(control->grdFields->CommitEdit());
    // A new popup has no name yet, so saving asks for one. The extension of the answer is dropped
    // and the set's four files are written under the bare name "line-1".
    ui::headless::QueueAnswer(ui::Answer::Text((folder / "line-1.ypt").string()));
    control->SaveChanges(false);
    EXPECT_FALSE(control->DataChanged());
    for (const char* file : {"line-1.YPT", "line-1.YPD", "line-1.YPI", "line-1.INF"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    EXPECT_EQ(popup::CurrentPopup().DataSource(), "line-1");
    EXPECT_EQ(control->SourceFile(), "");
    EXPECT_EQ(control->tbsJXPopup->SelectedTab(), 1);
    // The Popup Code field is there although only Name was added.
    EXPECT_EQ(Saved("line-1"), "L1:Line; F:Popup Code;Name/12;");
}

TEST_F(Saving, AnEmptyTitleInTheDesignViewWritesNothingAndKeepsTheEdits) {
    WriteSet("two", {"Class", "Defect"}, {{"10", {"Paint", "P"}}});
    Open("two");
    QTest::mouseClick(&control->tbsJXPopup->Bar(), Qt::LeftButton, {},
                      control->tbsJXPopup->Bar().tabRect(0).center());
    // Read before the edit, so that the comparison at the end shows the data file was not
    // rewritten.
    const std::string before = folder.Read("two.YPD");
    // Blanks alone count as an empty title.
    control->txtTitle->setText("  ");
    EXPECT_TRUE(control->DataChanged());
    control->SaveChanges(false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Missing Title.  You must enter a Title"});
    EXPECT_TRUE(control->DataChanged());
    EXPECT_EQ(folder.Read("two.YPD"), before);
}

// The Data View still listed the answers a removed level took with it.
TEST_F(Saving, SavingRightAfterADesignChangeWritesExactlyTheModelsAnswers) {
    WriteSet("three", {"Plant", "Line", "Cell"},
             {{"10", {"Paint", "P"}}, {"1010", {"Run", "R"}}, {"101010", {"Drip", "D"}}});
    Open("three");
    QTest::mouseClick(&control->tbsJXPopup->Bar(), Qt::LeftButton, {},
                      control->tbsJXPopup->Bar().tabRect(0).center());
    // Deleting a level asks first. The last level, Cell, goes and takes the answer 101010 with it.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbYes));
    control->cmdDeleteLevels->click();
    control->SaveChanges(false);
    EXPECT_FALSE(control->DataChanged());
    // With two levels left the keys shrink from six characters to four: "    10" becomes "  10"
    // and "10  10" becomes "1010".
    EXPECT_EQ(Saved("three"),
              "L2:Plant;Line; F:Popup Code;Text/20;Code/8; '  10'1[Paint][P] '1010'2[Run][R]");
}

TEST(EditBackColorProperty, PersistsUnderItsNameWithTheButtonFaceDefault) {
    qttest::App();
    popup::qt::PopupControlEdit control;
    control.InitNew();
    EXPECT_EQ(control.EditBackColor(), 0x8000000Fu);
    control.SetEditBackColor(0xC0FFFF);
    jxcharts::PropertyBag bag;
    control.Save(bag);
    // Compared as a number, since the bag hands back a general value that has to be converted
    // first.
    EXPECT_EQ(vb::CDbl(bag.ReadProperty("EditBackColor")), static_cast<double>(0xC0FFFF));
    popup::qt::PopupControlEdit restored;
    restored.Load(bag);
    EXPECT_EQ(restored.EditBackColor(), 0xC0FFFFu);
    popup::qt::PopupControlEdit fresh;
    // A bag without the property gives the default, so loading needs no InitNew() before it.
    fresh.Load(jxcharts::PropertyBag{});
    EXPECT_EQ(fresh.EditBackColor(), 0x8000000Fu);
}

TEST(PopupControlMembers, ScriptsSeeTheInterfaceInItsOrder) {
    const auto names = popup::qt::PopupControlEdit::Members().Names();
    const std::vector<std::string> expected{"DataChanged",    "DataMode",
                                            "PopupTitle",     "SourcePath",
                                            "SourceFile",     "PrintPopupData",
                                            "LoadDesignMode", "LoadDataMode",
                                            "OpenPopup",      "Sort_Tree",
                                            "SaveChanges",    "SaveDesign",
                                            "ChangeFields",   "LevelChangeKeyFormat",
                                            "SaveData",       "EditBackColor",
                                            "AddChild",       "AddSibling",
                                            "Validate"};
    std::vector<std::string> members;
    // Leaves out the two Before... names and keeps the rest in their order; the comparison below
    // fails on a moved name as well as on a missing one.
    for (const auto& name : names)
        if (name != "BeforeDataMode" && name != "BeforeDesignMode") members.push_back(name);
    EXPECT_EQ(members, expected);
}

}  // namespace
