/*
 * Builds and lays out the small widgets the editor's screens share, keeps Tab moving between a
 * grid and the buttons around it, and opens the help file. The button row does not place its
 * buttons by itself: the screen that owns it calls LayoutButtons whenever the width changes, while
 * the arrows follow their own resize event. TabWrap sits on the grid as an event filter, so it
 * sees a key press before the grid does and swallows just the presses that leave the grid.
 */
#include "setup/global/qt/ScreenParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"

namespace jxglobal::qt {
namespace {

constexpr const char* kHelpFile = "jxsetup.hlp";
constexpr int kButtonTop = 150;
constexpr int kButtonHeight = 350;

// Through the program's help engine, which names the file when it is missing.
void OpenHelp(ui::HelpCommand command) {
    ui::HelpRequest request;
    request.file = jxqt::ToAnsi(QDir(QCoreApplication::applicationDirPath()).filePath(kHelpFile));
    request.command = command;
    ui::ShowHelp(request);
}

}  // namespace

ButtonFrame::ButtonFrame(QWidget* parent)
    : QFrame(parent),
      add(new QPushButton(QStringLiteral("Add"), this)),
      remove(new QPushButton(QStringLiteral("Delete"), this)),
      save(new QPushButton(QStringLiteral("Save"), this)),
      help(new QPushButton(QStringLiteral("Help"), this)) {
    setFrameShape(QFrame::StyledPanel);
    connect(help, &QPushButton::clicked, this, [] { OpenHelpContents(); });
}

void ButtonFrame::LayoutButtons(int buttonBaseTwips) {
    // Ninths give four buttons with five equal gaps: a base of 9000 twips makes w 1000, puts the
    // buttons at 1000, 3000, 5000 and 7000, and leaves the last 1000 free.
    const int w = static_cast<int>(std::lrint(buttonBaseTwips / 9.0));
    jxqt::PlaceInTwips(*add, w, kButtonTop, w, kButtonHeight);
    jxqt::PlaceInTwips(*remove, 3 * w, kButtonTop, w, kButtonHeight);
    jxqt::PlaceInTwips(*save, 5 * w, kButtonTop, w, kButtonHeight);
    jxqt::PlaceInTwips(*help, 7 * w, kButtonTop, w, kButtonHeight);
}

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), up(new QToolButton(this)), down(new QToolButton(this)) {
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
}

void UpDownArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 41 gives 20 above and 21 below.
    down->setGeometry(0, half, width(), height() - half);
}

// The grid becomes the parent and deletes the filter, so a caller may drop the pointer it got from
// new. Both target widgets are kept by reference and must live as long as the grid can receive
// keys.
TabWrap::TabWrap(jxgrid::Grid& grid, QWidget& first, QWidget& last)
    : QObject(&grid), grid_(grid), first_(first), last_(last) {
    grid.installEventFilter(this);
}

bool TabWrap::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &grid_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Qt normally reports Shift+Tab as Key_Backtab; Key_Tab with the Shift modifier is taken the
    // same way.
    const bool back =
        key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
    if (!back && key->key() != Qt::Key_Tab) return false;
    const int lastRow = grid_.Model().Rows() - 1;
    const int lastCol = grid_.Model().Cols() - 1;
    // Row 0 is the header; with no row below it there is no cell to wrap from.
    if (lastRow < 1) return false;
    if (!back && grid_.Row() == lastRow && grid_.Col() == lastCol) {
        grid_.Select(1, 0, 1, 0);
        first_.setFocus(Qt::TabFocusReason);
        return true;
    }
    if (back && grid_.Row() == 1 && grid_.Col() == 0) {
        grid_.Select(lastRow, lastCol, lastRow, lastCol);
        last_.setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void OpenHelpContents() {
    OpenHelp(ui::HelpCommand::contents);
}

void OpenHelpIndex() {
    OpenHelp(ui::HelpCommand::keyword);
}

}  // namespace jxglobal::qt
