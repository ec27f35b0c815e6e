/*
 * Checks the date and time dialog, the font dialog and the conversion of points to a font height
 * with nobody at the screen. Buttons are clicked from code and the outcome is read back from the
 * stored settings, messages collect in a headless log, and a hook answers the font chooser. Log,
 * hooks and write fault lie outside the fixture object, so it clears them after each test.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cerrno>
#include <cmath>

#include "platform/fs/File.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"
#include "repository/basRegistry.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"
#include "viewer/shell/Options.h"
#include "viewer/shell/qt/FontDialog.h"
#include "viewer/shell/qt/frmDateTime.h"

namespace viewer {
namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        jxtesting::App();
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
    }
    void TearDown() override {
        // Lifted here as well, so that a test that ends early cannot make the writes of the next
        // one fail.
        files::SetWriteFaultForTesting(0);
        ui::RemoveHooks();
        ui::headless::Clear();
        ui::headless::SetQuiet(false);
    }
    // Index of the checked button in one group, or -1 when none is. There are three date options
    // but only two time options, so the bound depends on the group.
    static int Checked(qt::frmDateTime& dialog, bool date) {
        for (int i = 0; i < (date ? 3 : 2); ++i)
            if ((date ? dialog.optDateFormat(i) : dialog.optTimeFormat(i)).isChecked()) return i;
        return -1;
    }
    jxtest::TempFolder temp;
};

TEST_F(DialogsTest, DateTimeOptionsFollowTheStoredTextsInAnyCase) {
    struct Case {
        const char* date;
        const char* time;
        int dateOption, timeOption;
    };
    // A null pointer stands for nothing stored. The last row holds texts that match no option, and
    // both groups then fall back to option 0.
    const Case cases[] = {{nullptr, nullptr, 0, 0},
                          {"MM-DD-YYYY", "hh:mm:ssa/p", 1, 1},
                          {"dd-mm-yyyy", "HH:MM:SS", 2, 0},
                          {"YY", "other", 0, 0}};
    for (const Case& c : cases) {
        // Removes what the previous case stored; otherwise a null entry would be tested against an
        // old text.
        registry::DeleteKey(jxrep::OptionsKey);
        if (c.date) SaveDateFormat(c.date);
        if (c.time) SaveTimeFormat(c.time);
        qt::frmDateTime dialog(nullptr);
        EXPECT_EQ(Checked(dialog, true), c.dateOption) << (c.date ? c.date : "none");
        EXPECT_EQ(Checked(dialog, false), c.timeOption) << (c.time ? c.time : "none");
    }
}

TEST_F(DialogsTest, OkWritesBothAndCancelNothing) {
    {
        qt::frmDateTime dialog(nullptr);
        dialog.optDateFormat(2).setChecked(true);
        dialog.cmdCancel().click();
        EXPECT_EQ(ReadDateFormat(), "");
    }
    qt::frmDateTime dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Format Date/Time");
    EXPECT_TRUE(dialog.cmdOK().isDefault());
    dialog.optDateFormat(2).setChecked(true);
    dialog.optTimeFormat(1).setChecked(true);
    jxtesting::Screenshot(dialog, "viewer_date_time.png");
    dialog.cmdOK().click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The stored texts are in capitals apart from "a/p", while the test above shows that reading
    // them back ignores case.
    EXPECT_EQ(ReadDateFormat(), "DD-MM-YYYY");
    EXPECT_EQ(ReadTimeFormat(), "HH:MM:SSa/p");
    EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(DialogsTest, DateTimeShowsItsTextsWhole) {
    qt::frmDateTime dialog(nullptr);
    jxtesting::ExpectLegible(dialog, "viewer_date_time");
}

TEST_F(DialogsTest, AFailingStoreGivesBothMessages) {
    qt::frmDateTime dialog(nullptr);
    // In force only during the click, so that just the dialog's own writes fail.
    files::SetWriteFaultForTesting(EIO);
    dialog.cmdOK().click();
    files::SetWriteFaultForTesting(0);
    // An ASSERT, because the entries are indexed next. Two messages mean that the failed date
    // write did not keep the time from being tried.
    ASSERT_EQ(ui::headless::Log().size(), 2u);
    EXPECT_EQ(ui::headless::Log()[0].prompt,
              "An error occurred while writing the date format to the system registry.");
    EXPECT_EQ(ui::headless::Log()[1].prompt,
              "An error occurred while writing the time format to the system registry.");
    for (const ui::Shown& shown : ui::headless::Log()) {
        EXPECT_EQ(shown.title, "Write Error");
        EXPECT_EQ(shown.style, ui::vbExclamation);
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogsTest, FontDialogStartsAtWholePointsAndKeepsFourProperties) {
    ui::FontChoice asked;
    std::string caption;
    // The hook captures this by reference: empty, it plays a cancelled chooser, and filling it
    // later changes the next reply.
    std::optional<ui::FontChoice> answer;
    ui::Hooks hooks;
    hooks.chooseFont = [&](const ui::FontChoice& initial, const std::string& title) {
        asked = initial;
        caption = title;
        return answer;
    };
    ui::InstallHooks(hooks);
    const jxcharts::StdFont font{"Arial", 8.25, true, false};

    EXPECT_FALSE(qt::ShowFontDialog(nullptr, "Choose Global Font", font));
    EXPECT_EQ(asked.name, "Arial");
    // The chooser is given whole points, so 8.25 arrives as 8.
    EXPECT_EQ(asked.size, 8);
    EXPECT_TRUE(asked.bold);
    EXPECT_FALSE(asked.underline);
    EXPECT_EQ(caption, "Choose Global Font");

    ui::FontChoice chosen;
    chosen.name = "Courier New";
    chosen.size = 10;
    chosen.italic = true;
    chosen.underline = true;
    chosen.strikethrough = true;
    answer = chosen;
    const std::optional<jxcharts::StdFont> got = qt::ShowFontDialog(nullptr, "Choose Add/Edit Font", font);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Name, "Courier New");
    EXPECT_EQ(got->Size, 10);
    // Comes from the choice, although the font passed in was bold. Underline and strikethrough
    // were chosen as well, but are not carried over.
    EXPECT_FALSE(got->Bold);
    EXPECT_TRUE(got->Italic);
    EXPECT_FALSE(got->Underline);
    EXPECT_FALSE(got->Strikethrough);
    EXPECT_EQ(caption, "Choose Add/Edit Font");
}

TEST_F(DialogsTest, LogicalHeightOfPoints) {
    QWidget window;
    const double dpi = window.screen()->logicalDotsPerInchY();
    EXPECT_EQ(qt::PointsToLogicalHeight(&window, 12), -static_cast<int>(std::lround(12 * dpi / 72)));
    // 8.25 * 96 / 72 = 11. The fixed number presumes a screen of about 96 dots per inch, unlike
    // the line above, which uses the measured value.
    EXPECT_EQ(qt::PointsToLogicalHeight(&window, 8.25), -11);
}

}  // namespace
}  // namespace viewer
