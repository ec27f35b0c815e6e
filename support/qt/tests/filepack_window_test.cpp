// The packer's window on the offscreen platform: the listed folder in the outline grid, marks
// toggled by the mouse, the splitter, About, building a package and the trace lines.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "engine/Field.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Views.h"
#include "platform/qt/AboutBox.h"
#include "platform/qt/FolderTree.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "support/qt/LayoutSurface.h"
#include "support/qt/frmFilePack.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace support {
namespace {

// Creates a finished template through the engine and closes it, so that the window later finds it
// as plain files on disk. The fields are set before OpenFile creates the file; the views are added
// once it is open and saved by SaveViewsDirectory before CloseFile. With withFiles false the
// template has just its two fields and title, without views, popup or preprocess line.
void MakeTemplate(const std::filesystem::path& base, const std::string& title, bool withFiles) {
    jxaccess::JXaccess a;
    a.setTitle(title);
    auto fields = a.Fields();
    fields->Add("Date", "T", 8);
    fields->Add("Time", "T", 8);
    if (withFiles) {
        a.setPreProcess("batch.bat ~A");
        // The popup is named without an extension and beside the template: for Apps/LINE1 it is
        // Apps/parts, which the fixture writes as parts.ypt.
        fields->Add("Part", "P", 8)->setPopup((base.parent_path() / "parts").string());
        fields->Add("Gauge", "N", 8, 2)->setHelpFile("gauge.hlp");
    }
    a.setOpenMode(jxaccess::FileCreate);
    a.OpenFile(vb::Variant(base.string()));
    if (withFiles) {
        // The view numbers 3 and 1 go with the files LINE1.V3 and LINE1.V1 that the fixture writes
        // next to the template.
        a.Views()->Add("Shift A", 3);
        a.Views()->Add("All", 1);
        a.SaveViewsDirectory();
    }
    a.CloseFile();
}

// Gives each test its own folder with one template that has views and a popup, one bare template,
// and an empty program folder. The headless UI's log, its queued answers and the modal driver
// outlive a single test, so the fixture clears them at both ends or at the end.
class FilePackWindowTest : public ::testing::Test {
protected:
    FilePackWindowTest() {
        jxtesting::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        dir = (temp / "Apps").string();
        std::filesystem::create_directories(dir);
        std::filesystem::create_directories(temp / "program");
        MakeTemplate(temp / "Apps" / "LINE1", "Line One", true);
        temp.Write("Apps/LINE1.V1", "view 1");
        temp.Write("Apps/LINE1.V3", "view 3");
        temp.Write("Apps/parts.ypt", "popup");
        MakeTemplate(temp / "Apps" / "bare", "Bare", false);
    }
    ~FilePackWindowTest() override {
        // The About test's driver captures a local variable by reference, so it must not stay set
        // once that test has returned.
        jxqt::SetModalDriverForTesting({});
        ui::headless::Clear();
    }
    // Shows a window and runs the pending events, so that the layout has settled before a test
    // reads positions or clicks at them.
    std::unique_ptr<qt::frmFilePack> Window() {
        auto window = std::make_unique<qt::frmFilePack>();
        window->show();
        QApplication::processEvents();
        return window;
    }
    // Looks a row up by the id kept as its row data. The result counts the header as row 0, so the
    // matching entry of Listing().Rows() is at the result minus one.
    static int GridRow(qt::frmFilePack& window, const std::string& id) {
        return window.grdfiles().Model().FindRowData(vb::Variant(id));
    }
    // Clicks a cell near its right edge, 4 pixels in, because in column 0 the outline's box lies
    // in the same cell and a click on it opens or closes the node instead. The cell is scrolled
    // into view first; CellRect is read only after the events have run, since scrolling moves the
    // cell.
    static void ClickCell(jxgrid::Grid& grid, int row, int col) {
        grid.ShowCell(row, col);
        QApplication::processEvents();
        const QRect cell = grid.CellRect(row, col);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    }

