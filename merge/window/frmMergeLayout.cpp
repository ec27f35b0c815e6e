// The main window's layout: the two panes, their buttons and the splitter between them.
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "merge/window/MergeLayout.h"
#include "merge/window/WindowTrace.h"
#include "merge/window/frmMerge.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Units.h"

namespace jxmerge {
namespace {

// Fixed sizes in twips, handed to the layout as they are, unlike the sizes measured from the
// widgets.
constexpr double kOrderLabelWidth = 2400, kOrderLabelHeight = 420, kOrderButtonWidth = 600;

double Twips(int pixels) {
    return jxqt::PixelsToTwips(pixels);
}

int Pixels(double twips) {
    return jxqt::TwipsToPixels(twips);
}

// Places a control; `top` counts from the top of the toolbar, which the panes' parent lies below.
void Place(QWidget& widget, const TwipsRect& r, int shift = 0) {
    // Only the top is shifted, after conversion: a top of 100 pixels with a shift of 40 lands at
    // 60.
    widget.setGeometry(Pixels(r.left), Pixels(r.top) - shift, Pixels(r.width), Pixels(r.height));
}

}  // namespace

// Measures the widgets in twips, has the free function of the same name compute the rectangles,
// and places the controls in pixels. Both a window resize and a dropped splitter end up here.
void frmMerge::ResizeForm() {
    WindowTrace("ResizeForm");
    const QToolBar* toolbar = findChild<QToolBar*>();
    const int toolbarPixels = toolbar ? toolbar->height() : 0;
    LayoutInput in;
    in.windowHeight = Twips(height());
    in.innerWidth = Twips(centralWidget()->width());
    in.toolbarHeight = Twips(toolbarPixels);
    in.statusHeight = Twips(statusBar()->height());
    // The layout counts from the top of the toolbar, so the toolbar and status bar are added to
    // the central widget's height.
    in.innerHeight = in.toolbarHeight + Twips(centralWidget()->height()) + in.statusHeight;
    in.removeCaptionWidth = Twips(remove_->fontMetrics().horizontalAdvance(remove_->text()));
    in.orderLabelWidth = kOrderLabelWidth;
    in.orderLabelHeight = kOrderLabelHeight;
    in.orderUpWidth = kOrderButtonWidth;
    in.ratio = ratio_;
    // The qualifier is needed: inside this class the bare name finds the member function, which
    // takes no argument.
    const MergeLayout out = jxmerge::ResizeForm(in);
    // Stored before the early return below, so the next pass starts from the ratio the layout
    // settled on.
    ratio_ = out.ratio;
    // When the layout wants a taller window, nothing is placed in this pass; the resize event that
    // follows runs the method again with the new height. An equal height goes straight on to the
    // placing.
    if (out.windowHeight > in.windowHeight) {
        resize(width(), Pixels(out.windowHeight));
        return;
    }
    // The splitter and the two frames take the toolbar's height off their top; the controls placed
    // without a shift use the computed top unchanged.
    Place(*imgSplit_, out.imgSplit, toolbarPixels);
    Place(*fraSource_, out.fraSource, toolbarPixels);
    Place(*sources_, out.tvSources);
    Place(*add_, out.cmdAdd);
    Place(*remove_, out.cmdRemove);
    Place(*fraTarget_, out.fraTarget, toolbarPixels);
    Place(*target_, out.tvTarget);
    Place(*lblOrder_, out.lblOrder);
    Place(*orderDown_, out.cmdOrderDown);
    Place(*orderUp_, out.cmdOrderUp);
}

void frmMerge::SplitterDropped(int position) {
    const double innerWidth = Twips(centralWidget()->width());
    // The position is clamped first and then kept as a share of the width, not as a distance: a
    // clamped 3000 of 12000 twips gives 0.25.
    ratio_ = ClampSplitter(Twips(position), innerWidth) / innerWidth;
    ResizeForm();
}

void frmMerge::CenterFormOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // The frame's size is used because move() positions the window including its title bar and
    // borders.
    move(Pixels(CenteredOnScreen(Twips(area.width()), Twips(frameGeometry().width()))),
         Pixels(CenteredOnScreen(Twips(area.height()), Twips(frameGeometry().height()))));
}

void frmMerge::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimized window is not laid out, so its controls and ratio_ stay as last computed.
    if (!isMinimized()) ResizeForm();
}

}  // namespace jxmerge
