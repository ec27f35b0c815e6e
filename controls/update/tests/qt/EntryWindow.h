/*
 * Gives the entry tests a shown and active control over a complete application, with helpers that
 * act on it as an operator would. A test calls Open to fill the control's state and display a
 * record, then moves, types or clicks. It reads the outcome from the grid model, the message log,
 * the stored records and the values left by UpdateComplete.
 */
#pragma once
// The record entry control shown on the whole written application, with the keys, clicks and
// mouse moves an operator gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "controls/update/qt/EntryGridEditing.h"
#include "controls/update/qt/JXupdateControl.h"
#include "controls/update/tests/EntryFixture.h"
#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxupdate::testing {

// The entries of the fixture's default view, as grid rows.
enum EntryRow : int {
    // Row 0 is the header, so the entries start at 1 and count up without gaps: rWeight is 9. The
    // order must match the view, or the tests address other rows.
    rDate = 1,
    rTime,
    rDiameter,
    rCount,
    rChecked,
    rOperator,
    rComment,
    rColour,
    rWeight,
    rHidden,
    rLot,
    rInspected,
};

// The application object exists before the control does.
struct WithApp {
    WithApp() { qttest::App(); }
};

class EntryWindowTest : public WithApp, public ::testing::Test {
protected:
    // Key input depends on an active window, so the constructor waits for it. A fatal gtest
    // assertion can't be used in a constructor, so the result is kept and SetUp checks it.
    explicit EntryWindowTest(EntryOptions options = {}) : app(options) {
        control.resize(960, 520);
        control.show();
        control.activateWindow();
        active = QTest::qWaitForWindowActive(&control);
        control.State().Events.UpdateComplete = [this](bool cancel, bool) {
            ++events;
            cancelled = cancel;
        };
    }
    void SetUp() override { ASSERT_TRUE(active); }

    void Open(int action, int32_t row) {
        auto& s = control.State();
        s.Action = static_cast<int16_t>(action);
        s.CurrentRow = row;
        s.CurrentCol = 3;
        s.JXselect = app.select;
        s.Repository = app.repository;
        control.Display();
    }
    jxgrid::Grid& Grid() { return control.Grid(); }
    std::string Cell(int row) const { return control.Grid().Model().TextMatrix(row, 2); }
    void SetCell(int row, const std::string& text) { control.Grid().Model().SetTextMatrix(row, 2, text); }
    void GoTo(int row) { Grid().Select(row, 2, row, 2); }
    void Click(jxgrid::Grid& grid, int row, int col) {
        // Scrolls the cell into view first, so that the rectangle read afterwards lies inside the
        // viewport.
        grid.ShowCell(row, col);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
    }
    void MoveMouse(jxgrid::Grid& grid, QPoint at) {
        // Sent straight to the viewport with no button held, so it counts as hovering and the real
        // pointer stays where it is.
        QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
    }
    // The open cell editor of a grid, null when none is open.
    static QLineEdit* Editor(jxgrid::Grid& grid) {
        for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
            if (line->isVisible()) return line;
        return nullptr;
    }
    static std::string Text(const QLineEdit* line) { return line ? line->text().toStdString() : "(none)"; }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& s : ui::headless::Log())
            if (s.kind == "MsgBox") out.push_back(s.prompt);
        return out;
    }
    void Screenshot(const char* name) {
        control.grab().save(QString::fromStdString(std::string(JX_BUILD_DIR "/") + name));
    }
    qt::EntryGridEditing& Editing() { return control.Editing(); }
    // One saved action, one record more, holding `text` in variable `var`.
    void ExpectStoredOnce(int32_t before, int var, const std::string& text) {
        EXPECT_EQ(events, 1);
        EXPECT_FALSE(cancelled);
        // Fatal, so that a missing record isn't read in the next line. Records count from 1, so
        // the new one is before + 1.
        ASSERT_EQ(app.StoredCount(), before + 1);
        EXPECT_EQ(vb::Trim(vb::CStr(app.Stored(before + 1, var))), text);
    }

    // Declared before the control, so it is built first and destroyed after it.
    EntryFixture app;
    qt::JXupdateControl control;
    bool active = false;
    int events = 0;
    bool cancelled = false;
};

}  // namespace jxupdate::testing
