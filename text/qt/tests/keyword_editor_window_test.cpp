// The keyword editor window driven as a user would, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "platform/qt/RunModal.h"
#include "platform/qt/Units.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"
#include "text/KeywordEditor.h"
#include "text/jxText.h"
#include "text/qt/frmEditKeywordFile.h"

namespace jxtext {
namespace {

// Runs jxText::EditKeywordFile with the real window while a driver function plays the user inside
// the modal run. Edit installs the driver, calls the library and returns its answer, and the tests
// then compare that answer with the bytes left in the temporary folder. Both hooks outlive a
// single test, so TearDown clears them.
class KeywordEditorWindowTest : public ::testing::Test {
protected:
    // Widgets need a running application object, so it is set up once before the first test of the
    // suite.
    static void SetUpTestSuite() { jxtesting::App(); }
    void SetUp() override { qt::InstallKeywordEditorWindow(); }
    void TearDown() override {
        jxqt::SetModalDriverForTesting({});
        SetKeywordEditor({});
    }
    // Works the window with `act` and returns EditKeywordFile's answer.
    bool Edit(const std::string& name, std::function<void(qt::frmEditKeywordFile&)> act) {
        jxqt::SetModalDriverForTesting(
            [act](QDialog& dialog) { act(dynamic_cast<qt::frmEditKeywordFile&>(dialog)); });
        jxText text;
        // Gives the model one group and one keyword, so that the zero counts below show the call
        // has emptied it. They are checked on every path, saved or cancelled.
        text.AddKeyword("a = b");
        const bool result = text.EditKeywordFile((dir_ / name).string());
        EXPECT_EQ(text.Words()->Count(), 0);
        EXPECT_EQ(text.KeyWords()->Count(), 0);
        return result;
    }
    jxtest::TempFolder dir_;
};

TEST_F(KeywordEditorWindowTest, OkUnchangedWritesTheLinesBack) {
    dir_.Write("k.txt", "a\r\nb");
    EXPECT_TRUE(Edit("k.txt", [](qt::frmEditKeywordFile& w) {
        EXPECT_EQ(w.windowTitle(), "Keyword Editor");
        // The last line of the file has no line end, but the text shown has one. Confirming
        // without a change therefore still adds a CR LF to the file.
        EXPECT_EQ(w.txtEditWindow().toPlainText(), "a\nb\n");
        EXPECT_EQ(w.txtEditWindow().font().family(), "Courier New");
        EXPECT_TRUE(w.windowFlags() & Qt::Tool);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QTest::mouseClick(&w.cmdOk(), Qt::LeftButton);
    }));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\nb\r\n");
}

TEST_F(KeywordEditorWindowTest, EditedTextIsSavedWithCrLf) {
    dir_.Write("k.txt", "a\r\n");
    EXPECT_TRUE(Edit("k.txt", [](qt::frmEditKeywordFile& w) {
        // The accented letter is entered as Unicode and expected in the file as the single byte
        // E9. No line end is added after the last line, because the text is saved as the box holds
        // it.
        w.txtEditWindow().setPlainText(QString::fromUtf8("Pump = pump*\nV\u00e9 = x"));
        QTest::mouseClick(&w.cmdOk(), Qt::LeftButton);
    }));
    EXPECT_EQ(dir_.Read("k.txt"), "Pump = pump*\r\nV\xE9 = x");
}

TEST_F(KeywordEditorWindowTest, CancelAndCloseBoxLeaveTheFile) {
    dir_.Write("k.txt", "a\r\n");
    // Three ways out that must all count as a cancel: the button, closing the window, and Escape.
    // Each changes the text first, so a save by mistake would show in the file.
    const std::function<void(qt::frmEditKeywordFile&)> ways[] = {
        [](qt::frmEditKeywordFile& w) {
            w.txtEditWindow().setPlainText("changed");
            QTest::mouseClick(&w.cmdCancel(), Qt::LeftButton);
        },
        [](qt::frmEditKeywordFile& w) {
            w.txtEditWindow().setPlainText("changed");
            w.close();
        },
        [](qt::frmEditKeywordFile& w) {
            w.txtEditWindow().setPlainText("changed");
            // Escape goes through neither Unload nor a button; the answer rests on the cancelSave_
            // value that Form_Load set.
            QTest::keyClick(&w, Qt::Key_Escape);
        },
    };
    for (const auto& way : ways) {
        EXPECT_FALSE(Edit("k.txt", way));
        EXPECT_EQ(dir_.Read("k.txt"), "a\r\n");
    }
}

TEST_F(KeywordEditorWindowTest, MissingFileWithOkOnEmptyText) {
    // Ok on a file that does not exist yet answers False here, and still the file is there
    // afterwards.
    EXPECT_FALSE(
        Edit("new.txt", [](qt::frmEditKeywordFile& w) { QTest::mouseClick(&w.cmdOk(), Qt::LeftButton); }));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "new.txt"));
    EXPECT_EQ(dir_.Read("new.txt"), "");
}

