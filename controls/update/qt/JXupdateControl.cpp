/*
 * Builds the control's two panes, connects the buttons and the core state's events, and keeps the
 * layout fitted to the window. A click on Save or Cancel, or a call of Display, hands state_ and
 * screen_ to the core routines; their events come back through the callbacks in state_ and leave
 * as Qt signals. A layout pass takes one path: Geometry reads the widgets in twips, the core
 * ResizePanes changes that copy, and Apply puts it back on the widgets. Two property tables serve
 * the host, Persisted for values saved with the form and Properties for the run-time interface.
 */
#include "controls/update/qt/JXupdateControl.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>

#include "charts/qt/QtPainting.h"
#include "controls/update/EntryActions.h"
#include "controls/update/UpdateRoutines.h"
#include "controls/update/qt/EntryGridEditing.h"
#include "controls/update/qt/EntryGridScreen.h"
#include "controls/update/qt/PopupControl.h"
#include "platform/qt/Units.h"
#include "platform/qt/grid/Grid.h"
#include "platform/trace/Trace.h"

namespace jxupdate::qt {
namespace {

// Design rectangles here are in twips and are converted before a widget gets them. At 96 dpi a
// pixel is 15 twips, so 9600 by 5400 is 640 by 360 pixels.
constexpr int kDesignWidthTwips = 9600;
constexpr int kDesignHeightTwips = 5400;

TwipsRect TwipsOf(const QWidget& w) {
    return {jxqt::PixelsToWholeTwips(w.x()), jxqt::PixelsToWholeTwips(w.y()),
            jxqt::PixelsToWholeTwips(w.width()), jxqt::PixelsToWholeTwips(w.height())};
}

void Place(QWidget& w, const TwipsRect& r) {
    w.setGeometry(jxqt::TwipsRect(r.left, r.top, r.width, r.height));
}

QPushButton* Button(const char* caption, QWidget* parent, const TwipsRect& design) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    Place(*button, design);
    return button;
}

// The label's room inside the button's frame, in the button's own style.
int LabelRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// A button too narrow for its label in the font it shows (a bold or wider desktop font) widens
// to fit it: a centred label is otherwise cut at both ends, on the screen and on the page.
void WidenToLabel(QPushButton& button) {
    // The frame's share is the button's width less the room for the label. With a 70 pixel label
    // in an 80 pixel button that leaves it 60, the frame takes 20 and need is 90, so the button
    // grows by 10.
    const int need =
        button.fontMetrics().horizontalAdvance(button.text()) + button.width() - LabelRoom(button);
    if (button.width() < need) button.resize(need, button.height());
}

jxgrid::Grid* GridIn(QWidget* parent, const TwipsRect& design) {
    auto* grid = new jxgrid::Grid(parent);
    Place(*grid, design);
    return grid;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list, and
// each widget needs its parent built first: splitter, frames, then grids and buttons. screen_ must
// likewise be declared before editing_, which takes a reference to it. The text and popup frames
// are children of the control itself, so the splitter holds just two panes.
JXupdateControl::JXupdateControl(QWidget* parent)
    : QWidget(parent),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      fraEditWindow_(new QGroupBox(splitter_)),
      fraNumeric_(new QGroupBox(QStringLiteral("Numeric Information"), splitter_)),
      fraText_(new QGroupBox(QStringLiteral("Text Information"), this)),
      fraPopup_(new QGroupBox(QStringLiteral("Popup Information"), this)),
      grid_(GridIn(fraEditWindow_, {120, 240, 4200, 3600})),
      gridInfo_(GridIn(fraNumeric_, {120, 240, 3600, 1020})),
      gridLimits_(GridIn(fraNumeric_, {120, 1380, 2400, 2460})),
      avgGrid_(GridIn(fraNumeric_, {2640, 1380, 1080, 2000})),
      cmdCancel_(Button("F8-Cancel", fraEditWindow_, {120, 3960, 1455, 375})),
      cmdPrevValue_(Button("F9-PrevValue", fraEditWindow_, {1620, 3960, 1455, 375})),
      cmdSave_(Button("F10-Save", fraEditWindow_, {3120, 3960, 1455, 375})),
      cmdAvgCancel_(Button("Cancel", fraNumeric_, {2640, 3480, 855, 375})),
      cmdAvgOk_(Button("Ok", fraNumeric_, {3600, 3480, 855, 375})),
      txtTextEntry_(new QPlainTextEdit(fraText_)),
      popup_(new PopupControl(fraPopup_)),
      screen_(std::make_unique<EntryGridScreen>(*this)),
      editing_(std::make_unique<EntryGridEditing>(*this, *screen_)) {
    Place(*txtTextEntry_, {120, 1380, 3600, 2000});
    Place(*popup_, {120, 1380, 3600, 2000});
    fraText_->hide();
    fraPopup_->hide();
    splitter_->setChildrenCollapsible(false);
    splitter_->setFrameShape(QFrame::NoFrame);
    // Dragging the handle changes the panes but not the control's own size, so resizeEvent doesn't
    // run and the layout has to be started from here.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { ResizePanes(); });
    state_.Events.ScriptStart = [this](const std::string& name) { emit ScriptStart(name); };
    state_.Events.ScriptEnd = [this](const std::string& name) { emit ScriptEnd(name); };
    state_.Events.UpdateComplete = [this](bool cancel, bool refresh) {
        emit UpdateComplete(cancel, refresh);
    };
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    state_.Colors = ApplicationValueColors();
    resize(jxqt::TwipsToPixels(kDesignWidthTwips), jxqt::TwipsToPixels(kDesignHeightTwips));
}

void JXupdateControl::Display() {
    // In Qt a disabled widget takes neither focus nor keys, so the grid is enabled before the core
    // opens the entry.
    if (!grid_->isEnabled()) grid_->setEnabled(true);
    jxupdate::Display(state_, *screen_);
}

void JXupdateControl::cmdSave_Click() {
    SaveEntry(state_, *screen_);
}

void JXupdateControl::cmdCancel_Click() {
    CancelEntry(state_, *screen_);
}

JXupdateControl::~JXupdateControl() {
    // The handlers go before the widgets whose events they take.
    editing_.reset();
    // Putting the grid back under its frame makes the frame its owner. The child widgets outlive
    // this body, since QWidget's own destructor deletes them after the members are gone, so these
    // pointers still hold.
    gridInfo_->setParent(fraNumeric_);
    state_.Status = jxModify_Idle;
    popup_->UnloadPopup99();
}

// The setters in this table write the fields or widgets directly instead of calling
// setBorderStyle, setFont and the like, so reading a form doesn't announce a change through
// PropertyChanged. The table is built once, on the first call.
const com::PropertyTable<JXupdateControl>& JXupdateControl::Persisted() {
    static const auto table = [] {
        com::PropertyTable<JXupdateControl> t;
        t.Key<bool>(
             "Enabled", [](const Self& c) { return c.Enabled(); },
             [](Self& c, bool v) { c.QWidget::setEnabled(v); }, true)
            .Key<int16_t>(
                "BorderStyle", [](const Self& c) { return c.BorderStyle(); },
                [](Self& c, int16_t v) {
                    c.splitter_->setFrameShape(v == 0 ? QFrame::NoFrame : QFrame::Box);
                },
                int16_t{0})
            // The fonts read with the form are kept; the host hands them to the grids.
            .KeyWithDefault<jxcharts::StdFont>(
                "Font", [](const Self& c) { return c.font_; },
                [](Self& c, jxcharts::StdFont f) { c.font_ = f; },
                [](const Self& c) { return c.Ambient().Font; })
            .KeyWithDefault<jxcharts::StdFont>(
                "Font2", [](const Self& c) { return c.font2_; },
                [](Self& c, jxcharts::StdFont f) { c.font2_ = f; },
                [](const Self& c) { return c.Ambient().Font; });
        return t;
    }();
    return table;
}

void JXupdateControl::InitProperties() {
    QWidget::setEnabled(true);
    // Only the fields change here; the grids keep their font until setFont or setFont2 runs.
    font_ = font2_ = Ambient().Font;
}

void JXupdateControl::ReadProperties(const jxcharts::PropertyBag& bag) {
    state_.Colors = ApplicationValueColors();
    popup_->setKeyPrefix(true);
    Persisted().Read(*this, bag);
}

void JXupdateControl::WriteProperties(jxcharts::PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

// QWidget::setEnabled isn't virtual, so a call through a QWidget pointer bypasses this one and
// PropertyChanged isn't called.
void JXupdateControl::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}

// No field keeps the style: it is read from the frame's shape, so a style set as 2 reads back as
// 1.
int16_t JXupdateControl::BorderStyle() const {
    return splitter_->frameShape() == QFrame::NoFrame ? 0 : 1;
}

void JXupdateControl::setBorderStyle(int16_t style) {
    splitter_->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
    PropertyChanged("BorderStyle");
}

void JXupdateControl::setCurrentRow(int32_t row) {
    state_.CurrentRow = row;
    PropertyChanged("CurrentRow");
}

void JXupdateControl::setCurrentCol(int32_t col) {
    state_.CurrentCol = col;
    PropertyChanged("CurrentCol");
}

void JXupdateControl::setAction(int16_t action) {
    state_.Action = action;
    PropertyChanged("Action");
}

const com::PropertyTable<JXupdateControl>& JXupdateControl::Properties() {
    static const com::PropertyTable<JXupdateControl> table{
        com::Accessed<int16_t, Self>("Status", &Self::Status, nullptr),
        com::Accessed<int16_t, Self>("BorderStyle", &Self::BorderStyle, &Self::setBorderStyle),
        com::Accessed<bool, Self>("ClassicColor", &Self::ClassicColor, &Self::setClassicColor),
        com::Accessed<int32_t, Self>("CurrentRow", &Self::CurrentRow, &Self::setCurrentRow),
        com::Accessed<int32_t, Self>("CurrentCol", &Self::CurrentCol, &Self::setCurrentCol),
        com::Accessed<int16_t, Self>("Action", &Self::Action, &Self::setAction),
        com::Accessed<bool, Self>("Enabled", &Self::Enabled, &Self::setEnabled),
    };
    return table;
}

// Font covers the information and limits grids; Font2 covers the entry and averaging grids, the
// text box and the popup. Look() gives the grid's own settings to change in place, so LookChanged
// has to follow for the grid to take them up.
void JXupdateControl::ApplyFont(const jxcharts::StdFont& font) {
    font_ = font;
    const QFont qfont = jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(font, 96));
    for (jxgrid::Grid* grid : {gridInfo_, gridLimits_}) {
        grid->Look().font = qfont;
        grid->LookChanged();
    }
}

void JXupdateControl::ApplyFont2(const jxcharts::StdFont& font) {
    font2_ = font;
    const QFont qfont = jxcharts::qt::ToQFont(jxcharts::ToLogicalFont(font, 96));
    for (jxgrid::Grid* grid : {grid_, avgGrid_}) {
        grid->Look().font = qfont;
        grid->LookChanged();
    }
    txtTextEntry_->setFont(qfont);
    popup_->setFont(font);
}

void JXupdateControl::setFont(const jxcharts::StdFont& font) {
    ApplyFont(font);
    PropertyChanged("Font");
}

void JXupdateControl::setFont2(const jxcharts::StdFont& font) {
    ApplyFont2(font);
    PropertyChanged("Font2");
}

std::string JXupdateControl::UcaseReplace(const std::string& Istr, const std::string& FromStr,
                                          const std::string& ToStr) const {
    // The namespace must be named: inside the class the plain name finds this member, and the call
    // would recurse without end.
    return jxupdate::UcaseReplace(Istr, FromStr, ToStr);
}

void JXupdateControl::DebugPrint(const std::string& ModuleName, const std::string& ProcName,
                                 const std::string& Message) const {
    trace::DebugPrint(ModuleName, ProcName, Message);
}

void JXupdateControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    splitter_->setGeometry(rect());
    // The buttons widen first because the pane minimum is worked out from their geometry, and the
    // minimums are set before the layout reads the pane widths.
    WidenButtons();
    const int minimum = jxqt::TwipsToPixels(PaneMinimumWidth(Geometry()));
    fraEditWindow_->setMinimumWidth(minimum);
    fraNumeric_->setMinimumWidth(minimum);
    ResizePanes();
}