    jxtest::TempFolder temp;
    std::string dir;
};

TEST_F(FilePackWindowTest, ListedFolderFillsTheOutlineGridRowForRow) {
    auto window = Window();
    EXPECT_EQ(window->grdfiles().Model().Rows(), 1);  // the list is filled only by a folder click
    window->lstFolders_onClick(dir);
    const auto& rows = window->Listing().Rows();
    jxgrid::GridModel& m = window->grdfiles().Model();
    ASSERT_GT(rows.size(), 5u);
    // Grid row 0 holds the captions, so listing entry i stands in grid row i + 1 and the grid has
    // one row more than the listing.
    ASSERT_EQ(m.Rows(), static_cast<int>(rows.size()) + 1);
    EXPECT_EQ(m.TextMatrix(0, 0), "Description");
    EXPECT_EQ(m.TextMatrix(0, 1), "Filename");
    EXPECT_EQ(m.TextMatrix(0, 2), "");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const InventoryRow& row = rows[i];
        EXPECT_EQ(m.TextMatrix(r, 0), row.description) << r;
        EXPECT_EQ(m.TextMatrix(r, 1), row.shown) << r;
        EXPECT_EQ(m.TextMatrix(r, 2), row.path) << r;
        EXPECT_EQ(vb::CStr(m.RowData(r)), row.id) << r;
        EXPECT_EQ(m.RowOutlineLevel(r), row.level) << r;
        // The listing counts parents from 0 and gives a negative number for none. The grid is
        // shifted by its header: parent 0 in the listing is row 1 in the grid, and none stays -1.
        const int parent = row.parent < 0 ? -1 : row.parent + 1;
        EXPECT_EQ(m.NodeParent(r), parent) << r;
        EXPECT_TRUE(m.Format(r, 0).picture) << r;
        const struct {
            RowLook look;
            uint32_t back, fore;
            bool bold;
        } looks[] = {{RowLook::Top, jxqt::vbHighlight, 0xFFFFFF, false},
                     {RowLook::Template, 0xC0C0C0, 0, true},
                     {RowLook::Group, 0, 0, true},
                     {RowLook::Plain, 0, 0, false}};
        // Picks the one entry that matches the row's look and holds all three columns to it, so
        // colour and bold must run across the whole row and not just the description.
        for (const auto& look : looks) {
            if (look.look != row.look) continue;
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(m.Format(r, c).backColor, look.back) << r << "," << c;
                EXPECT_EQ(m.Format(r, c).foreColor, look.fore) << r << "," << c;
                EXPECT_EQ(m.Format(r, c).bold, look.bold) << r << "," << c;
            }
        }
        // Only templates with something below them can start collapsed; a bare one has no node to
        // close.
        if (row.look == RowLook::Template && !row.children.empty()) {
            EXPECT_TRUE(m.IsCollapsed(r)) << r;
        }
    }
    // In this folder the ids that begin with 2- belong to LINE1, which the title Line One
    // confirms.
    const int line1 = GridRow(*window, "2-TEMPLATEFILE");
    ASSERT_GT(line1, 0);
    EXPECT_EQ(m.TextMatrix(line1, 0), "Line One");
    // The path is built with the extension in capitals although the file on disk is parts.ypt, so
    // the listing has to find the popup whatever the case of its name.
    EXPECT_EQ(m.TextMatrix(GridRow(*window, "2-V3-POPUP"), 2), dir + "/parts.YPT");
    jxtesting::Screenshot(*window, "jxfilepack_window.png");
    m.ExpandAll();
    jxtesting::Screenshot(*window, "jxfilepack_window_expanded.png");
}

TEST_F(FilePackWindowTest, ShowsItsTextsWhole) {
    auto window = Window();
    window->lstFolders_onClick(dir);
    jxtesting::ExpectLegible(*window, "support_filepack");
}

TEST_F(FilePackWindowTest, FolderWithoutTemplatesOrPathShowsTheHeaderAlone) {
    auto window = Window();
    window->lstFolders_onClick(dir);
    window->lstFolders_onClick("");  // a folder without a file-system path changes nothing
    EXPECT_GT(window->grdfiles().Model().Rows(), 1);
    // A real folder without templates does clear the earlier listing, unlike the empty path above,
    // which leaves it standing.
    window->lstFolders_onClick((temp / "program").string());
    EXPECT_EQ(window->grdfiles().Model().Rows(), 1);
    EXPECT_TRUE(window->lstFolders().Folders().Model().filter() & QDir::Hidden);
}