// Mend: confirming a read-only file keeps it and answers False.
TEST_F(KeywordEditorWindowTest, ReadOnlyFileWithOk) {
    const auto path = dir_.Write("k.txt", "a\r\n");
    // Replaces all permissions of the file, leaving the owner only the right to read. The failed
    // save must show in the answer and must not damage the old content.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(Edit("k.txt", [](qt::frmEditKeywordFile& w) {
        w.txtEditWindow().setPlainText("changed");
        QTest::mouseClick(&w.cmdOk(), Qt::LeftButton);
    }));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\n");
}

TEST_F(KeywordEditorWindowTest, HeadlessWithoutDriverAnswersFalse) {
    dir_.Write("k.txt", "a\r\n");
    // SetUp has installed the window, but no driver is set here, so nobody can press Ok. The call
    // must come back by itself with a cancel.
    jxText text;
    EXPECT_FALSE(text.EditKeywordFile((dir_ / "k.txt").string()));
    EXPECT_EQ(dir_.Read("k.txt"), "a\r\n");
}

TEST_F(KeywordEditorWindowTest, LayoutAtOpenAndAfterResize) {
    // The answer is not checked, as this test is about geometry; the closing click on Cancel only
    // ends the modal run.
    Edit("k.txt", [](qt::frmEditKeywordFile& w) {
        EXPECT_EQ(w.size(), QSize(jxqt::TwipsToPixels(7365), jxqt::TwipsToPixels(3525)));
        EXPECT_EQ(w.cmdOk().size(), QSize(jxqt::TwipsToPixels(1215), jxqt::TwipsToPixels(375)));
        // Text box first in the focus chain means typing can start at once when the window opens.
        EXPECT_EQ(w.nextInFocusChain(), &w.txtEditWindow());
        w.txtEditWindow().setPlainText(
            "Oil leak\nPump = pump* +motor -test\nSeal = +(seal* gasket) -*ring\n");
        for (const QSize size : {QSize(jxqt::TwipsToPixels(7365), jxqt::TwipsToPixels(3525)),
                                 QSize(jxqt::TwipsToPixels(9000), jxqt::TwipsToPixels(5000))}) {
            w.resize(size);
            // Lets a pending resize event reach Form_Resize before the positions are read.
            QApplication::processEvents();
            const QRect text = w.txtEditWindow().geometry();
            EXPECT_EQ(text.topLeft(), QPoint(0, 0));
            EXPECT_EQ(text.width(), size.width());
            // One pixel of tolerance, because the layout converts between twips and pixels several
            // times and each conversion can round.
            EXPECT_NEAR(w.cmdOk().y(), text.height() + jxqt::TwipsToPixels(75), 1);
            EXPECT_NEAR(w.cmdCancel().y(), w.cmdOk().y(), 0);
            EXPECT_NEAR(w.cmdOk().x() + w.cmdOk().width(), size.width() - jxqt::TwipsToPixels(75), 1);
            EXPECT_NEAR(w.cmdCancel().x() + w.cmdCancel().width(), w.cmdOk().x() - jxqt::TwipsToPixels(75),
                        1);
        }
        // Back to the opening size, so that the screenshot does not show the enlarged window of
        // the loop's last round.
        w.resize(jxqt::TwipsToPixels(7365), jxqt::TwipsToPixels(3525));
        QApplication::processEvents();
        jxtesting::Screenshot(w, "keyword_editor.png");
        QTest::mouseClick(&w.cmdCancel(), Qt::LeftButton);
    });
}

}  // namespace
}  // namespace jxtext