// The two grid column widths aren't set here; ResizePanes fills them in once the columns are
// fitted. Row 0 stands for the height of a row in the information and limits grids.
FrameGeometry JXupdateControl::Geometry() const {
    FrameGeometry g;
    g.Grid = TwipsOf(*grid_);
    g.cmdCancel = TwipsOf(*cmdCancel_);
    g.cmdPrevValue = TwipsOf(*cmdPrevValue_);
    g.cmdSave = TwipsOf(*cmdSave_);
    g.GridInfo = TwipsOf(*gridInfo_);
    g.PopupControl1 = TwipsOf(*popup_);
    g.txtTextEntry = TwipsOf(*txtTextEntry_);
    g.GridLimits = TwipsOf(*gridLimits_);
    g.AvgGrid = TwipsOf(*avgGrid_);
    g.cmdAvgCancel = TwipsOf(*cmdAvgCancel_);
    g.cmdAvgOk = TwipsOf(*cmdAvgOk_);
    g.gridInfoRowHeight = gridInfo_->Model().RowHeight(0);
    g.gridLimitsRowHeight = gridLimits_->Model().RowHeight(0);
    return g;
}

void JXupdateControl::WidenButtons() {
    for (QPushButton* button : {cmdCancel_, cmdPrevValue_, cmdSave_, cmdAvgCancel_, cmdAvgOk_})
        WidenToLabel(*button);
}

