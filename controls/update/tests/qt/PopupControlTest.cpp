/*
 * Drives a PopupControl picker through its tree widget, its properties and synthetic keys. The
 * fixture writes a popup set named COLORS into a temporary folder, points the picker at it and
 * records each OnSelectedAnswer signal in answers. A typical test sets properties such as
 * DefaultKey first, calls OpenPopup, chooses with keys or ChooseSelected, then compares tree
 * texts, current key, Level and recorded answers. Message boxes land in the headless log and modal
 * dialogs go to a test driver; both are shared beyond one test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "controls/update/qt/PopupControl.h"
#include "controls/update/qt/frmPopup99.h"
#include "controls/update/tests/PopupFixture.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/ui/Ui.h"

namespace jxupdate::testing {
namespace {

using qt::PopupControl;

// One emitted answer. The defaulted equality lets whole vectors of answers be compared, so order
// and number of signals are checked too.
struct Selected {
    std::string key, text;
    bool cancel;
    bool operator==(const Selected&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Selected; cancel prints as 0 or 1.
void PrintTo(const Selected& s, std::ostream* os) {
    *os << "(" << s.key << ", " << s.text << ", " << s.cancel << ")";
}

// The application exists before the picker, which is a member.
struct PopupControlWithApp {
    PopupControlWithApp() { qttest::App(); }
};

// Bases are built from left to right and before members. The application must therefore stay in a
// base class: a QWidget such as picker cannot be built without one.
class PopupControlTest : public PopupControlWithApp, public ::testing::Test {
protected:
    PopupControlTest() {
        ui::headless::Clear();
        ui::headless::SetQuiet(true);
        WritePopup(temp, "COLORS", 3, ThreeLevels());
        picker.resize(320, 260);
        picker.setKeyPrefix(true);
        // The trailing slash is needed because the picker puts file names directly behind this
        // path.
        picker.SourcePath = (temp / "popups").string() + "/";
        picker.SourceFile = "COLORS.ypd";
        picker.PopupCompData = 1;
        // The level whose choice is the answer. With 2, choosing on level 1 opens level 2 and
        // choosing there emits; tests that need the third level set 3.
        picker.PopupKeyID = 2;
        picker.PopupLength = 15;
        QObject::connect(&picker, &PopupControl::OnSelectedAnswer,
                         [this](const std::string& k, const std::string& t, bool c) {
                             answers.push_back({k, t, c});
                         });
    }
    ~PopupControlTest() override {
        // The driver set by a test captures that test's locals by reference, so it must be gone
        // before another test runs.
        jxqt::SetModalDriverForTesting(nullptr);
        ui::headless::Clear();
    }

    // Visits the tree depth first, parents before children, so the texts come out from top to
    // bottom, headers included.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (QTreeWidgetItemIterator it(picker.Tree()); *it; ++it)
            texts.push_back((*it)->text(0).toStdString());
        return texts;
    }
    // Item keys are "K" plus two digits for each answered level: choice 02 under class 01 is
    // "K0102". An empty result means that there is no current item or that it has no key.
    std::string Current() const {
        return picker.Tree()->currentItem()
                   ? picker.Tree()->currentItem()->data(0, Qt::UserRole).toString().toStdString()
                   : "";
    }
    void Press(int key) { QTest::keyClick(picker.Tree(), static_cast<Qt::Key>(key), Qt::NoModifier); }
    void Type(char c) { QTest::keyClicks(picker.Tree(), QString(QChar(c))); }
    // An unknown key leaves the selection alone and fails here. ASSERT_EQ only returns from this
    // helper, so the calling test still goes on.
    void Select(const std::string& key) {
        for (QTreeWidgetItemIterator it(picker.Tree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString().toStdString() == key)
                picker.Tree()->setCurrentItem(*it);
        ASSERT_EQ(Current(), key);
    }
    // A timeout while waiting for the window is ignored; only a failed save of the image fails the
    // test.
    void Screenshot(QWidget& w, const std::string& name) {
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
        ASSERT_TRUE(w.grab().save(QString::fromStdString(std::string(JX_BUILD_DIR) + "/" + name + ".png")));
    }

    jxtest::TempFolder temp;
    PopupControl picker;
    std::vector<Selected> answers;
};

TEST_F(PopupControlTest, ADefaultKeyOpensItsLevelUnderTheAnsweredChain) {
    // The first two digits answer level 1 and the last two preselect an item on level 2, so the
    // picker opens directly on level 2 without emitting an answer.
    picker.DefaultKey = "0102";
    picker.OpenPopup();
    EXPECT_EQ(picker.Level, 2);
    EXPECT_EQ(picker.PathEntry(1), "01 - Paint");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Class? 01 - Paint", "Defect?", "01 - Run", "02 - Scratch",
                                                 "03 - Sag", "99 - Other paint"}));
    EXPECT_EQ(Current(), "K0102");
    // The header of the answered level is drawn in blue.
    EXPECT_EQ(picker.Tree()->topLevelItem(0)->foreground(0).color(), QColor(0, 0, 255));
    EXPECT_EQ(picker.PopupTitle(), "Defects of COLORS");
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupControlTest, HeaderAndItemTextsWithoutTheKeyPrefix) {
    picker.setKeyPrefix(false);
    picker.DefaultKey = "0102";
    picker.OpenPopup();
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Class? Paint", "Defect?", "Run", "Scratch", "Sag", "Other paint"}));
    picker.ChooseSelected();
    // The answer carries the bare description and the key without its "K", whether or not the
    // items show a key prefix.
    EXPECT_EQ(answers, (std::vector<Selected>{{"0102", "Scratch", false}}));
}

TEST_F(PopupControlTest, AChoiceAboveTheAnswerLevelOpensTheNextLevel) {
    picker.PopupKeyID = 3;
    picker.OpenPopup();
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Class?", "01 - Paint", "02 - Surface", "99 - Other class"}));
    EXPECT_EQ(Current(), "K01");
    // Return and F10 both choose the current item, as ChooseSelected does. Above level PopupKeyID
    // that opens the next level with its first item current.
    Press(Qt::Key_Return);
    EXPECT_EQ(picker.Level, 2);
    EXPECT_EQ(Current(), "K0101");
    Select("K0102");
    Press(Qt::Key_F10);
    EXPECT_EQ(picker.Level, 3);
    EXPECT_EQ(Current(), "K010201");
    EXPECT_TRUE(answers.empty());
    // An answer on the last level leaves the picker open where it is, which is why Esc can still
    // step back from here.
    Select("K010202");
    picker.ChooseSelected();
    EXPECT_EQ(answers, (std::vector<Selected>{{"010202", "Shallow", false}}));
    // Esc on a level-3 item goes back to level 2 with its answer selected.
    Press(Qt::Key_Escape);
    EXPECT_EQ(picker.Level, 2);
    EXPECT_EQ(Current(), "K0102");
}

TEST_F(PopupControlTest, AnswerTextsAreCutAndCased) {
    struct Case {
        int16_t length;
        bool upper;
        const char* text;
    };
    // The length cuts the seven letters of "Scratch": 15 keeps them all, 3 leaves "Scr", and 0
    // still answers, with an empty text. Reopening the same picker starts again from DefaultKey.
    for (const Case& c :
         {Case{15, false, "Scratch"}, Case{3, false, "Scr"}, Case{0, false, ""}, Case{4, true, "SCRA"}}) {
        answers.clear();
        picker.PopupLength = c.length;
        picker.PopupUpperCase = c.upper;
        picker.DefaultKey = "0102";
        picker.OpenPopup();
        picker.ChooseSelected();
        EXPECT_EQ(answers, (std::vector<Selected>{{"0102", c.text, false}})) << c.length;
    }
}

TEST_F(PopupControlTest, AnOtherAnswerAsksForItsText) {
    struct Case {
        const char* typed;  // nullptr: Cancel
        std::vector<Selected> answers;
        size_t boxes;
    };
    // Typed text is trimmed before it is emitted. Blanks alone bring up one error box and no
    // answer, and Cancel gives no answer at all, not even one with cancel set.
    for (const Case& c :
         {Case{"blue-ish ", {{"0199", "blue-ish", false}}, 0}, Case{"   ", {}, 1}, Case{nullptr, {}, 0}}) {
        answers.clear();
        ui::headless::Clear();
        std::string offered;
        // Stands in for the user while the dialog runs inside ChooseSelected. The cast holds
        // because frmPopup99 is the dialog that this choice opens.
        jxqt::SetModalDriverForTesting([&](QDialog& d) {
            auto& dialog = static_cast<qt::frmPopup99&>(d);
            offered = dialog.txtPopupText()->text().toStdString();
            if (!c.typed) {
                dialog.cmdCancel()->click();
                return;
            }
            dialog.txtPopupText()->setText(QString::fromLatin1(c.typed));
            dialog.cmdOk()->click();
            if (dialog.isVisible()) dialog.cmdCancel()->click();  // an empty text keeps it open
        });
        picker.DefaultKey = "0199";
        picker.DefaultText = "  before  ";
        picker.OpenPopup();
        picker.ChooseSelected();
        EXPECT_EQ(offered, "before");
        EXPECT_EQ(answers, c.answers);
        // Stops the test on a wrong count, so that Log()[0] below is read only when a box was
        // logged.
        ASSERT_EQ(ui::headless::Log().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(ui::headless::Log()[0].prompt, "A Description Must Be Entered!");
            EXPECT_EQ(ui::headless::Log()[0].title, "Error");
        }
    }
}

TEST_F(PopupControlTest, TheFreeTextDialogRefusesQuotesAndCapitalisesWhenAsked) {
    qt::frmPopup99& dialog = picker.Popup99();
    dialog.PopupCaption = "Popup";
    dialog.PopupKey = "0199";
    dialog.PopupPrompt = "Defect?";
    dialog.PopupLength = 5;
    dialog.PopupUpperCase = true;
    dialog.PopupText = "";
    // Load carries the properties into the widgets, so they are set before it, and a later change
    // of PopupLength needs another Load.
    dialog.Load();
    dialog.show();
    // Of these eight keys the quote is refused with the one beep; "abcde" fills the five places in
    // capitals, and f and g are dropped without a beep.
    QTest::keyClicks(dialog.txtPopupText(), "ab\"cdefg");
    EXPECT_EQ(dialog.txtPopupText()->text().toStdString(), "ABCDE");
    EXPECT_EQ(dialog.Beeps(), 1);
    EXPECT_EQ(dialog.lblPopupKey()->text().toStdString(), "0199 - ");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Popup");
    Screenshot(dialog, "update_popup99");
    dialog.PopupLength = 0;
    dialog.Load();
    EXPECT_TRUE(dialog.txtPopupText()->isReadOnly());
    dialog.hide();
}

TEST_F(PopupControlTest, LetterSearchStepsThroughMatchingItemsAndWraps) {
    // Starts on Run. The search looks at the description behind the "02 - " prefix and begins
    // after the current item: Scratch, then Sag, then past the end and round to Scratch again.
    picker.DefaultKey = "0101";
    picker.OpenPopup();
    std::vector<std::string> visited;
    for (int i = 0; i < 3; ++i) {
        Type('s');
        visited.push_back(Current());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"K0102", "K0103", "K0102"}));
    Type('x');  // nothing matches: the selection stays
    EXPECT_EQ(Current(), "K0102");
}

TEST_F(PopupControlTest, DeleteAnswersEmptyAndEscOnTheFirstLevelDoesNothing) {
    picker.OpenPopup();
    Press(Qt::Key_Escape);
    EXPECT_EQ(Current(), "K01");
    EXPECT_TRUE(answers.empty());
    Press(Qt::Key_Delete);
    Press(Qt::Key_Backspace);
    // Both keys answer with empty key and text but cancel false, which tells a cleared answer from
    // a cancelled one.
    EXPECT_EQ(answers, (std::vector<Selected>{{"", "", false}, {"", "", false}}));
}

TEST_F(PopupControlTest, AMissingFileOfTheSetIsReportedAndCancels) {
    // SourceFile names only the .ypd file, yet OpenPopup also needs the .ypi beside it. When that
    // is missing it reports the full path, emits a cancelled answer and leaves tree and title
    // empty.
    std::filesystem::remove(temp / "popups" / "COLORS.ypi");
    picker.OpenPopup();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].prompt, "Popup file '" + picker.SourcePath + "COLORS.ypi' not found!");
    EXPECT_EQ(ui::headless::Log()[0].title, "Popup");
    EXPECT_EQ(ui::headless::Log()[0].style, ui::vbExclamation);
    EXPECT_EQ(answers, (std::vector<Selected>{{"", "", true}}));
    EXPECT_EQ(picker.Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(picker.PopupTitle(), "");
}

TEST_F(PopupControlTest, EmptyLevelsUnknownDefaultsAndEmptyDescriptions) {
    picker.PopupKeyID = 3;
    // Class 01 exists but has no item 07, so level 2 still opens and falls back to K0101.
    picker.DefaultKey = "0107";  // names no item: the first item of its level
    picker.OpenPopup();
    EXPECT_EQ(Current(), "K0101");
    Select("K0103");  // Sag has no details
    picker.ChooseSelected();
    EXPECT_EQ(picker.Level, 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Class? 01 - Paint", "Defect? 03 - Sag", "Detail?"}));
    EXPECT_EQ(Current(), "K0103");  // the current level's header
    picker.PopupKeyID = 2;
    // An item with an empty description shows just its prefix and can still be chosen; the answer
    // then has a key and no text.
    picker.DefaultKey = "0202";
    picker.OpenPopup();
    EXPECT_EQ(Texts().back(), "02 - ");
    picker.ChooseSelected();
    EXPECT_EQ(answers, (std::vector<Selected>{{"0202", "", false}}));
}

TEST_F(PopupControlTest, AStorageErrorBetweenLevelsIsShownAndTheTreeStays) {
    picker.OpenPopup();
    const std::vector<std::string> before = Texts();
    // Removed after level 1 is already open, so the failure comes when level 2 is read. Level and
    // path must then stay as they were, and unlike a file missing at opening this emits no
    // cancelled answer.
    std::filesystem::remove(temp / "popups" / "COLORS.ypd");
    picker.ChooseSelected();
    ASSERT_EQ(ui::headless::Log().size(), 1u);
    EXPECT_EQ(ui::headless::Log()[0].title, "Popup");
    EXPECT_FALSE(ui::headless::Log()[0].prompt.empty());
    EXPECT_EQ(Texts(), before);
    EXPECT_EQ(picker.Level, 1);
    EXPECT_EQ(picker.PathEntry(1), "");
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupControlTest, KeyPrefixIsTheOnlyPersistedProperty) {
    jxcharts::PropertyBag bag;
    picker.Save(bag);
    EXPECT_EQ(bag.Names(), std::vector<std::string>{"KeyPrefix"});
    // The fixture turned the prefix on and InitNew leaves it off, so a true value after Load can
    // only come from the bag.
    PopupControl fresh;
    fresh.InitNew();
    EXPECT_FALSE(fresh.KeyPrefix());
    fresh.Load(bag);
    EXPECT_TRUE(fresh.KeyPrefix());
}

TEST_F(PopupControlTest, ScreenshotOfThreeLevels) {
    picker.PopupKeyID = 3;
    picker.DefaultKey = "010202";
    picker.OpenPopup();
    EXPECT_EQ(picker.Level, 3);
    Screenshot(picker, "update_popup_picker");
}

}  // namespace
}  // namespace jxupdate::testing
