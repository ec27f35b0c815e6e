// The audit-trail window on the offscreen platform: colours, outline, tip, copy, print, closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <filesystem>

#include "logview/qt/frmDisplay.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/RunModal.h"
#include "platform/qt/cToolTip.h"
#include "platform/qt/grid/Grid.h"
#include "testing/QtTesting.h"
#include "testing/TempFolder.h"

namespace jxlogview {
namespace {

std::shared_ptr<JXLogRecord> Line(const std::string& value, const std::string& time,
                                  const std::string& letter) {
    return std::make_shared<JXLogRecord>(
        std::vector<std::string>{"", "2004-05-06", "07:08:09", value, "App", "2004-05-07", time, letter});
}

class AuditWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { jxtesting::App(); }
    void SetUp() override {
        grid_.Header().cells[1].text = BuildHeaderText("Date", 1, 2, 3);
        grid_.Header().cells[2].text = BuildHeaderText("Time", 2, 2, 3);
        grid_.Header().cells[3].text = BuildHeaderText("Part_No", 3, 2, 3);
        grid_.Header().cells[4].text = BuildHeaderText("Transaction\r\n Date", 4, 2, 3);
        grid_.Header().cells[5].text = BuildHeaderText("Transaction\r\n Time", 5, 2, 3);
        grid_.headerLines = 3;
        grid_.AddRecord({"2004-05-06", "07:08:09", "7"}, false, {1, 2, 3},
                        {Line("5", "10:00:00", "A"), Line("6", "10:00:01", "E"), Line("7", "10:00:02", "E")},
                        3);
        grid_.AddRecord({"2004-05-06", "07:09:00", "8"}, false, {1, 2, 3}, {}, 3);
        grid_.WhitenActionColumn();
        content_.grid = &grid_;
        content_.caption = "JX LogView";
    }
    void TearDown() override { jxqt::SetModalDriverForTesting({}); }

    // Shows the window through the installed hook and works it with `act`.
    void Show(std::function<void(qt::frmDisplay&)> act) {
        jxqt::SetModalDriverForTesting([act](QDialog& dialog) {
            if (auto* window = dynamic_cast<qt::frmDisplay*>(&dialog)) act(*window);
        });
        qt::InstallLogViewWindows();
        InstalledLogViewWindows().showModal(content_);
        SetLogViewWindows({});
    }

    AuditGrid grid_{3};
    AuditWindowContent content_;
};

TEST_F(AuditWindowTest, GridLooksAndOutline) {
    bool shown = false;
    Show([&](qt::frmDisplay& w) {
        shown = true;
        const jxgrid::GridModel& m = w.grdLog().Model();
        EXPECT_EQ(w.windowTitle(), "JX LogView");
        EXPECT_EQ(m.Cols(), 6);
        EXPECT_EQ(m.Rows(), 5);
        EXPECT_EQ(m.FixedRows(), 1);
        EXPECT_EQ(m.FrozenCols(), 3);
        EXPECT_EQ(m.Format(0, 2).backColor, kHeaderBack);
        EXPECT_EQ(m.Format(2, 3).backColor, kChangedValueBack);
        EXPECT_TRUE(m.IsNode(1));
        EXPECT_TRUE(m.IsCollapsed(1));
        EXPECT_FALSE(m.RowShown(2));
        w.grdLog().Model().SetCollapsed(1, false);
        EXPECT_TRUE(m.RowShown(2));
        QApplication::processEvents();
        jxtesting::Screenshot(w, "audit_window.png");
        w.grdLog().Model().SetCollapsed(1, true);
    });
    EXPECT_TRUE(shown);
}

TEST_F(AuditWindowTest, ShowsItsTextsWhole) {
    bool shown = false;
    Show([&](qt::frmDisplay& w) {
        shown = true;
        w.grdLog().Model().SetCollapsed(1, false);
        jxtesting::ExpectLegible(w, "logview_audit");
    });
    EXPECT_TRUE(shown);
}

TEST_F(AuditWindowTest, TipOnlyOverDataCells) {
    Show([](qt::frmDisplay& w) {
        struct Case {
            int row, col;
            size_t tools;
        } cases[] = {{1, 1, 1}, {0, 2, 0}, {1, 0, 0}, {4, 2, 1}, {9, 2, 0}};
        for (const Case& c : cases) {
            w.ShowDetailFor(c.row, c.col);
            EXPECT_EQ(w.ToolTip().ToolCount(), c.tools) << c.row << "," << c.col;
        }
        EXPECT_EQ(w.ToolTip().Style(), jxqt::cToolTip::BalloonStyle);
        EXPECT_EQ(w.ToolTip().BkColor(), 0xC00000);
        EXPECT_EQ(w.ToolTip().DelayTime(), 300);
    });
}

TEST_F(AuditWindowTest, CopyWithEveryRecordCollapsed) {
    Show([](qt::frmDisplay& w) { w.CopyAction().trigger(); });
    EXPECT_EQ(jxqt::ClipboardText(),
              "\tDateyyyy-mm-dd v1\tTimehh:mm:ss v2\tPart No v3\tTransaction  Dateyyyy-mm-dd v4\t"
              "Transaction  Timehh:mm:ss v5\r\n"
              "E\t2004-05-06\t07:08:09\t7\t2004-05-07\t10:00:02\r\n"
              " \t2004-05-06\t07:09:00\t8\r\n");
}

TEST_F(AuditWindowTest, EscapeAndExitClose) {
    for (int way = 0; way < 2; ++way) {
        bool stillOpen = true;
        Show([&](qt::frmDisplay& w) {
            if (way == 0) {
                QTest::keyClick(&w, Qt::Key_Escape);
            } else {
                w.ExitAction().trigger();
            }
            stillOpen = w.isVisible();
        });
        EXPECT_FALSE(stillOpen) << way;
    }
}

TEST_F(AuditWindowTest, PrintAcceptedWritesPdfCancelledNothing) {
    jxtest::TempFolder dir;
    const std::string pdf = (dir / "audit.pdf").string();
    for (bool accept : {false, true}) {
        Show([&](qt::frmDisplay& w) {
            jxqt::SetModalDriverForTesting([&](QDialog& dialog) {
                auto* print = dynamic_cast<QPrintDialog*>(&dialog);
                if (!print) return;
                if (!accept) {
                    print->reject();
                    return;
                }
                // The dialog takes its own fields into the printer on accepting; the file comes after.
                print->accept();
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(QString::fromStdString(pdf));
            });
            w.PrintAction().trigger();
        });
        EXPECT_EQ(std::filesystem::exists(pdf), accept);
    }
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

}  // namespace
}  // namespace jxlogview