void JXupdateControl::ResizePanes() {
    // Widened again because a splitter move or a direct call comes here without passing through
    // resizeEvent, and the font may have changed.
    WidenButtons();
    FrameGeometry g = Geometry();
    if (grid_->Model().Cols() >= 2) {
        grid_->AutoSize(0, 1);
        g.gridColumn0 = grid_->Model().ColWidth(0);
        g.gridColumn1 = grid_->Model().ColWidth(1);
    }
    // The fitted width is kept to tell afterwards whether the layout changed column 1. If 1500
    // comes back as 2100 the model gets the new width; if it comes back as 1500 the model isn't
    // touched.
    const int32_t fitted = g.gridColumn1;
    jxupdate::ResizePanes(
        g,
        {jxqt::PixelsToWholeTwips(fraEditWindow_->width()),
         jxqt::PixelsToWholeTwips(fraEditWindow_->height())},
        {jxqt::PixelsToWholeTwips(fraNumeric_->width()), jxqt::PixelsToWholeTwips(fraNumeric_->height())},
        jxqt::PixelsToWholeTwips(1));
    Apply(g);
    if (grid_->Model().Cols() >= 2 && g.gridColumn1 != fitted) grid_->Model().SetColWidth(1, g.gridColumn1);
}

void JXupdateControl::Apply(const FrameGeometry& g) {
    Place(*grid_, g.Grid);
    Place(*cmdCancel_, g.cmdCancel);
    Place(*cmdPrevValue_, g.cmdPrevValue);
    Place(*cmdSave_, g.cmdSave);
    Place(*gridInfo_, g.GridInfo);
    // Four whole rows fit inside the grid's own border.
    gridInfo_->resize(gridInfo_->width(), gridInfo_->height() + 2 * gridInfo_->frameWidth());
    Place(*popup_, g.PopupControl1);
    Place(*txtTextEntry_, g.txtTextEntry);
    Place(*gridLimits_, g.GridLimits);
    Place(*avgGrid_, g.AvgGrid);
    Place(*cmdAvgCancel_, g.cmdAvgCancel);
    Place(*cmdAvgOk_, g.cmdAvgOk);
}

}  // namespace jxupdate::qt
