#pragma once
// What the three screens of the global settings editor share: the row of four
// buttons under each list, and the help file.
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

#include "platform/qt/Units.h"

namespace jxgrid {
class Grid;
}

namespace jxglobal::qt {

// "Add", "Delete", "Save" and "Help" at w, 3w, 5w and 7w, w being a ninth of `buttonBase`.
class ButtonFrame : public QFrame {
public:
    explicit ButtonFrame(QWidget* parent);
    void LayoutButtons(int buttonBaseTwips);

    QPushButton* add;
    QPushButton* remove;
    QPushButton* save;
    QPushButton* help;
};

// Up and down arrows one above the other, as beside the rules and units lists.
// What the main window asks of the screen of its mode.
class EditorScreen {
public:
    virtual ~EditorScreen() = default;
    // Lays the screen out inside its frame.
    virtual void ResizeScreen() = 0;
    // The screen's Save button and File, Save.
    virtual bool Save() = 0;
    // Closing the window: asks about unsaved changes; false keeps the window open.
    virtual bool QueryClose() = 0;
};

// Tab on the grid's last cell goes to row 1, column 0 and on to `first`; Shift+Tab on row 1, column 0
// goes to the last cell and on to `last`; elsewhere the keys move the focus as usual.
class TabWrap : public QObject {
public:
    TabWrap(jxgrid::Grid& grid, QWidget& first, QWidget& last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    jxgrid::Grid& grid_;
    QWidget& first_;
    QWidget& last_;
};

class UpDownArrows : public QWidget {
public:
    explicit UpDownArrows(QWidget* parent);

    QToolButton* up;
    QToolButton* down;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// jxsetup.hlp in the program's folder, at its contents or at its keyword index.
void OpenHelpContents();
void OpenHelpIndex();

}  // namespace jxglobal::qt
