/*
 * Drives the open dialog through its real widgets: ShowOpen registers a callback that receives the
 * modal window, and the other helpers find children by object name or post mouse events to them.
 * The returned references point into the live window, so they belong inside the steps. Row
 * arguments are zero-based view rows, usually obtained from RowNamed and turned into a click
 * position by CentreOf. A lookup dereferences what findChild returns, so the object name and type
 * must exist in the window.
 */
#pragma once
// Working the open-application window the way a user does, on the offscreen platform.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

#include "dialogs/qt/FileListView.h"
#include "dialogs/qt/OpenDialog.h"
#include "dialogs/qt/frmOpenApp.h"
#include "platform/qt/RunModal.h"

namespace dlgtest {

// Runs ShowOpen with `steps` working the shown window; whatever is still open afterwards is closed
// as by the close box.
inline void ShowOpen(jxdlg::qt::OpenDialog& dialog,
                     const std::function<void(jxdlg::qt::frmOpenApp&)>& steps) {
    // Guards against a test that passes because the window never came up and its expectations
    // never ran.
    bool ran = false;
    jxqt::SetModalDriverForTesting([&](QDialog& shown) {
        ran = true;
        // A reference cast throws std::bad_cast if some other dialog is shown, so steps never work
        // the wrong window.
        auto& window = dynamic_cast<jxdlg::qt::frmOpenApp&>(shown);
        // Lets pending layout and show events run first, since the click helpers depend on final
        // row and header geometry.
        QApplication::processEvents();
        steps(window);
    });
    dialog.ShowOpen();
    // The driver captures locals of this call by reference, so it must not stay registered after
    // the return.
    jxqt::SetModalDriverForTesting(nullptr);
    EXPECT_TRUE(ran);
}

inline jxdlg::qt::FileListView& Files(jxdlg::qt::frmOpenApp& window) {
    return *window.findChild<jxdlg::qt::FileListView*>("lvwFiles");
}
inline QTreeWidget& Fields(jxdlg::qt::frmOpenApp& window) {
    return *window.findChild<QTreeWidget*>("lvwFields");
}
inline QTabBar& Tabs(jxdlg::qt::frmOpenApp& window) {
    return *window.findChild<QTabBar*>("TabStrip1");
}
inline QAction& Action(jxdlg::qt::frmOpenApp& window, const char* name) {
    return *window.findChild<QAction*>(name);
}

inline QStringList TabCaptions(jxdlg::qt::frmOpenApp& window) {
    QStringList captions;
    for (int i = 0; i < Tabs(window).count(); ++i) captions << Tabs(window).tabText(i);
    return captions;
}

inline QStringList Column(jxdlg::qt::FileListView& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.Count(); ++row) texts << list.TextAt(row, column).trimmed();
    return texts;
}

inline QStringList Headers(jxdlg::qt::FileListView& list) {
    QStringList captions;
    for (const auto& column : list.Columns()) captions << column.caption;
    return captions;
}

// Compares the end of the row's tag, case-sensitively, and takes the first match: "line1.jxt"
// would also match a tag ending in "myline1.jxt". ADD_FAILURE does not stop the test, so the
// caller goes on with -1.
inline int RowNamed(jxdlg::qt::FileListView& list, const QString& name) {
    for (int row = 0; row < list.Count(); ++row)
        if (list.TagAt(row).ends_with(name.toStdString())) return row;
    ADD_FAILURE() << "no item " << name.toStdString();
    return -1;
}

// visualRect gives viewport coordinates, which is why the clicks are sent to the viewport and not
// to the view.
inline QPoint CentreOf(jxdlg::qt::FileListView& list, int row) {
    auto* view = list.ShownView();
    return view->visualRect(view->model()->index(row, 0)).center();
}

inline void Click(jxdlg::qt::FileListView& list, int row, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list.ShownView()->viewport(), button, modifiers, CentreOf(list, row));
}

// As the system delivers one: a click, then the second press as a double click.
inline void DoubleClick(jxdlg::qt::FileListView& list, int row) {
    Click(list, row);
    QTest::mouseDClick(list.ShownView()->viewport(), Qt::LeftButton, {}, CentreOf(list, row));
}

// The cast is unchecked, so the list must be showing a view that is a QTreeView. The click lands
// in the middle of the section: one at 100 that is 60 wide is hit at x = 130.
inline void ClickHeader(jxdlg::qt::FileListView& list, int column) {
    auto* view = static_cast<QTreeView*>(list.ShownView());
    QHeaderView* header = view->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
}

// A right click on a row, then the menu item; the menu is closed again.
inline void ChooseFromMenu(jxdlg::qt::frmOpenApp& window, int row, const char* item) {
    // The right click comes first because it selects the row and opens the menu that the item acts
    // for. The action is then triggered directly, not through the menu, so the menu has to be
    // hidden by hand.
    Click(Files(window), row, Qt::RightButton);
    QAction& action = Action(window, item);
    if (action.isEnabled()) action.trigger();
    window.findChild<QMenu*>("mnuPopup")->hide();
}

inline void Press(jxdlg::qt::frmOpenApp& window, const char* button) {
    window.findChild<QPushButton*>(button)->click();
}

}  // namespace dlgtest
