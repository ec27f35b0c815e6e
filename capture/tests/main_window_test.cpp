/*
 * Drives qt::frmMain with no user present: the tests put text into its boxes, call its methods or
 * click its buttons, and check what the window shows afterwards. Questions and file dialogs are
 * answered through ui::headless, which also logs each prompt, and modal forms go to a driver
 * function; both have to be set up before the call that needs them. CurrentConfiguration() is the
 * state that windows and tests share, so results are read back from it as well as from the
 * controls. Files are written, opened and saved in a temporary folder.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "capture/core/basFunctions.h"
#include "capture/qt/frmDeviceSettings.h"
#include "capture/qt/frmMain.h"
#include "capture/qt/frmScript.h"
#include "capture/tests/WindowFixture.h"
#include "platform/fs/File.h"
#include "platform/qt/AboutBox.h"
#include "testing/TempFolder.h"

namespace jxcapture {
namespace {

// Extends the shared window fixture with a scratch folder and two helpers, one that fills a window
// with named fields and one that reads the names back from its list.
class CaptureMainWindowTest : public WindowFixture {
protected:
    // A window whose configuration holds fields of these names, the last one selected.
    std::unique_ptr<qt::frmMain> WindowWith(const std::vector<std::string>& names) {
        auto window = std::make_unique<qt::frmMain>(folder_.path().string() + "/");
        for (const std::string& name : names) {
            window->AddField();
            // setText only changes the box. LeaveBox does what losing the focus would do, checking
            // the text and storing it in the field that AddField has just selected, so the three
            // calls must stay in this order.
            window->txtFieldProp(qt::kFieldName).setText(QString::fromStdString(name));
            // EXPECT rather than ASSERT, because a fatal assertion needs a function returning
            // void. A duplicate or otherwise invalid name in the argument shows up here with its
            // text.
            EXPECT_TRUE(window->LeaveBox(qt::kFieldName)) << name;
        }
        return window;
    }
    // Reads the list widget and not the configuration, so a change that reached the fields but
    // never the screen is noticed. The order is that of the rows.
    std::vector<std::string> Listed(qt::frmMain& window) {
        std::vector<std::string> names;
        for (int i = 0; i < window.lstDeviceFields().count(); ++i)
            names.push_back(window.lstDeviceFields().item(i)->text().toStdString());
        return names;
    }

    // As a fixture member it outlives the windows, which are locals of the test bodies, so the
    // path they were given stays valid for as long as they exist.
    jxtest::TempFolder folder_;
};

TEST_F(CaptureMainWindowTest, AtLoadNothingCanBeEditedAndThePortIsOpen) {
    qt::frmMain window;
    EXPECT_EQ(window.windowTitle(), "JX RS-232 Setup");
    EXPECT_FALSE(window.cmdSave().isEnabled());
    EXPECT_FALSE(window.cmdDelete().isEnabled());
    EXPECT_FALSE(window.txtFieldProp(qt::kFieldName).isEnabled());
    EXPECT_FALSE(window.cmdAdvanced().isEnabled());
    EXPECT_EQ(window.cmdOpen().toolTip(), "Open configuration file");
    EXPECT_EQ(window.cmdNew().toolTip(), "Add new field");
    // The count is taken before show() and before a timer tick, so it is the constructor that
    // opens the port, and it does so once.
    EXPECT_EQ(line_->opened, 1);
    EXPECT_EQ(window.lblStatus().text(), "Waiting for communication");
    window.show();
    jxtesting::Screenshot(window, "capture_main_closed.png");
}

TEST_F(CaptureMainWindowTest, ANewFieldIsSelectedNumericAndAbsolute) {
    qt::frmMain window;
    window.AddField();
    ASSERT_EQ(Listed(window), std::vector<std::string>{"New Field"});
    EXPECT_EQ(window.cboFieldType().currentText(), "Numeric");
    // Box and field are compared separately: the combo box could show a type that was never stored
    // in the field.
    EXPECT_EQ(window.EditedField()->FieldType, "Numeric");
    EXPECT_EQ(window.TabStrip1().currentIndex(), qt::kAbsoluteTab);
    EXPECT_EQ(window.lblStartOffset().text(), "Start :");
    EXPECT_TRUE(window.cmdSave().isEnabled());
    EXPECT_TRUE(window.cmdDelete().isEnabled());
    // With the absolute tab in front the find text has no part in placing the field, so its box is
    // both disabled and read-only.
    EXPECT_FALSE(window.txtFieldProp(qt::kFindText).isEnabled());
    EXPECT_TRUE(window.txtFieldProp(qt::kFindText).isReadOnly());
}

TEST_F(CaptureMainWindowTest, NamesAreCheckedWhenTheBoxIsLeft) {
    auto window = WindowWith({"Weight", "Unit"});
    QLineEdit& name = window->txtFieldProp(qt::kFieldName);
    struct Case {
        const char* typed;
        bool passes;
        const char* message;
    };
    // The cases run in turn on the second field, Unit, while the first stays Weight. WEIGHT
    // collides because names are compared without regard to case; Unit passes because a field does
    // not collide with itself; blanks alone are refused without a message; " Tare " is stored
    // trimmed. The successful rename comes last so that the earlier cases still meet a field
    // called Unit.
    const Case cases[] = {
        {"WEIGHT", false, "MsgBox: A field by that name already exists. Please choose another name."},
        {"a?b", false, "MsgBox: Field name contains invalid characters."},
        {"   ", false, nullptr},
        {"Unit", true, nullptr},
        {" Tare ", true, nullptr},
    };
    for (const Case& c : cases) {
        // Empties the log so that Asked() holds the prompts of this case alone.
        ui::headless::Clear();
        name.setText(c.typed);
        EXPECT_EQ(window->LeaveBox(qt::kFieldName), c.passes) << c.typed;
        // A null message means that no prompt may appear, which also covers the refusal that stays
        // silent.
        EXPECT_EQ(Asked(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.typed;
    }
    // Only the last case changed anything: the list and the field both hold the trimmed name, and
    // Weight is untouched.
    EXPECT_EQ(Listed(*window), (std::vector<std::string>{"Weight", "Tare"}));
    EXPECT_EQ(window->EditedField()->Name, "Tare");
}

TEST_F(CaptureMainWindowTest, NumbersAreRoundedHalfToEvenAndMustFitSixteenBits) {
    auto window = WindowWith({"Weight"});
    QLineEdit& max = window->txtFieldProp(qt::kMaxValue);
    struct Case {
        const char* typed;
        bool passes;
        int16_t stored;
    };
    // A half goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The last two cases rely
    // on that order, since a refused text must leave the 14 in place. 40000 is refused because an
    // int16_t ends at 32767.
    const Case cases[] = {{"12.5", true, 12}, {"13.5", true, 14}, {"", false, 14}, {"40000", false, 14}};
    for (const Case& c : cases) {
        max.setText(c.typed);
        EXPECT_EQ(window->LeaveBox(qt::kMaxValue), c.passes) << c.typed;
        EXPECT_EQ(window->EditedField()->MaxValue, c.stored) << c.typed;
    }
    max.setText("");
    max.setFocus();
    // Keys are sent one by one because setText does not pass through the checks on typing. The
    // minus sign and the letters are dropped, and the digits and the point remain.
    QTest::keyClicks(&max, "-a1.5x");
    EXPECT_EQ(max.text(), "1.5");
}

TEST_F(CaptureMainWindowTest, DeletingSelectsTheFieldThatTookItsPlace) {
    auto window = WindowWith({"A", "B", "C"});
    window->SelectListEntry(1);
    // Removing row 1 of A, B, C moves C up into row 1. The selection stays at that row, so the
    // boxes now edit C.
    window->DeleteField(1);
    EXPECT_EQ(Listed(*window), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(window->EditedField()->Name, "C");
    EXPECT_EQ(window->lstDeviceFields().currentRow(), 1);
    // C was the last row, so nothing moves up into row 1 and the selection falls back to A in row
    // 0.
    window->DeleteField(1);
    EXPECT_EQ(window->EditedField()->Name, "A");
    window->DeleteField(0);
    // With the list empty there is no edited field: the pointer is null, and the boxes are
    // disabled and cleared so that the deleted name does not linger.
    EXPECT_EQ(window->EditedField(), nullptr);
    EXPECT_FALSE(window->cmdDelete().isEnabled());
    EXPECT_FALSE(window->txtFieldProp(qt::kFieldName).isEnabled());
    EXPECT_EQ(window->txtFieldProp(qt::kFieldName).text(), "");
}

TEST_F(CaptureMainWindowTest, TheMoveButtonsFollowTheSelection) {
    auto window = WindowWith({"A", "B", "C"});
    window->SelectListEntry(0);
    EXPECT_FALSE(window->cmdMoveUp().isEnabled());
    EXPECT_TRUE(window->cmdMoveDn().isEnabled());
    window->SelectListEntry(1);
    // The argument true moves up and false moves down. B goes from row 1 to row 2, the end of the
    // list, which leaves only the way up open.
    window->MoveField(false);
    EXPECT_EQ(Listed(*window), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(window->lstDeviceFields().currentRow(), 2);
    EXPECT_TRUE(window->cmdMoveUp().isEnabled());
    EXPECT_FALSE(window->cmdMoveDn().isEnabled());
    // Two steps take B from row 2 to row 0. This works only if the selection travels with the
    // moved field; otherwise the second call would move a different one.
    window->MoveField(true);
    window->MoveField(true);
    EXPECT_EQ(Listed(*window), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_FALSE(window->cmdMoveUp().isEnabled());
    EXPECT_TRUE(window->cmdMoveDn().isEnabled());
}

TEST_F(CaptureMainWindowTest, LeavingRelativeAsksBeforeTheFindTextGoes) {
    auto window = WindowWith({"Weight"});
    // The reference is taken once and read after both tab changes, so the switch has to edit this
    // same field object and not replace it.
    DeviceField& field = *window->EditedField();
    field.FindText = "WT:";
    field.FindCount = 1;
    // Both numbers name the same place. Start counts from the find text, StartAbsolute from the
    // beginning of the message, so the find text stands at 10 and 10 + 4 = 14.
    field.Start = 4;
    field.StartAbsolute = 14;
    // The values were written straight into the field, past the window, so it has to be told to
    // show them. Having a find text is what brings up the relative tab.
    window->ShowField();
    EXPECT_EQ(window->TabStrip1().currentIndex(), qt::kRelativeTab);
    EXPECT_EQ(window->lblStartOffset().text(), "Offset :");
    EXPECT_TRUE(window->RelativeMode());

    // The answer has to be ready beforehand, because the question is asked inside setCurrentIndex.
    // After a No the tab bar returns to the relative tab and the field keeps its values.
    Answer(ui::vbNo);
    window->TabStrip1().setCurrentIndex(qt::kAbsoluteTab);
    EXPECT_EQ(window->TabStrip1().currentIndex(), qt::kRelativeTab);
    EXPECT_EQ(field.FindText, "WT:");
    EXPECT_EQ(field.Start, 4);
    // Exactly one entry: putting the tab back after the No must not raise the question a second
    // time.
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "Switching from relative to absolute position will clear the relative Find Text and Find Count "
              "fields.\r\nDo you wish to continue?");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbYesNo | ui::vbQuestion);

    Answer(ui::vbYes);
    window->TabStrip1().setCurrentIndex(qt::kAbsoluteTab);
    EXPECT_EQ(window->TabStrip1().currentIndex(), qt::kAbsoluteTab);
    EXPECT_EQ(field.FindText, "");
    EXPECT_EQ(field.FindCount, 0);
    // Start takes over the 14 from StartAbsolute, so the value is still read from the same place
    // although the find text is gone.
    EXPECT_EQ(field.Start, 14);
    EXPECT_EQ(window->lblStartOffset().text(), "Start :");
    EXPECT_FALSE(window->RelativeMode());
}

TEST_F(CaptureMainWindowTest, OpeningShowsTheFirstFieldOnItsTab) {
    // The stored buffer writes carriage return and line feed as $0D$0A, and opening turns them
    // back into the characters. Weight has a find text and Unit has none, so one file serves both
    // tabs.
    folder_.Write(
        "Scale.INI",
        "[JXRS232]\r\nDeviceBuffer = xxWT:  12.5 kg$0D$0A\r\n"
        "[FIELD]\r\nName = Weight\r\nFieldType = Numeric\r\nFindText = WT:\r\nFindCount = 1\r\nStart = 4\r\n"
        "Length = 6\r\n"
        "[FIELD]\r\nName = Unit\r\nFieldType = Text\r\nStart = 12\r\nLength = 2\r\n");
    qt::frmMain window(folder_.path().string() + "/");
    // OpenConfiguration asks for the file and reads it within a single call, so the chosen path
    // has to be queued first.
    ui::headless::QueueAnswer(ui::Answer::Text((folder_ / "Scale.INI").string()));
    window.OpenConfiguration();
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"Weight", "Unit"}));
    EXPECT_EQ(window.EditedField()->Name, "Weight");
    EXPECT_EQ(window.TabStrip1().currentIndex(), qt::kRelativeTab);
    EXPECT_EQ(window.lblStartOffset().text(), "Offset :");
    EXPECT_EQ(window.ReceivedText(), "xxWT:  12.5 kg\r\n");
    EXPECT_TRUE(window.cmdSave().isEnabled());
    EXPECT_TRUE(window.cmdDelete().isEnabled());
    EXPECT_EQ(ui::headless::Log()[0].title, "Open Configuration File");
    window.SelectListEntry(1);
    EXPECT_EQ(window.TabStrip1().currentIndex(), qt::kAbsoluteTab);
    EXPECT_EQ(window.lblStartOffset().text(), "Start :");
    EXPECT_FALSE(window.txtFieldProp(qt::kFindText).isEnabled());
    EXPECT_FALSE(window.optFindText().isEnabled());
    window.RefreshFieldList();  // the last field, absolute, selected again
    // The refresh selects a row again and sets the boxes anew. It has to respect the field's mode
    // while doing so: the find boxes stay off and Start stays on.
    EXPECT_FALSE(window.txtFieldProp(qt::kFindCount).isEnabled());
    EXPECT_TRUE(window.txtFieldProp(qt::kStart).isEnabled());
}

TEST_F(CaptureMainWindowTest, AFailedOpenIsReportedAndKeepsWhatWasRead) {
    // Reading stops at the port, which is not a number. Device stands before it and is kept; the
    // field section comes after it and is never reached, so the list stays empty.
    folder_.Write("Bad.INI", "[JXRS232]\r\nDevice = Scale\r\nPort = abc\r\n[FIELD]\r\nName = Lost\r\n");
    qt::frmMain window(folder_.path().string() + "/");
    ui::headless::QueueAnswer(ui::Answer::Text((folder_ / "Bad.INI").string()));
    window.OpenConfiguration();
    // The first entry is the file dialog and the second the error message. Of the message only the
    // leading number is compared, which leaves its wording free.
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[1].prompt.substr(0, 4), "13: ");
    EXPECT_EQ(ui::headless::Log()[1].title, "JXRS232S");
    EXPECT_EQ(CurrentConfiguration()->Device, "Scale");
    // The configuration takes the file's name although reading it failed.
    EXPECT_EQ(CurrentConfiguration()->FileName, (folder_ / "Bad.INI").string());
    EXPECT_EQ(window.lstDeviceFields().count(), 0);
}

TEST_F(CaptureMainWindowTest, SaveAsksForANameOnceAndStoresTheBoxes) {
    auto window = WindowWith({"Weight"});
    // LeaveBox is deliberately not called, so the 3 exists only in the box. It reaches the file
    // only if Save stores the boxes first.
    window->txtFieldProp(qt::kMinValue).setText("3");
    ui::headless::QueueAnswer(ui::Answer::Text((folder_ / "Scale.INI").string()));
    window->Save();
    EXPECT_EQ(ui::headless::Log().back().title, "Save File As...");
    EXPECT_NE(folder_.Read("Scale.INI").find("  MinValue      = 3\r\n"), std::string::npos);
    // The first Save gave the configuration a file name, so the second one writes without asking
    // and the log stays empty.
    ui::headless::Clear();
    window->Save();
    EXPECT_TRUE(ui::headless::Log().empty());
    // An answer without text stands for a dialog that was cancelled. SaveAs must then keep the
    // former name.
    ui::headless::QueueAnswer(ui::Answer::Text(std::nullopt));
    window->SaveAs();
    EXPECT_EQ(CurrentConfiguration()->FileName, (folder_ / "Scale.INI").string());
}

TEST_F(CaptureMainWindowTest, PrintingAnUnnamedConfigurationPrintsBeforeTheCopyGoes) {
    auto window = WindowWith({"Weight"});
    std::string printed;
    std::string printedPath;
    // The copy is read inside the print action because it no longer exists once Print has
    // returned. This also proves that the file was complete when printing began.
    SetPrintAction([&](const std::string& path) {
        printedPath = path;
        printed = files::ReadAllBytes(path);
    });
    window->Print();
    // The action holds references to locals of this test, so it must be removed before they go out
    // of scope.
    SetPrintAction({});
    EXPECT_EQ(printedPath, TemporaryFileName());
    EXPECT_NE(printed.find("  Name          = Weight\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileName()));
    EXPECT_FALSE(
        std::filesystem::exists(TemporaryFileName().substr(0, TemporaryFileName().size() - 10) + "Weight.1"));
    // The temporary name must not stick to the configuration, or a later Save would write there
    // instead of asking for a name.
    EXPECT_EQ(CurrentConfiguration()->FileName, "");
}

TEST_F(CaptureMainWindowTest, NewConfigurationEmptiesTheWindow) {
    auto window = WindowWith({"Weight"});
    // This copy of the shared pointer keeps the old configuration alive, so the new one cannot be
    // given the same address and the comparison below is meaningful.
    auto before = CurrentConfiguration();
    window->NewConfiguration();
    EXPECT_NE(CurrentConfiguration(), before);
    EXPECT_EQ(window->lstDeviceFields().count(), 0);
    EXPECT_EQ(window->EditedField(), nullptr);
    EXPECT_FALSE(window->txtFieldProp(qt::kFieldName).isEnabled());
}

TEST_F(CaptureMainWindowTest, AnInvalidNameKeepsTheFocus) {
    auto window = WindowWith({"Weight"});
    window->show();
    window->activateWindow();
    // Focus changes reach a widget only in the active window, so without this the box would never
    // notice that it was left.
    QApplication::setActiveWindow(window.get());
    QLineEdit& name = window->txtFieldProp(qt::kFieldName);
    name.setFocus();
    name.setText("a:b");
    window->txtFieldProp(qt::kMaxValue).setFocus();
    // Handles pending events before looking at the focus, in case it is handed back through the
    // event queue.
    QApplication::processEvents();
    EXPECT_TRUE(name.hasFocus());
    // One message only: returning the focus to the name box must not start the check again.
    EXPECT_EQ(Asked(), std::vector<std::string>{"MsgBox: Field name contains invalid characters."});
    EXPECT_EQ(window->EditedField()->Name, "Weight");
}

TEST_F(CaptureMainWindowTest, TheAboutBoxNamesTheProductAndItsVersion) {
    qt::frmMain window;
    // The driver takes the user's place when the dialog opens, so it is installed before
    // ShowAbout.
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast when another dialog appears, so a wrong form
        // fails the test at once.
        auto& box = dynamic_cast<jxqt::AboutBox&>(dialog);
        EXPECT_EQ(box.windowTitle(), "About");
        EXPECT_EQ(box.cmdOK().text(), "OK");
        EXPECT_EQ(box.lblAppTitle().text(), "JXRS232 Setup");
        EXPECT_EQ(box.lblVersion().text(),
                  QStringLiteral("Version %1.%2.0").arg(JX_VERSION_MAJOR).arg(JX_VERSION_MINOR));
        // The year is taken from today's date, so the expectation does not go stale.
        EXPECT_TRUE(box.lblNotice().text().endsWith(QString::number(QDate::currentDate().year())));
        // Two line breaks make three lines of company text.
        EXPECT_EQ(box.lblCompanyInfo().text().count('\n'), 2);
        jxtesting::ExpectLegible(box, "capture_about");
    });
    window.ShowAbout();
}

TEST_F(CaptureMainWindowTest, DeviceSettingsOpenOnTheGeneralPage) {
    qt::frmMain window;
    // Counts the calls, because the expectation inside the driver would go unchecked if no dialog
    // opened.
    int shown = 0;
    jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.windowTitle(), "Device Settings");
    });
    window.Command1().click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(SettingsStartPage(), kGeneralPage);
}

}  // namespace
}  // namespace jxcapture

namespace jxcapture {
namespace {

// The main window on each tab, the device settings on each page and the script editor show their
// texts whole.
TEST_F(CaptureMainWindowTest, EveryWindowShowsItsTextsWhole) {
    // One relative and one absolute field, so that selecting each in turn brings up both tabs of
    // the main window.
    folder_.Write("Scale.INI",
                  "[JXRS232]\r\nDeviceBuffer = xxWT:  12.5 kg$0D$0A\r\n"
                  "[FIELD]\r\nName = Weight\r\nFieldType = Numeric\r\nFindText = WT:\r\nFindCount = 1\r\n"
                  "Start = 4\r\nLength = 6\r\n"
                  "[FIELD]\r\nName = Unit\r\nFieldType = Text\r\nStart = 12\r\nLength = 2\r\n");
    {
        qt::frmMain window(folder_.path().string() + "/");
        ui::headless::QueueAnswer(ui::Answer::Text((folder_ / "Scale.INI").string()));
        window.OpenConfiguration();
        jxtesting::ExpectLegible(window, "capture_main_relative");
        // Opening has left Weight selected on the relative tab; row 1 is Unit, whose missing find
        // text switches to the absolute one.
        window.SelectListEntry(1);
        jxtesting::ExpectLegible(window, "capture_main_absolute");
    }
    qt::frmDeviceSettings settings(nullptr);
    // Pages count from 0 and the picture names from 1, so page 0 is saved as
    // capture_device_settings_1.
    for (int page = 0; page < 2; ++page) {
        settings.TabStrip1().setCurrentIndex(page);
        jxtesting::ExpectLegible(settings, "capture_device_settings_" + std::to_string(page + 1));
    }
    qt::frmScript script(nullptr);
    jxtesting::ExpectLegible(script, "capture_script");
}

}  // namespace
}  // namespace jxcapture
