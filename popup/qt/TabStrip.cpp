/*
 * Wraps a QTabBar so that a left press is caught in an event filter, put to BeforeClick and only
 * then turned into a selection. Callers count tabs from 1 and the bar counts from 0, so each
 * crossing shifts by one.
 */
#include "popup/qt/TabStrip.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/Text.h"

namespace popup::qt {

TabStrip::TabStrip(const std::vector<std::string>& captions, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)) {
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel_ = panel;
    for (const auto& caption : captions) bar_->addTab(jxqt::FromAnsi(caption));
    bar_->setDrawBase(false);
    // Only clicks change the tab, so every change passes BeforeClick.
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->installEventFilter(this);
}

// The current tab or a number out of range answers true without running a callback. Click runs
// after the move, so its handler already reads the new tab from SelectedTab.
bool TabStrip::ClickTab(int tab) {
    const int from = SelectedTab();
    if (tab == from || tab < 1 || tab > bar_->count()) return true;
    if (BeforeClick && !BeforeClick(from, tab)) return false;
    SetSelectedTab(tab);
    if (Click) Click(tab);
    return true;
}

void TabStrip::SetSelectedTab(int tab) {
    const QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(tab - 1);
}

int TabStrip::TabRowHeight() const {
    return bar_->sizeHint().height();
}

void TabStrip::resizeEvent(QResizeEvent*) {
    const int row = TabRowHeight();
    bar_->setGeometry(0, 0, width(), row);
    // Overlaps the tab row by one pixel: with row 24 and height 300 the panel spans 23 to 300.
    panel_->setGeometry(0, row - 1, width(), std::max(0, height() - row + 1));
    panel_->lower();
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != bar_) return QWidget::eventFilter(watched, event);
    // QTabBar would change tabs on the wheel without asking BeforeClick.
    if (event->type() == QEvent::Wheel) return true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = bar_->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index >= 0) ClickTab(index + 1);
        return true;
    }
    return false;
}

}  // namespace popup::qt
