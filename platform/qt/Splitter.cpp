/*
 * Shows a tree of panes with draggable bars between them, leaving the pane arithmetic to layout_,
 * which works in pixels, while sizes given or asked for here are in twips. The operations that
 * split, remove or resize a pane run in one order: Sync brings layout_ to the widget's size,
 * layout_ makes the change, then Arrange puts the result on the screen. Arrange moves controls and
 * bars, asks for a repaint and emits PanesResized if a pane's rectangle differs from the last
 * report. A dropped bar comes back through MoveBar into the same Arrange.
 */
#include "platform/qt/Splitter.h"

#include <QPainter>
#include <QResizeEvent>

#include "platform/qt/SplitterBar.h"
#include "platform/qt/Units.h"
#include "platform/vb/Error.h"

namespace jxqt {
namespace {}  // namespace

// controls_ starts with one empty slot; Split adds one and Remove erases one, so a pane's number
// indexes both controls_ and layout_.
Splitter::Splitter(QWidget* parent) : QWidget(parent), controls_(1) {
    setObjectName("Splitter");
}

// Sizes set before the splitter is first shown are taken against the size it has then; the panes
// keep their shares when it grows to its real size.
void Splitter::Sync() const {
    // Size getters come through here too, which is why layout_ is mutable: a size asked for before
    // the resize event arrives is still taken against the present widget size.
    if (layout_.Width() != width() || layout_.Height() != height()) layout_.Resize(width(), height());
}

int Splitter::PaneIndex(std::string_view name) const {
    const int pane = layout_.IndexOf(name);
    if (pane < 0) throw vb::Error(vb::err::InvalidProcedureCall);
    return pane;
}

int Splitter::Split(int pane, SplitSide side, const std::string& newName) {
    Sync();
    const int created = layout_.Split(pane, side, newName);
    controls_.emplace_back();
    Arrange();
    return created;
}

void Splitter::Remove(std::string_view name) {
    // An unknown name throws here, before layout_ or controls_ has changed.
    const int pane = PaneIndex(name);
    Sync();
    layout_.Remove(pane);
    // Later controls move down one slot: after pane 1 of 0, 1 and 2 goes, the control of pane 2 is
    // held at 1.
    controls_.erase(controls_.begin() + pane);
    Arrange();
}

QWidget* Splitter::Control(int pane) const {
    layout_.Name(pane);  // checks the number
    return controls_[static_cast<size_t>(pane)];
}

void Splitter::setControl(int pane, QWidget* control) {
    layout_.Name(pane);
    // A control moved from another pane must leave its old slot, or Arrange would place it twice.
    for (auto& held : controls_)
        if (control && held == control) held = nullptr;
    controls_[static_cast<size_t>(pane)] = control;
    // Qt hides a widget when its parent changes, and nothing here shows it again, so the caller
    // does that.
    if (control && control->parentWidget() != this) control->setParent(this);
    Arrange();
}

double Splitter::Width() const {
    return PixelsToTwips(width());
}
double Splitter::Height() const {
    return PixelsToTwips(height());
}
double Splitter::PaneWidth(int pane) const {
    Sync();
    return PixelsToTwips(layout_.Rect(pane).width);
}
double Splitter::PaneHeight(int pane) const {
    Sync();
    return PixelsToTwips(layout_.Rect(pane).height);
}

void Splitter::setPaneWidth(int pane, double twips) {
    Sync();
    // Whole pixels are kept, so a width may read back changed: at 96 dpi 100 twips become 7
    // pixels, which read as 105 twips.
    layout_.setPaneWidth(pane, TwipsToPixels(twips));
    Arrange();
}

void Splitter::setPaneHeight(int pane, double twips) {
    Sync();
    layout_.setPaneHeight(pane, TwipsToPixels(twips));
    Arrange();
}

double Splitter::MinWidth(int pane) const {
    return PixelsToTwips(layout_.MinWidth(pane));
}
double Splitter::MinHeight(int pane) const {
    return PixelsToTwips(layout_.MinHeight(pane));
}
void Splitter::setMinWidth(int pane, double twips) {
    layout_.setMinWidth(pane, TwipsToPixels(twips));
}
void Splitter::setMinHeight(int pane, double twips) {
    layout_.setMinHeight(pane, TwipsToPixels(twips));
}

void Splitter::setBarWidth(int pixels) {
    layout_.setBarWidth(pixels);
    Arrange();
}

void Splitter::setBorderStyle(int style) {
    borderStyle_ = style;
    Arrange();
}

void Splitter::Refresh() {
    Sync();
    Arrange();
}

void Splitter::resizeEvent(QResizeEvent*) {
    Sync();
    Arrange();
}

void Splitter::Arrange() {
    // With a border each control is inset by one pixel a side, so it does not cover the line
    // paintEvent draws: a 100 by 50 pane gives its control 98 by 48.
    const int border = borderStyle_ == 0 ? 0 : 1;
    for (int pane = 0; pane < Count(); ++pane)
        if (QWidget* control = controls_[static_cast<size_t>(pane)]) {
            const PaneRect r = layout_.Rect(pane);
            control->setGeometry(
                QRect(r.left, r.top, r.width, r.height).adjusted(border, border, -border, -border));
        }
    const std::vector<PaneLayout::Bar> bars = layout_.Bars();
    // Bar widgets are made when first needed and then reused by index, so a layout with fewer bars
    // hides the spare ones instead of deleting them.
    while (bars_.size() < bars.size()) {
        auto* bar = new SplitterBar(true, this);
        const size_t index = bars_.size();
        // The handler keeps the index, not the bar's data, because rectangles change with every
        // arrangement; it reads the current bars at the moment of the drop.
        connect(bar, &SplitterBar::Dropped, this, [this, index](int position) {
            const std::vector<PaneLayout::Bar> now = layout_.Bars();
            if (index >= now.size()) return;
            layout_.MoveBar(now[index], position);
            Arrange();
        });
        bars_.push_back(bar);
    }
    for (size_t i = 0; i < bars_.size(); ++i) {
        if (i >= bars.size()) {
            bars_[i]->hide();
            continue;
        }
        const PaneRect& r = bars[i].rect;
        bars_[i]->setBetweenColumns(bars[i].betweenColumns);
        bars_[i]->setGeometry(r.left, r.top, r.width, r.height);
        bars_[i]->show();
        // A control given to the splitter later is stacked above older children, so the bars are
        // lifted again each time.
        bars_[i]->raise();
    }
    update();
    std::vector<PaneRect> rects;
    for (int pane = 0; pane < Count(); ++pane) rects.push_back(layout_.Rect(pane));
    // Unchanged panes are not reported. The new rectangles are stored before the signal, so a
    // handler that calls Refresh without changing a pane ends here instead of looping.
    if (rects == reported_) return;
    reported_ = std::move(rects);
    emit PanesResized();
}

void Splitter::paintEvent(QPaintEvent*) {
    if (borderStyle_ == 0) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    for (int pane = 0; pane < Count(); ++pane) {
        const PaneRect r = layout_.Rect(pane);
        // A one-pixel pen draws a rectangle one pixel wider and higher than the size given, hence
        // the -1: a 100-pixel pane is outlined on columns 0 to 99.
        painter.drawRect(r.left, r.top, r.width - 1, r.height - 1);
    }
}

}  // namespace jxqt
