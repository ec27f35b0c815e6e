#pragma once
// What the window tests of the grid share: the one application, a shown grid with texts, and a log
// of every event the grid raised with its arguments.
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/grid/Grid.h"
#include "platform/qt/tests/QtTestApp.h"

namespace gridtest {

using qttest::App;

// A base that makes sure of the application before a fixture's widgets are built.
struct WithApp {
    WithApp() { App(); }
};

// Texts "r,c" in every cell of a rows x cols grid with one fixed row and column.
inline void Fill(jxgrid::Grid& grid, int rows, int cols) {
    jxgrid::GridModel& model = grid.Model();
    model.SetCols(cols);
    model.SetRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) model.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
}

inline void Show(QWidget& widget, int width, int height) {
    widget.resize(width, height);
    widget.show();
    widget.activateWindow();
    (void)QTest::qWaitForWindowExposed(&widget);
    (void)QTest::qWaitForWindowActive(&widget);
}

// Every event as "Name(arg,arg)" in the order raised.
class EventLog {
public:
    explicit EventLog(jxgrid::Grid& grid);
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines_);
        return taken;
    }
    void Add(std::string line) { lines_.push_back(std::move(line)); }

    // Answers for the cancellable events, by event name.
    std::vector<std::string> cancel;
    bool Cancels(const std::string& name) const {
        for (const std::string& c : cancel)
            if (c == name) return true;
        return false;
    }

private:
    std::vector<std::string> lines_;
};

}  // namespace gridtest