TEST_F(FilePackWindowTest, MouseUpInColumnZeroTogglesTheMarkAndItsPicture) {
    auto window = Window();
    window->lstFolders_onClick(dir);
    jxgrid::Grid& grid = window->grdfiles();
    // Templates are listed collapsed, and a row hidden under a closed node cannot be clicked.
    grid.Model().ExpandAll();
    const auto markOf = [&](const std::string& id) {
        const int r = GridRow(*window, id);
        return window->Listing().Rows()[static_cast<std::size_t>(r - 1)].mark;
    };
    const auto pictureOf = [&](const std::string& id) {
        return grid.Model().Format(GridRow(*window, id), 0).picture;
    };
    // Taken before any click, while everything is selected, as the picture that the later ones are
    // compared with.
    const auto selected = pictureOf("2-TEMPLATEFILE");
    const struct {
        const char* clicked;
        int col;
        Mark view, group, templ;
    } steps[] = {
        {"2-LINE1.V3", 1, Mark::Selected, Mark::Selected, Mark::Selected},  // column 1 toggles nothing
        {"2-LINE1.V3", 0, Mark::NotSelected, Mark::Partly, Mark::Partly},
        {"2-LINE1.V3", 0, Mark::Selected, Mark::Selected, Mark::Selected},
    };
    for (const auto& step : steps) {
        ClickCell(grid, GridRow(*window, step.clicked), step.col);
        EXPECT_EQ(markOf("2-LINE1.V3"), step.view) << step.col;
        EXPECT_EQ(markOf("2-VIEWFILES"), step.group) << step.col;
        EXPECT_EQ(markOf("2-TEMPLATEFILE"), step.templ) << step.col;
        EXPECT_EQ(pictureOf("2-LINE1.V3") == selected, step.view == Mark::Selected);
        EXPECT_EQ(pictureOf("2-VIEWFILES") == selected, step.group == Mark::Selected);
    }
    // The outline's box opens and closes the node and leaves every mark.
    const int line1 = GridRow(*window, "2-TEMPLATEFILE");
    // The box is found from the same geometry the grid uses, so the click lands on it at whatever
    // outline level the row has.
    const QPoint box = jxgrid::TreeBoxRect(grid.Model(), line1, grid.CellRect(line1, 0)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(grid.Model().IsCollapsed(line1));
    EXPECT_EQ(markOf("2-TEMPLATEFILE"), Mark::Selected);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(grid.Model().IsCollapsed(line1));
    EXPECT_EQ(markOf("2-LINE1.V3"), Mark::Selected);

    ClickCell(grid, GridRow(*window, "2-LINE1.V3"), 0);
    jxtesting::Screenshot(*window, "jxfilepack_marks.png");
    // The view is now NotSelected while its group and template are Partly, so its picture has to
    // differ from both of theirs.
    EXPECT_NE(pictureOf("2-LINE1.V3"), pictureOf("2-TEMPLATEFILE"));
    EXPECT_NE(pictureOf("2-LINE1.V3"), pictureOf("2-VIEWFILES"));
}

TEST_F(FilePackWindowTest, SplitterReleaseIsClampedToTheInnerWidth) {
    auto window = Window();
    QFrame& split = window->imgSplit();
    const double inner = jxqt::PixelsToTwips(window->width());
    // The splitter starts at three tenths of the inner width. The allowance of 30 twips here and
    // below takes up the rounding between pixels and twips.
    EXPECT_NEAR(jxqt::PixelsToTwips(split.x()), inner * 0.3, 30);
    // Presses, moves and releases on the splitter, with PicSplit visible only while the button is
    // down. The move is sent as a hand-made event so that it carries the held left button. The
    // release comes back at the press point, so the expected places hold only if the last move
    // decides where the splitter lands.
    const auto drag = [&](int moveBy) {
        const QPoint at(2, split.height() / 2);
        QTest::mousePress(&split, Qt::LeftButton, {}, at);
        EXPECT_TRUE(window->PicSplit().isVisible());
        QMouseEvent move(QEvent::MouseMove, QPointF(at.x() + moveBy, at.y()), split.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&split, &move);
        QTest::mouseRelease(&split, Qt::LeftButton, {}, at);
        EXPECT_FALSE(window->PicSplit().isVisible());
    };
    // The first two drags overshoot and stop 300 twips from either edge. The third starts at the
    // right limit and goes to the pointer's place inside the splitter: pressed at 2 and moved by
    // -300 it lands 298 pixels further left, without allowing for the press offset.
    const struct {
        int moveBy;  // pixels from the press point
        bool fromHere;
        double expectedLeft;  // twips, from the splitter's place before the drag when fromHere
    } cases[] = {
        {-2000, false, 300}, {5000, false, inner - 300}, {-300, true, jxqt::PixelsToTwips(-300 + 2)}};
    for (const auto& c : cases) {
        const double before = jxqt::PixelsToTwips(split.x());
        drag(c.moveBy);
        EXPECT_NEAR(jxqt::PixelsToTwips(split.x()), c.fromHere ? before + c.expectedLeft : c.expectedLeft, 30)
            << c.moveBy;
        EXPECT_NEAR(window->SplitRatio(), jxqt::PixelsToTwips(split.x()) / inner, 0.01);
        // The folder tree ends where the splitter begins and the grid starts where it ends, so
        // both panes must have followed the drag.
        EXPECT_EQ(window->lstFolders().width(), split.x());
        EXPECT_EQ(window->grdfiles().x(), split.x() + split.width());
    }
}

TEST_F(FilePackWindowTest, AboutLabelShowsTheAboutBox) {
    QString shown;
    // The driver is handed the dialog in place of a user, which lets the test read the title
    // without anyone closing the box.
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        if (auto* about = dynamic_cast<jxqt::AboutBox*>(&dialog)) shown = about->lblAppTitle().text();
    });
    auto window = Window();
    QTest::mouseClick(&window->lblHelp(), Qt::LeftButton);
    // The Help label must not bring up the About box; only the second click may fill the title.
    EXPECT_TRUE(shown.isEmpty());
    QTest::mouseClick(&window->lblAbout(), Qt::LeftButton);
    EXPECT_EQ(shown.toStdString(), "JXFilePack");
}

