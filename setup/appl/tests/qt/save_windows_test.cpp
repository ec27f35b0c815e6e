#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/fs/File.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "platform/qt/WindowProgress.h"
#include "platform/ui/Ui.h"
#include "setup/appl/qt/ApplStart.h"
#include "setup/appl/qt/dlgDataSave.h"
#include "setup/appl/qt/dlgSaveFail.h"
#include "setup/appl/qt/frmPacifier.h"
#include "setup/appl/tests/qt/WindowTestSupport.h"
#include "testing/TempFolder.h"

namespace jxappl {
namespace {

using test::App;
using test::Screenshot;

class SaveWindowsTest : public ::testing::Test {
protected:
    SaveWindowsTest() {
        App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    ~SaveWindowsTest() override {
        jxqt::SetModalDriverForTesting({});
        ui::headless::Clear();
    }
    EditorState state;
};

TEST_F(SaveWindowsTest, DataDialogIsLeftOnlyByOk) {
    qt::dlgDataSave dialog("12 Records were detected in original application");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Jexline Data Detected");
    EXPECT_EQ(dialog.lblRecords().text(), "12 Records were detected in original application");
    EXPECT_EQ(dialog.chkData().text(), "Save Data  with Template.");
    EXPECT_TRUE(dialog.chkData().isChecked());
    EXPECT_EQ(dialog.width(), jxqt::TwipsToPixels(4308));
    Screenshot(dialog, "dlgDataSave.png");
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    dialog.chkData().setChecked(false);
    dialog.OKButton().click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.SaveDataWithTemplate());

    jxqt::SetModalDriverForTesting([](QDialog& shown) { shown.close(); });
    EXPECT_TRUE(qt::dlgDataSave::Ask("3 Records were detected in original application", nullptr));
}

// The data question and both forms of the failure dialog show their texts whole, at the smaller
// screen too.
TEST_F(SaveWindowsTest, DialogsShowTheirTextsWhole) {
    const std::initializer_list<QSize> screens = {jxtesting::kScreen800, jxtesting::kScreen1024,
                                                  jxtesting::kScreen1280};
    {
        qt::dlgDataSave dialog("12345 Records were detected in original application");
        jxtesting::ExpectLegible(dialog, "appl_data_save", screens);
        dialog.OKButton().click();
    }
    LocalFileLocks nobody;
    for (const auto& [form, name] :
         {std::pair{BuildSaveFailForm("C:\\apps\\LINE4.JXT", &nobody, 2, "Permission denied"), "list"},
          std::pair{BuildSaveFailForm("C:\\apps\\LINE4.JXT", nullptr, 1, ""), "short"}}) {
        qt::dlgSaveFail dialog(form, state);
        jxtesting::ExpectLegible(dialog, std::string("appl_save_fail_") + name, screens);
        dialog.cmdCancel().click();
    }
}

TEST_F(SaveWindowsTest, FailureDialogFormsAndButtons) {
    // Nobody holds the file, and the commit failed twice in a row.
    LocalFileLocks nobody;
    const SaveFailForm listForm = BuildSaveFailForm("C:\\apps\\LINE4.JXT", &nobody, 2, "Permission denied");
    {
        qt::dlgSaveFail dialog(listForm, state);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "File Access Error");
        EXPECT_EQ(dialog.height(), jxqt::TwipsToPixels(5000));
        EXPECT_EQ(dialog.width(), jxqt::TwipsToPixels(4512));
        EXPECT_TRUE(dialog.lstUsers().isVisible());
        EXPECT_EQ(dialog.lstUsers().headerItem()->text(0), "Error Information");
        EXPECT_EQ(dialog.lstUsers().topLevelItem(0)->text(0), "Permission denied");
        EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), " Jexline File Access Error");
        const int gap = dialog.cmdSaveAs().x() - (dialog.cmdRetry().x() + dialog.cmdRetry().width());
        EXPECT_EQ(dialog.cmdRetry().x(), gap);
        EXPECT_EQ(dialog.cmdCancel().x() - (dialog.cmdSaveAs().x() + dialog.cmdSaveAs().width()), gap);
        Screenshot(dialog, "dlgSaveFail_list.png");
        dialog.cmdCancel().click();
        EXPECT_EQ(dialog.Choice(), SaveFailChoice::Cancel);
        EXPECT_TRUE(state.SaveCancel);
    }
    const SaveFailForm shortForm = BuildSaveFailForm("C:\\apps\\LINE4.JXT", nullptr, 1, "");
    qt::dlgSaveFail dialog(shortForm, state);
    dialog.show();
    EXPECT_FALSE(state.SaveCancel);
    EXPECT_EQ(dialog.height(), jxqt::TwipsToPixels(3400));
    EXPECT_FALSE(dialog.lstUsers().isVisible());
    Screenshot(dialog, "dlgSaveFail_short.png");
    dialog.close();
    EXPECT_EQ(dialog.Choice(), SaveFailChoice::Retry);

    // Save As cancelled in the file dialog keeps the dialog open.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    qt::dlgSaveFail again(shortForm, state);
    again.show();
    again.cmdSaveAs().click();
    EXPECT_TRUE(again.isVisible());
}

