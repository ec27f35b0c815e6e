/*
 * Shows the text of the violated rule in a borderless tip that never takes the focus. Update asks
 * RuleTipFor what to do, then keeps, hides or refills and resizes the label. PlaceWindow sets
 * position and height from the main window's frame, menu and toolbar, and runs from the
 * constructor, from Update and on each timer tick. Width therefore belongs to Update and height to
 * PlaceWindow.
 */
#include "viewer/screens/qt/frmRuleDesc.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>
#include <cmath>

#include "charts/qt/QtPainting.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"
#include "viewer/screens/RuleTip.h"
#include "viewer/shell/ViewerState.h"
#include "viewer/shell/qt/frmMain.h"

namespace viewer::qt {
namespace {

// The system's tooltip background.
constexpr uint32_t kTooltipBackColor = 0x80000018;
constexpr double kLoadWidthTwips = 3525;
constexpr double kLoadHeightTwips = 900;
constexpr int kTextMargin = 5;
constexpr int kBorder = 1;

}  // namespace

// The font is set before Update runs, because Update measures the text with the label's font
// metrics. The owner and the viewer state are held by reference and must outlive the tip, whose
// timer keeps reading them.
frmRuleDesc::frmRuleDesc(frmMain& owner, const ViewerState& viewer)
    : QFrame(&owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      owner_(owner),
      viewer_(viewer) {
    setObjectName("frmRuleDesc");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, jxqt::ToQColor(kTooltipBackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    // The fixed single border.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kBorder);
    layout->setContentsMargins(0, 0, 0, 0);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text_->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    text_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(text_);
    // Twips become pixels at the owner's scale: at 15 twips a pixel the tip loads 235 wide and 60
    // high.
    loadWidth_ = static_cast<int>(std::lround(kLoadWidthTwips / owner_.TwipsPerPixelX()));
    resize(loadWidth_, static_cast<int>(std::lround(kLoadHeightTwips / owner_.TwipsPerPixelY())));
    setGeneralFont(viewer_.generalFont);
    PlaceWindow();
    connect(&timer_, &QTimer::timeout, this, [this] { PlaceWindow(); });
    timer_.start(kTimerMs);
    Update();
}

void frmRuleDesc::setGeneralFont(const jxcharts::StdFont& font) {
    font_ = font;
    text_->setFont(jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(font, logicalDpiY())));
}

QString frmRuleDesc::Text() const {
    return text_->text();
}

// A failure while the content is worked out leaves the tip as it stands, just as the keep action
// does.
void frmRuleDesc::Update() {
    RuleTipContent content;
    try {
        content = RuleTipFor(viewer_);
    } catch (const std::exception&) {
        return;
    }
    if (content.action == RuleTipAction::keep) return;
    if (content.action == RuleTipAction::hide) {
        hide();
        return;
    }
    text_->setText(jxqt::FromAnsi(content.text));
    // As wide as the text needs, wrapped at the width the tip loaded with.
    const int margins = 2 * (kTextMargin + kBorder);
    // With a load width of 235 the margins take 12, so the text wraps at 223 pixels; a shorter
    // text narrows the tip.
    const QRect needed = text_->fontMetrics().boundingRect(QRect(0, 0, loadWidth_ - margins, 0),
                                                           Qt::TextWordWrap, text_->text());
    resize(std::min(loadWidth_, needed.width() + margins), height());
    show();
    // Placed after show, since PlaceWindow raises a visible tip only and hides it again if the
    // main window is minimized.
    PlaceWindow();
    // Hands the activation back to the main window after the tip has appeared.
    owner_.activateWindow();
}

void frmRuleDesc::PlaceWindow() {
    if (owner_.isMinimized()) {
        hide();
        return;
    }
    const QRect outer = owner_.frameGeometry();
    const QRect inner = owner_.geometry();
    const int captionAndFrame = inner.top() - outer.top();
    const int frame = outer.bottom() - inner.bottom();
    const int menu = owner_.MenuBar().isVisible() ? owner_.MenuBar().height() : 0;
    const int toolbar = static_cast<int>(std::lround(viewer_.toolbarHeight / owner_.TwipsPerPixelY()));
    const int tipHeight = frame + menu + toolbar;
    // QRect::right() is the last pixel inside the frame, hence the + 1: a frame over pixels 100 to
    // 899 puts a tip 200 wide at 700.
    setGeometry(outer.right() + 1 - width(), outer.top() + captionAndFrame, width(), std::max(1, tipHeight));
    if (isVisible()) raise();
}

void frmRuleDesc::closeEvent(QCloseEvent* event) {
    // The program unloads the tip by deleting it; a close comes from the user.
    event->ignore();
    hide();
}

}  // namespace viewer::qt