TEST_F(FilePackWindowTest, BuildPackageWritesTheChosenZipAndSaysSo) {
    auto window = Window();
    window->lstFolders_onClick(dir);
    // The name is answered without an extension, and the package is expected under it with .ZIP
    // added.
    const std::string target = (temp / "out" / "pack").string();
    std::filesystem::create_directories(temp / "out");
    ui::headless::QueueAnswer(ui::Answer::Text(target));
    QTest::mouseClick(&window->cmdBuild(), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(target + ".ZIP"));
    int error = 0;
    zip_t* zip = zip_open((target + ".ZIP").c_str(), ZIP_RDONLY, &error);
    ASSERT_TRUE(zip);
    std::vector<std::string> names;
    // The names are copied into strings because libzip's pointers are valid only while the archive
    // is open.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names.push_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
    zip_close(zip);
    // The popup is packed under its name on disk, parts.ypt, even though its grid row shows
    // parts.YPT.
    for (const char* name : {"LINE1.jxt", "LINE1.V3", "parts.ypt", "bare.jxt", "LINE1.yvm"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
            << name << " " << testing::PrintToString(names);
    const auto& log = ui::headless::Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "SaveFile");
    EXPECT_EQ(log[0].title, "Save Jexline Package File As...");
    EXPECT_EQ(log[1].prompt, "JxFilePack Has Succesfully Created the '" + target + ".ZIP' Zip Package.");
    EXPECT_EQ(log[1].title, "JXFilePack");

    ui::headless::Clear();
    std::filesystem::remove(target + ".ZIP");
    // An answer without text stands for a cancelled dialog: the dialog itself is the single log
    // entry, with no package and no message after it.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    QTest::mouseClick(&window->cmdBuild(), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(target + ".ZIP"));
    EXPECT_EQ(ui::headless::Log().size(), 1u);
}

TEST_F(FilePackWindowTest, CloseEndsTheWindow) {
    auto window = Window();
    QTest::mouseClick(&window->cmdClose(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FilePackWindowTest, TraceLinesInOrder) {
    const auto log = temp / "trace.txt";
    setenv("JX_TRACE", log.c_str(), 1);
    // The trace keeps state between tests, so it is reset after the variable is set and again once
    // it is removed; otherwise this log could carry over into a later test.
    trace::ResetForTesting();
    trace::SetProgramName("JXFilePack");
    {
        auto window = Window();
        window->lstFolders_onClick(dir);
    }
    unsetenv("JX_TRACE");
    trace::ResetForTesting();
    const std::string text = temp.Read("trace.txt");
    // Each search begins at the previous hit, so other lines may stand between the expected words
    // but their order has to hold. The second Start, for instance, must come after Resize_Form.
    std::size_t at = 0;
    for (const std::string line : {"Form_Load", "Start", "Resize_Form", "Start", "lstFolders_onClick",
                                   "Clicked", "Load_Grid", "Start", "Open template: ", "End"}) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    }
}

}  // namespace
}  // namespace support
