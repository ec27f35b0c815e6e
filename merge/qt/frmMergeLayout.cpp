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

#include "merge/qt/MergeLayout.h"
#include "merge/qt/WindowTrace.h"
#include "merge/qt/frmMerge.h"
#include "platform/qt/KeyedTree.h"
#include "platform/qt/SplitterBar.h"
#include "platform/qt/Units.h"

namespace jxmerge::qt {
namespace {

constexpr double kOrderLabelWidth = 2400, kOrderLabelHeight = 420, kOrderButtonWidth = 600;

// Places a control; `top` counts from the top of the toolbar, which the panes' parent lies below.
void Place(QWidget& widget, const TwipsRect& r, int shift = 0) {
    widget.setGeometry(jxqt::TwipsToPixels(r.left), jxqt::TwipsToPixels(r.top) - shift,
                       jxqt::TwipsToPixels(r.width), jxqt::TwipsToPixels(r.height));
}

}  // namespace

void frmMerge::ResizeForm() {
    WindowTrace("ResizeForm");
    const QToolBar* toolbar = findChild<QToolBar*>();
    const int toolbarPixels = toolbar ? toolbar->height() : 0;
    LayoutInput in;
    in.windowHeight = jxqt::PixelsToTwips(height());
    in.innerWidth = jxqt::PixelsToTwips(centralWidget()->width());
    in.toolbarHeight = jxqt::PixelsToTwips(toolbarPixels);
    in.statusHeight = jxqt::PixelsToTwips(statusBar()->height());
    in.innerHeight = in.toolbarHeight + jxqt::PixelsToTwips(centralWidget()->height()) + in.statusHeight;
    in.removeCaptionWidth = jxqt::PixelsToTwips(remove_->fontMetrics().horizontalAdvance(remove_->text()));
    in.orderLabelWidth = kOrderLabelWidth;
    in.orderLabelHeight = kOrderLabelHeight;
    in.orderUpWidth = kOrderButtonWidth;
    in.ratio = ratio_;
    const MergeLayout out = jxmerge::qt::ResizeForm(in);
    ratio_ = out.ratio;
    if (out.windowHeight > in.windowHeight) {
        resize(width(), jxqt::TwipsToPixels(out.windowHeight));
        return;
    }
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
    const double innerWidth = jxqt::PixelsToTwips(centralWidget()->width());
    ratio_ = ClampSplitter(jxqt::PixelsToTwips(position), innerWidth) / innerWidth;
    ResizeForm();
}

void frmMerge::CenterFormOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    move(jxqt::TwipsToPixels(CenteredOnScreen(jxqt::PixelsToTwips(area.width()),
                                              jxqt::PixelsToTwips(frameGeometry().width()))),
         jxqt::TwipsToPixels(CenteredOnScreen(jxqt::PixelsToTwips(area.height()),
                                              jxqt::PixelsToTwips(frameGeometry().height()))));
}

void frmMerge::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!isMinimized()) ResizeForm();
}

}  // namespace jxmerge::qt
