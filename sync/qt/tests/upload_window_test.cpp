/*
 * Runs the send window against a real template folder, the real engine and a device that is a
 * folder on disk. SetUp writes an application with two listed views and makes its folder the last
 * one used, which is where a new frmUpload opens. Tests select a node, start the send by button,
 * double click or direct call, and then look at the prompts, the device files, the log and the
 * main window's list. Prompts are answered and logged headlessly, so no test waits for a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <filesystem>
#include <string>

#include "engine/JXaccess.h"
#include "platform/device/Device.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/qt/Units.h"
#include "select/JXselect.h"
#include "select/ViewCollections.h"
#include "select/ViewState.h"
#include "sync/qt/ProgramWindows.h"
#include "sync/qt/TemplateTree.h"
#include "sync/qt/frmUpload.h"
#include "sync/tests/DeviceTest.h"
#include "testing/QtTesting.h"

namespace jxsync::qt::testing {
namespace {

// Folder and file on the device are both named after the template file and the view: line1 and
// Main give line1[Main].
constexpr const char* kDeviceFolder = "Program Files/PocketJX/Templates/line1[Main]/";

class UploadWindowTest : public jxsync::test::DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The base SetUp comes first because it resets the shared state that the later lines build
        // on, such as the empty device listing.
        jxsync::SetWindows(&windows);
        std::filesystem::create_directories(temp / "empty");
        CreateApplication();
        // A template the engine refuses to read: it is left out of the tree.
        files::WriteAllBytes(Folder() + "/broken.jxt", "[ATTRIBUTE]\r\n  SEGMENT      = 1\r\n");
        // Has to be set before a test makes its frmUpload, which reads the starting folder from
        // here.
        jxsync::SyncState::Instance().LastTemplateFolder = Folder();
    }
    void TearDown() override {
        jxselect::ResetViewStateForTesting();
        jxsync::SetWindows(nullptr);
        DeviceTest::TearDown();
    }

    std::string Folder() const { return (temp / "apps").string(); }
    std::string Base() const { return Folder() + "/line1"; }

    // "Main" is a saved view of two columns; "Lost" is listed but has no view file.
    void CreateApplication() {
        std::filesystem::create_directories(Folder());
        jxaccess::JXaccess a;
        a.setTitle("Line 3");
        a.Fields()->Add("Date", "T", 8);
        a.Fields()->Add("Time", "T", 8);
        a.Fields()->Add("Width", "N", 8, 2);
        // The title and fields are in place before this point, since opening in FileCreate mode
        // writes the application from what the object holds.
        a.setOpenMode(jxaccess::FileCreate);
        a.OpenFile(vb::Variant(Base()));
        a.CloseFile();
        files::WriteAllBytes(Base() + ".YVM",
                             "[VIEWS]\r\n   DEFAULT      = 0\r\n   VIEW         = 1,Main\r\n"
                             "   VIEW         = 2,Lost\r\n");
        auto select = jxselect::JXselect::Create();
        select->setFilename(Base() + ".jxt");
        select->Initialize(false);
        // Starts from no columns, so the saved view holds just those added below.
        select->ResultField()->Clear();
        auto& date = *select->ResultField()->Add(0, 1, 0, "Date")->JXfield();
        date.setFieldType("T");
        date.setLength(8);
        auto& time = *select->ResultField()->Add(0, 2, 0, "Time")->JXfield();
        time.setFieldType("T");
        time.setLength(8);
        auto& width = *select->ResultField()->Add(0, 3, 0, "Width")->JXfield();
        width.setFieldType("N");
        width.setLength(8);
        width.setDecimals(2);
        select->SaveView("Main");
        // Released before the view state is reset, so that nothing its destruction does can leave
        // state behind for the window under test.
        select.reset();
        jxselect::ResetViewStateForTesting();
    }

    // Searches by caption because view nodes have an empty key and cannot be fetched through Item.
    // A missing view throws, which gtest reports as a failure of the test.
    jxqt::KeyedNode& View(frmUpload& upload, const std::string& name) {
        for (const auto& view : upload.tvTemplates().Nodes().Item("line1.jxt").Children())
            if (view->Text() == name) return *view;
        throw std::runtime_error("no view " + name);
    }
    void Select(frmUpload& upload, jxqt::KeyedNode& node) {
        upload.tvTemplates().Nodes().setSelectedItem(&node);
        // The selection is set in code, so the handler for a user's click is called by hand; it
        // decides whether cmdGo is enabled.
        upload.NodeClick();
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const ui::Shown& s : ui::headless::Log()) prompts.push_back(s.prompt);
        return prompts;
    }
    bool Listed(const std::string& key) {
        DeviceList& list = windows.Main().List();
        // Rows are numbered from 1 to RowCount() inclusive.
        for (int32_t row = 1; row <= list.RowCount(); ++row)
            if (list.RowAt(row).Key == key) return true;
        return false;
    }

    // The base class and its device exist before these members. The application must precede the
    // windows, because Qt allows no widget without one.
    QApplication& app = jxtesting::App();  // before the windows
    ProgramWindows windows;
};

TEST_F(UploadWindowTest, TheTreeListsTheFolderTemplatesWithTheirViews) {
    frmUpload upload(&windows.Main());
    EXPECT_EQ(upload.windowTitle().toStdString(), "Send Template to PocketJX");
    EXPECT_EQ(upload.cmdGo().text().toStdString(), "Send Template to PocketJX");
    EXPECT_EQ(upload.width(), jxqt::TwipsToPixels(7545));
    EXPECT_EQ(upload.height(), jxqt::TwipsToPixels(3645));
    EXPECT_FALSE(upload.cmdGo().isEnabled());
    EXPECT_DOUBLE_EQ(upload.SplitPosition(), 0.5);
    EXPECT_TRUE(files::EqualsIgnoreCase(files::WithTrailingSeparator(upload.FolderTree().CurrentFolder()),
                                        files::WithTrailingSeparator(Folder())));

    const jxqt::KeyedNodes& nodes = upload.tvTemplates().Nodes();
    ASSERT_EQ(nodes.Roots().size(), 1u);
    const jxqt::KeyedNode& root = *nodes.Roots()[0];
    EXPECT_EQ(root.Key(), "ROOT");
    EXPECT_EQ(root.Text(), "Templates");
    EXPECT_TRUE(root.Expanded());
    ASSERT_EQ(root.Children().size(), 1u);  // the broken file is left out
    const jxqt::KeyedNode& line1 = *root.Children()[0];
    EXPECT_EQ(line1.Key(), "line1.jxt");
    EXPECT_EQ(line1.Text(), "Line 3");
    ASSERT_EQ(line1.Children().size(), 2u);
    EXPECT_EQ(line1.Children()[0]->Text(), "Main");
    EXPECT_EQ(line1.Children()[1]->Text(), "Lost");
    // A view is told by its place under a template and not by a key, hence the checks of
    // IsViewNode on all three levels.
    EXPECT_TRUE(line1.Children()[0]->Key().empty());
    EXPECT_TRUE(IsViewNode(line1.Children()[0].get()));
    EXPECT_FALSE(IsViewNode(&line1));
    EXPECT_FALSE(IsViewNode(&root));
}

TEST_F(UploadWindowTest, OnlyAViewNodeCanBeSent) {
    // The window deletes itself on closing, so a test that closes it needs one made with new. The
    // QPointer turns null once it is gone.
    auto* upload = new frmUpload(&windows.Main());
    QPointer<frmUpload> alive(upload);
    upload->show();
    jxqt::KeyedNodes& nodes = upload->tvTemplates().Nodes();
    for (jxqt::KeyedNode* node : {&nodes.Item("ROOT"), &nodes.Item("line1.jxt")}) {
        Select(*upload, *node);
        EXPECT_FALSE(upload->cmdGo().isEnabled()) << node->Text();
        upload->DblClick();
        // Called directly because click() does nothing on a disabled button; this reaches the
        // handler's own check of the selection.
        upload->cmdGo_Click();
    }
    nodes.setSelectedItem(nullptr);
    upload->cmdGo_Click();
    // Two nodes with one cmdGo_Click each, plus the call without a selection, make 3 prompts.
    // DblClick on a node that is no view stays silent, or there would be 5.
    EXPECT_EQ(Prompts(), std::vector<std::string>(3, "please select a valid view"));
    EXPECT_EQ(ui::headless::Log()[0].title, "PocketJXSync");
    ASSERT_TRUE(alive);
    EXPECT_TRUE(upload->isVisible());
    Select(*upload, View(*upload, "Main"));
    EXPECT_TRUE(upload->cmdGo().isEnabled());
    upload->close();
}

TEST_F(UploadWindowTest, AFolderWithoutTemplatesEmptiesTheTree) {
    frmUpload upload(&windows.Main());
    ASSERT_TRUE(upload.FolderTree().setCurrentFolder((temp / "empty").string()));
    // Even the ROOT node goes when the folder has no templates. Coming back gives 4 nodes: ROOT,
    // line1.jxt, Main and Lost, again without the broken file.
    EXPECT_EQ(upload.tvTemplates().Nodes().Count(), 0);
    ASSERT_TRUE(upload.FolderTree().setCurrentFolder(Folder()));
    EXPECT_EQ(upload.tvTemplates().Nodes().Count(), 4);
}

TEST_F(UploadWindowTest, ASendWritesTheDefinitionListsItAndCloses) {
    auto* upload = new frmUpload(&windows.Main());
    QPointer<frmUpload> alive(upload);
    upload->show();
    Select(*upload, View(*upload, "Main"));
    upload->cmdGo().click();
    // Closing only posts the deletion, and no event loop runs here to deliver it. Without this
    // line the pointer below would still be set.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(alive);
    EXPECT_TRUE(Prompts().empty());
    const std::string definition = temp.Read(std::string("device/") + kDeviceFolder + "line1[Main].JXT");
    EXPECT_TRUE(definition.starts_with("[GENERAL]\r\n  TITLE        = Line 3\r\n")) << definition;
    EXPECT_TRUE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.GO")));
    const std::string path = files::WithTrailingSeparator(Folder()) + "line1.jxt";
    EXPECT_NE(Log().find("Template: " + path + " was added to PocketJX"), std::string::npos) << Log();
    // SetUp stored the folder without a trailing separator, so finding one here shows that the
    // send itself wrote the value.
    EXPECT_EQ(jxsync::SyncState::Instance().LastTemplateFolder, files::WithTrailingSeparator(Folder()));
    DeviceList& list = windows.Main().List();
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_TRUE(list.IsTemplateRow(1));
    // The key joins file and view name, while the title comes from inside the template and the
    // detail is the view alone.
    EXPECT_EQ(list.RowAt(1).Key, "T - line1[Main]");
    EXPECT_EQ(list.RowAt(1).Title, "Line 3");
    EXPECT_EQ(list.RowAt(1).Detail, "Main");
    EXPECT_FALSE(windows.Pacifier().isVisible());

    // Sent again and kept: the question, then the window closes with nothing changed.
    ui::headless::Clear();
    // Queued beforehand, because the question comes up inside DblClick and is answered before that
    // call returns.
    ui::headless::QueueAnswer(ui::Answer::Button(ui::vbNo));
    upload = new frmUpload(&windows.Main());
    alive = upload;
    upload->show();
    // It opens in the folder of the template sent.
    EXPECT_EQ(files::WithTrailingSeparator(upload->FolderTree().CurrentFolder()),
              files::WithTrailingSeparator(Folder()));
    Select(*upload, View(*upload, "Main"));
    // On a view node a double click starts the same send as the button does.
    upload->DblClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Template line1[Main] Already Exists. Do you wish to Update?"});
    // Declining must not add a second row for the same template.
    EXPECT_EQ(list.RowCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.JX")));
}

// A send that fails partway may leave neither folder nor .GO file on the device, no line in the
// log, no row in the window and no entry in the listing. A leftover entry would make the next
// attempt ask about an update of something that was never sent.
TEST_F(UploadWindowTest, AFailedDeviceWriteLeavesNoTrace) {
    // Makes the device write come up short, so the definition file cannot be completed.
    device::SetShortWriteForTesting(10);
    auto* upload = new frmUpload(&windows.Main());
    upload->show();
    Select(*upload, View(*upload, "Main"));
    upload->cmdGo_Click();

    EXPECT_EQ(Prompts(),
              std::vector<std::string>{"Error writing file '" + std::string(jxsync::test::kTemplates) +
                                       "\\line1[Main]\\line1[Main].JXT'"});
    EXPECT_FALSE(std::filesystem::exists(OnDevice(kDeviceFolder)));
    EXPECT_FALSE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.GO")));
    EXPECT_EQ(Log().find("was added to PocketJX"), std::string::npos);
    EXPECT_FALSE(Listed("T - line1[Main]"));
    // Nothing stands in the way of the next send.
    EXPECT_EQ(jxsync::SyncState::Instance().DeviceInfo->Templates().Count(), 0);
}

// The tree goes by the list in the .YVM file and does not look for the view's own file, so Lost
// can be selected like any other view. The error appears only when the definition is built, which
// has to happen before anything is written to the device.
TEST_F(UploadWindowTest, ADefinitionThatCannotBeBuiltIsShownAndNothingIsSent) {
    auto* upload = new frmUpload(&windows.Main());
    upload->show();
    Select(*upload, View(*upload, "Lost"));
    upload->cmdGo_Click();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Error - View 'Lost' not found!");
    EXPECT_EQ(ui::headless::Log()[0].title, "PocketJXSync");
    EXPECT_FALSE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/line1[Lost]")));
    EXPECT_FALSE(std::filesystem::exists(OnDevice("Program Files/PocketJX/Templates/PocketJX.GO")));
    EXPECT_EQ(windows.Main().List().RowCount(), 0);
}

TEST_F(UploadWindowTest, TheSplitterDropIsKeptFromBothSides) {
    frmUpload upload(&windows.Main());
    // Converted back from the real width, since a window is a whole number of pixels wide and
    // rounding could move it off the nominal 7545 twips.
    const double inner = jxqt::PixelsToTwips(upload.width());
    upload.DropSplitter(50);
    // A drop at 50 lies within the 300 twips kept free on each side, so the stored ratio is 300 /
    // inner. At a width of 7545 the far drop below ends at 7245.
    EXPECT_DOUBLE_EQ(upload.SplitPosition(), 300 / inner);
    EXPECT_EQ(upload.imgSplit().x(), jxqt::TwipsToPixels(300));
    upload.DropSplitter(inner);
    EXPECT_DOUBLE_EQ(upload.SplitPosition(), (inner - 300) / inner);
    // QRect::right() is the last pixel inside the rectangle, so the tree begins at the very next
    // one, without gap or overlap.
    EXPECT_EQ(upload.tvTemplates().x(), upload.imgSplit().geometry().right() + 1);
}

TEST_F(UploadWindowTest, Screenshot) {
    frmUpload upload(&windows.Main());
    // This window lives on the stack; deleting itself on close would destroy it a second time.
    upload.setAttribute(Qt::WA_DeleteOnClose, false);
    upload.show();
    upload.tvTemplates().Nodes().Item("line1.jxt").setExpanded(true);
    Select(upload, View(upload, "Main"));
    jxtesting::Screenshot(upload, "sync_send_window.png");
}

TEST_F(UploadWindowTest, ShowsItsTextsWhole) {
    frmUpload upload(&windows.Main());
    upload.setAttribute(Qt::WA_DeleteOnClose, false);
    // Unfolded so that the captions of the views are on show for the check too.
    upload.tvTemplates().Nodes().Item("line1.jxt").setExpanded(true);
    jxtesting::ExpectLegible(upload, "sync_send");
}

}  // namespace
}  // namespace jxsync::qt::testing
