/*
 * Checks that a combo box's drop-down is widened to its longest entry, with room for a scroll bar
 * where the list needs one, and that a greater width set before is kept.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>

#include "platform/qt/DropDown.h"
#include "platform/qt/tests/QtTestApp.h"

namespace {

constexpr const char* kLongest = "Beg of Previous Quarter";

int TextWidth(const QComboBox& list) {
    // Measured in the font of the view, which draws the entries, not that of the combo box.
    return QFontMetrics(list.view()->font()).horizontalAdvance(kLongest);
}

TEST(DropDownTest, TheDropDownTakesItsWidestEntryAndNeverNarrows) {
    qttest::App();
    const struct {
        const char* name;
        int shortEntries;
        int minimum;
        bool scrollBar;
    } cases[] = {
        {"a short list", 2, 0, false},
        {"a list longer than the drop-down leaves room for the scroll bar", 30, 0, true},
        {"a drop-down already wider keeps its width", 2, 2000, false},
    };
    for (const auto& c : cases) {
        QComboBox list;
        for (int i = 0; i < c.shortEntries; ++i) list.addItem("Today");
        list.addItem(kLongest);
        // Far narrower than the longest entry, so the box's own width cannot satisfy the check.
        list.resize(60, 22);
        list.view()->setMinimumWidth(c.minimum);
        jxqt::FitDropDownToEntries(list);
        const int width = list.view()->minimumWidth();
        if (c.minimum > 0) {
            EXPECT_EQ(width, c.minimum) << c.name;
            continue;
        }
        const int bar = list.view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list.view());
        EXPECT_GT(width - (c.scrollBar ? bar : 0), TextWidth(list)) << c.name;
        // Less than 20 pixels beyond the text: margins are allowed, needless width is not.
        EXPECT_LT(width - (c.scrollBar ? bar : 0), TextWidth(list) + 20) << c.name;
    }
}

}  // namespace
