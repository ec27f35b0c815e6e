/*
 * Checks the input prompt from both sides: what the InputDialog object reports, and what its
 * window shows and does when worked through its child widgets. A test sets properties, runs Show
 * with steps that type and click, then reads the results from the dialog object, because the
 * window no longer exists by then. The recent texts are kept most recent first, and the tests rely
 * on that order both when filling the list and when comparing it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogs/qt/InputDialog.h"
#include "dialogs/qt/frmInputDialog.h"
#include "dialogs/tests/DialogTestSupport.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"

namespace {

using jxdlg::qt::InputDialog;

std::vector<std::string> Texts(const jxdlg::qt::RecentFilters& list) {
    std::vector<std::string> texts;
    for (const auto& entry : list) texts.push_back(entry->FilterText());
    return texts;
}

// Shows the prompt with `steps` working it; what is still open afterwards is closed by its close box.
void Show(InputDialog& dialog, const std::function<void(jxdlg::qt::frmInputDialog&)>& steps) {
    // The driver holds a reference to the caller's steps, so it is removed again right after the
    // dialog returns. The cast throws if another kind of dialog is shown.
    jxqt::SetModalDriverForTesting(
        [&](QDialog& shown) { steps(dynamic_cast<jxdlg::qt::frmInputDialog&>(shown)); });
    dialog.ShowDialog(1500, 750);
    jxqt::SetModalDriverForTesting(nullptr);
    // ShowDialog lets go of its window before returning, so results can only be read from the
    // dialog object.
    EXPECT_EQ(dialog.Window(), nullptr);
}

// The name must belong to a child of type W, since the pointer is dereferenced without a check.
template <class W>
W& Child(QWidget& window, const char* name) {
    return *window.findChild<W*>(name);
}

// Replaces the whole text at once, without key events, so whatever the box held before does not
// mix with the new text.
void Type(jxdlg::qt::frmInputDialog& window, const QString& text) {
    Child<QComboBox>(window, "cboInput").setEditText(text);
}

class InputDialogTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is created.
    InputDialogTest() { dlgtest::App(); }
};

// The list of recent texts exists from the start, so callers can add to it before the prompt is
// ever shown.
TEST_F(InputDialogTest, NewPromptStartsEmptyWithoutCancel) {
    InputDialog dialog;
    EXPECT_EQ(dialog.InputText(), "");
    EXPECT_FALSE(dialog.Cancel());
    EXPECT_FALSE(dialog.ShowCancel());
    EXPECT_EQ(dialog.RecentFilters()->Count(), 0);
    Show(dialog, [](jxdlg::qt::frmInputDialog& window) {
        EXPECT_FALSE(Child<QPushButton>(window, "cmdCancel").isVisible());
        EXPECT_FALSE(Child<QGroupBox>(window, "fraOptions").isVisible());
    });
}

TEST_F(InputDialogTest, LoadShowsTheCallersSettings) {
    InputDialog dialog;
    dialog.setTitle("Rename");
    // The ampersand must come through unchanged, neither doubled nor taken as a shortcut mark.
    dialog.setPrompt("New alias for R&D:");
    dialog.setDefaultText("LINE1");
    dialog.setShowCancel(true);
    dialog.setShowOptions(true);
    dialog.setExcluded(true);
    dialog.RecentFilters()->AddFirst("older");
    dialog.RecentFilters()->AddFirst("newest");
    Show(dialog, [](jxdlg::qt::frmInputDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Rename");
        EXPECT_EQ(Child<QLabel>(window, "lblPrompt").text(), "New alias for R&D:");
        auto& input = Child<QComboBox>(window, "cboInput");
        EXPECT_EQ(input.currentText(), "LINE1");
        ASSERT_EQ(input.count(), 2);
        // AddFirst puts each text ahead of the earlier ones, so the last one added heads the box.
        EXPECT_EQ(input.itemText(0), "newest");
        EXPECT_TRUE(Child<QGroupBox>(window, "fraOptions").isVisible());
        EXPECT_TRUE(Child<QRadioButton>(window, "optExcluded").isChecked());
        EXPECT_TRUE(Child<QPushButton>(window, "cmdCancel").isVisible());
        // The position passed to ShowDialog is in twips and has to be converted for Qt.
        EXPECT_EQ(window.pos(), QPoint(jxqt::TwipsToPixels(1500), jxqt::TwipsToPixels(750)));
    });
}

TEST_F(InputDialogTest, ShowsItsTextsWholeWithAndWithoutItsOptions) {
    for (bool options : {true, false}) {
        InputDialog dialog;
        dialog.setTitle("Rename");
        dialog.setPrompt("Enter the new alias for the selected application:");
        dialog.setShowCancel(true);
        dialog.setShowOptions(options);
        Show(dialog, [options](jxdlg::qt::frmInputDialog& window) {
            jxtesting::ExpectLegible(window, options ? "dialogs_input_options" : "dialogs_input");
        });
    }
}

// Asking for the size creates the window without showing it, so a caller can work out a position
// before ShowDialog. The options add 3105 - 2130 = 975 to the height.
TEST_F(InputDialogTest, HeightFollowsTheOptions) {
    for (bool options : {true, false}) {
        InputDialog dialog;
        dialog.setShowOptions(options);
        EXPECT_EQ(dialog.Width(), 5430);
        EXPECT_EQ(dialog.Height(), options ? 3105 : 2130);
        ASSERT_NE(dialog.Window(), nullptr);
    }
}

// An accepted text moves to the front in the spelling just typed, and every entry equal to it
// apart from case goes: "LiNe" replaces all three spellings of it. An empty text is accepted as
// input but not remembered.
TEST_F(InputDialogTest, OkPutsTheTextFirstInTheRecentTexts) {
    const struct {
        std::vector<std::string> recent;  // most recent first
        QString typed;
        std::vector<std::string> after;
    } cases[] = {
        {{"ABC", "x"}, "abc", {"abc", "x"}},
        {{"Line", "LINE", "line"}, "LiNe", {"LiNe"}},
        {{"a"}, "", {"a"}},
        {{}, "first", {"first"}},
    };
    for (const auto& c : cases) {
        InputDialog dialog;
        dialog.setInputText("before");
        // Added from oldest to newest, because each AddFirst pushes the others back; this leaves
        // the list in the order the case states.
        for (auto it = c.recent.rbegin(); it != c.recent.rend(); ++it) dialog.RecentFilters()->AddFirst(*it);
        Show(dialog, [&](jxdlg::qt::frmInputDialog& window) {
            Type(window, c.typed);
            // Return in the text box works as OK.
            QTest::keyClick(&Child<QComboBox>(window, "cboInput"), Qt::Key_Return);
        });
        EXPECT_EQ(dialog.InputText(), c.typed.toStdString());
        EXPECT_FALSE(dialog.Cancel());
        EXPECT_EQ(Texts(*dialog.RecentFilters()), c.after) << c.typed.toStdString();
    }
}

// Cancel empties the text and sets the flag, while the close box leaves both as they were. The
// options follow neither rule: they apply on the click and survive either way of leaving.
TEST_F(InputDialogTest, CancelClearsTheTextAndTheCloseBoxChangesNothing) {
    InputDialog dialog;
    dialog.setShowCancel(true);
    dialog.setShowOptions(true);
    Show(dialog, [](jxdlg::qt::frmInputDialog& window) {
        Type(window, "typed");
        Child<QRadioButton>(window, "optExcluded").click();
        Child<QPushButton>(window, "cmdCancel").click();
    });
    EXPECT_EQ(dialog.InputText(), "");
    EXPECT_TRUE(dialog.Cancel());
    EXPECT_TRUE(dialog.Excluded());  // the option took effect when it was clicked
    EXPECT_EQ(dialog.RecentFilters()->Count(), 0);

    dialog.setInputText("kept");
    Show(dialog, [](jxdlg::qt::frmInputDialog& window) {
        Type(window, "other");
        Child<QRadioButton>(window, "optIncluded").click();
        window.close();
    });
    EXPECT_EQ(dialog.InputText(), "kept");
    // Still true from the first showing; neither a new showing nor the close box resets the flag.
    EXPECT_TRUE(dialog.Cancel());
    EXPECT_FALSE(dialog.Excluded());
}

// With the button shown, Escape acts as Cancel, closing the window and emptying the text. With it
// hidden, the key does nothing and the window stays up until it is closed afterwards, which keeps
// "before".
TEST_F(InputDialogTest, EscapeWorksOnlyAShownCancelButton) {
    for (bool showCancel : {true, false}) {
        InputDialog dialog;
        dialog.setShowCancel(showCancel);
        dialog.setInputText("before");
        Show(dialog, [&](jxdlg::qt::frmInputDialog& window) {
            Type(window, "x");
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_EQ(window.isVisible(), !showCancel);
        });
        EXPECT_EQ(dialog.Cancel(), showCancel);
        EXPECT_EQ(dialog.InputText(), showCancel ? "" : "before");
    }
}

// With no driver registered, ShowDialog returns without waiting for input and the outcome is that
// of the close box. A test that forgets the driver therefore cannot hang.
TEST_F(InputDialogTest, WithoutATestDriverTheWindowNeverWaits) {
    InputDialog dialog;
    dialog.setInputText("unchanged");
    dialog.ShowDialog(0, 0);
    EXPECT_EQ(dialog.InputText(), "unchanged");
    EXPECT_FALSE(dialog.Cancel());
}

}  // namespace