// Shown modally, the dialog's close box retries the commit; a run with nobody to answer it cancels
// the save, which has waited for the file through its bound before asking.
TEST_F(SaveWindowsTest, FailureDialogClosedRetriesAndUnansweredCancels) {
    const SaveFailForm form = BuildSaveFailForm("C:\\apps\\LINE4.JXT", nullptr, 1, "");
    const struct {
        const char* name;
        jxqt::ModalDriver driver;
        SaveFailChoice expected;
    } cases[] = {{"closed", [](QDialog& shown) { shown.close(); }, SaveFailChoice::Retry},
                 {"nobody to answer", {}, SaveFailChoice::Cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jxqt::SetModalDriverForTesting(c.driver);
        state.SaveCancel = false;
        EXPECT_EQ(qt::dlgSaveFail::Show(form, state, nullptr), c.expected);
        EXPECT_EQ(state.SaveCancel, c.expected == SaveFailChoice::Cancel);
    }
}

TEST_F(SaveWindowsTest, ProgressWindowRefusesTheUsersClose) {
    jxqt::WindowProgress progress([] { return std::make_unique<qt::frmPacifier>(); });
    progress.ShowRange("Saving C:\\Apps\\LINE1.JXT", 0, 7);
    progress.SetValue(3);
    auto& pacifier = dynamic_cast<qt::frmPacifier&>(*progress.Window());
    EXPECT_EQ(pacifier.width(), jxqt::TwipsToPixels(6000));
    EXPECT_EQ(pacifier.PacifierControl1().Max(), 7);
    EXPECT_EQ(pacifier.PacifierControl1().Value(), 3);
    EXPECT_EQ(pacifier.PacifierControl1().StatusText(), "Saving C:\\Apps\\LINE1.JXT");
    EXPECT_EQ(pacifier.lblAppName().text(), "JX SETUP Applications");
    Screenshot(pacifier, "frmPacifier.png");
    EXPECT_FALSE(pacifier.close());  // Alt+F4 asks the same
    EXPECT_TRUE(pacifier.isVisible());
    progress.Unload();
    EXPECT_EQ(progress.Window(), nullptr);
}

TEST_F(SaveWindowsTest, SaveAsThroughTheWindowWritesTheApplication) {
    jxtest::TempFolder temp;
    const std::string folder = (temp / "apps").string() + "/";
    std::filesystem::create_directories(folder);
    auto editor = qt::Main("@" + folder);
    ASSERT_TRUE(editor);
    editor->window->txtScript().setPlainText("Sub A\nEnd Sub");
    ui::headless::QueueAnswer(ui::Answer::Text(folder + "LINE1"));
    editor->window->SaveAsCommand();
    EXPECT_TRUE(files::exists(folder + "LINE1.JXT"));
    EXPECT_EQ(files::ReadAllBytes(folder + "LINE1.jxx"), "Sub A\r\nEnd Sub\r\n");
    EXPECT_FALSE(editor->state.IsDirty);
    EXPECT_TRUE(editor->window->isEnabled());
    EXPECT_EQ(editor->window->txtScript().toPlainText(), "Sub A\nEnd Sub\n");
    editor->window->close();
}

}  // namespace
}  // namespace jxappl
