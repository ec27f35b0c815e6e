#include "charts/control_chart/qt/ControlChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "charts/chart_module/Drawing.h"
#include "platform/qt/Colors.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
// Design places of the markers, in pixels.
constexpr int kTibLefts[4] = {0, 88, 192, 288};
constexpr int kVisibleTibTop = 24;
constexpr int kDragTibTop = 32;
}  // namespace

TibPicture::TibPicture(QWidget* parent, ControlChart* owner, int index, bool grabbable)
    : QWidget(parent), owner_(owner), index_(index), grabbable_(grabbable) {
    setFixedSize(ControlChart::kTibWidth, ControlChart::kTibHeight);
    if (grabbable) setCursor(Qt::SizeHorCursor);
}

void TibPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), jxqt::ToQColor(static_cast<uint32_t>(owner_->BackColor())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? QColor(0, 0, 128) : QColor(128, 128, 128));
    const QPoint marker[] = {{0, 0}, {ControlChart::kTibWidth, 0}, {ControlChart::kTibWidth / 2, 8}};
    painter.drawPolygon(marker, 3);
}

void TibPicture::mousePressEvent(QMouseEvent* e) {
    if (grabbable_) owner_->TibMouseDown(index_, static_cast<float>(e->position().x()));
}
void TibPicture::mouseMoveEvent(QMouseEvent* e) {
    if (grabbable_) owner_->TibMouseMove(index_, static_cast<float>(e->position().x()));
}
void TibPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (grabbable_) owner_->TibMouseUp(index_, static_cast<float>(e->position().x()));
}

ControlChart::ControlChart(QWidget* parent) : ChartWidget(parent), navigation_(new Navigation(this)) {
    resize(409, 148);
    navigation_->setGeometry(48, 56, 313, 33);
    navigation_->ItemChanged.Connect([this](const NavigationItemPtr& item) { OnItemChanged(item); });
    navigation_->ComboBox().installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        visTibs_[i] = new TibPicture(this, this, i, true);
        visTibs_[i]->move(kTibLefts[i], kVisibleTibTop);
        dragTibs_[i] = new TibPicture(this, this, i, false);
        dragTibs_[i]->move(kTibLefts[i], kDragTibTop);
        dragTibs_[i]->hide();
    }
    drawDC_ = &OwnSurface();
}

ControlChart::~ControlChart() = default;

void ControlChart::setBackColor(Color color) {
    ChartWidget::setBackColor(color);
    PropertyChanged("BackColor");
}
void ControlChart::setForeColor(Color color) {
    ChartWidget::setForeColor(color);
    PropertyChanged("ForeColor");
}
void ControlChart::setEnabled(bool enabled) {
    ChartWidget::setEnabled(enabled);
    PropertyChanged("Enabled");
}
void ControlChart::setFont(const StdFont& font) {
    ChartWidget::setFont(font);
    PropertyChanged("Font");
}
void ControlChart::setBorderStyle(int16_t style) {
    ChartWidget::setBorderStyle(style);
    PropertyChanged("BorderStyle");
}

void ControlChart::setTibsVisible(bool value) {
    tibsVisible_ = value;
    PropertyChanged("TibsVisible");
    for (TibPicture* tib : visTibs_) tib->setVisible(value);
}

void ControlChart::setSelectionIndex(int32_t value) {
    if (value < 2 || value > 4) RaiseLibraryError(vb::err::InvalidPropertyValue);
    selectionIndex_ = value;
    PropertyChanged("SelectionIndex");
}

void ControlChart::setCurrentRecord(int32_t value) {
    RequireRunTime();
    currentRecord_ = value;
    PropertyChanged("CurrentRecord");
}

void ControlChart::setShowVariableNumber(bool value) {
    navigation_->setShowVariableNumber(value);
    navigation_->Refresh();
}

void ControlChart::setShowBaseValue(bool value) {
    navigation_->setShowBaseValue(value);
    PropertyChanged("ShowBaseValue");
}

void ControlChart::setNavigationItems(NavigationItemsPtr items) {
    navigation_->setNavigationItems(std::move(items));
    navigation_->Refresh();
}

void ControlChart::setShowNavigationControl(bool value) {
    navigation_->setVisible(value);
    showNavigationControl_ = value;
    PropertyChanged("ShowNavigationControl");
}

const ChartDataSetsPtr& ControlChart::DataSets() {
    if (!dataSets_) dataSets_ = std::make_shared<ChartDataSets>();
    return dataSets_;
}

int32_t ControlChart::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t ControlChart::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}

const com::PropertyTable<ControlChart>& ControlChart::Persisted() {
    using C = ControlChart;
    static const auto table =
        com::PropertyTable<C>()
            .Add(C::ShowAnnotationTopProperty())
            .Add(C::RightMarginWidthProperty())
            .Add(C::RightMarginTypeProperty())
            .Key<bool>(
                "ShowNavigationControl", [](const C& c) { return c.showNavigationControl_; },
                [](C& c, bool v) { c.showNavigationControl_ = v; }, true)
            .KeyWithDefault<std::string>(
                "Caption", [](const C& c) { return c.Caption_; }, [](C& c, std::string v) { c.Caption_ = v; },
                [](const C& c) { return c.DisplayName(); })
            .Key<int32_t>(
                "BackColor", [](const C& c) { return c.BackColor(); },
                [](C& c, int32_t v) { c.ChartWidget::setBackColor(v); }, kWhite)
            .Key<int32_t>(
                "ForeColor", [](const C& c) { return c.ForeColor(); },
                [](C& c, int32_t v) { c.ChartWidget::setForeColor(v); }, kBlack)
            .Key<bool>(
                "Enabled", [](const C& c) { return c.Enabled(); },
                [](C& c, bool v) { c.ChartWidget::setEnabled(v); }, true)
            .KeyWithDefault<StdFont>(
                "Font", [](const C& c) { return c.Font(); },
                [](C& c, const StdFont& v) { c.ChartWidget::setFont(v); },
                [](const C& c) { return c.Ambient().Font; })
            .Key<int16_t>(
                "BorderStyle", [](const C& c) { return c.BorderStyle(); },
                [](C& c, int16_t v) { c.ChartWidget::setBorderStyle(v); }, static_cast<int16_t>(jxBSC_3D))
            .Add(C::ControlChartStyleProperty())
            .Add(C::RangeChartStyleProperty())
            .Key<bool>(
                "TibsVisible", [](const C& c) { return c.tibsVisible_; },
                [](C& c, bool v) { c.setTibsVisible(v); }, true)
            .Add(C::BandLabelTypeProperty())
            .Key<int32_t>(
                "AnnotateField1", [](const C& c) { return c.annotateField1_; },
                [](C& c, int32_t v) { c.annotateField1_ = v; }, 0)
            .Key<int32_t>(
                "AnnotateField2", [](const C& c) { return c.annotateField2_; },
                [](C& c, int32_t v) { c.annotateField2_ = v; }, 0)
            .Add(C::ShowTickMarksProperty())
            .Add(C::DataHighlightStyleProperty())
            .Add(C::DataHighlightColorProperty())
            .Add(C::LineWidthProperty())
            .Add(C::PointWidthProperty())
            .Add(C::HighlightWidthProperty())
            .Add(C::ShowAxisBarProperty())
            .Key<bool>(
                "TibsEnabled", [](const C& c) { return c.TibsEnabled_; },
                [](C& c, bool v) { c.setTibsEnabled(v); }, true)
            .Add(C::ShowCalculatedLimitsProperty())
            .Key<int32_t>(
                "CurrentRecord", [](const C& c) { return c.currentRecord_; },
                [](C& c, int32_t v) { c.currentRecord_ = v; }, 0)
            .Add(C::DataFieldIndexProperty())
            .Key<int16_t>(
                "SelectionIndex", [](const C& c) { return static_cast<int16_t>(c.selectionIndex_); },
                [](C& c, int16_t v) { c.selectionIndex_ = v; }, static_cast<int16_t>(2))
            .Add(C::ShowRangeChartProperty())
            .Add(C::TickMarkColorProperty())
            .Key<bool>(
                "ShowBaseValue", [](const C& c) { return c.navigation_->ShowBaseValue(); },
                [](C& c, bool v) { c.navigation_->setShowBaseValue(v); }, false)
            .Add(C::MultiLineProperty())
            .Add(C::ShowColorBandsProperty())
            .Add(C::ZoomedProperty())
            .Add(C::ZoomIndexProperty());
    return table;
}

void ControlChart::InitProperties() {
    JX_CONTROL_CHART_PROPERTIES(JX_PROPERTY_RESET)
    ChartWidget::setBackColor(kWhite);
    ChartWidget::setForeColor(kBlack);
    Caption_ = DisplayName();
    tibsVisible_ = true;
    currentRecord_ = 0;
    selectionIndex_ = 2;
    showNavigationControl_ = true;
    navigation_->setShowBaseValue(false);
    printing_ = false;
    drawDC_ = &OwnSurface();
    navigation_->setVisible(showNavigationControl_);
    navigation_->setGeometry(0, 0, width() / 2, navigation_->height());
    AfterRestore();
}

void ControlChart::ReadProperties(const PropertyBag& bag) {
    static const std::vector<std::string_view> kReadOrder = {"ShowAnnotationTop",
                                                             "RightMarginWidth",
                                                             "RightMarginType",
                                                             "ShowNavigationControl",
                                                             "BackColor",
                                                             "ForeColor",
                                                             "Enabled",
                                                             "Font",
                                                             "BorderStyle",
                                                             "Caption",
                                                             "ControlChartStyle",
                                                             "RangeChartStyle",
                                                             "TibsVisible",
                                                             "BandLabelType",
                                                             "AnnotateField1",
                                                             "AnnotateField2",
                                                             "ShowTickMarks",
                                                             "DataHighlightStyle",
                                                             "DataHighlightColor",
                                                             "LineWidth",
                                                             "PointWidth",
                                                             "HighlightWidth",
                                                             "ShowAxisBar",
                                                             "TibsEnabled",
                                                             "ShowCalculatedLimits",
                                                             "CurrentRecord",
                                                             "DataFieldIndex",
                                                             "SelectionIndex",
                                                             "ShowRangeChart",
                                                             "TickMarkColor",
                                                             "MultiLine",
                                                             "ShowColorBands",
                                                             "Zoomed",
                                                             "ZoomIndex",
                                                             "ShowBaseValue"};
    if (!Persisted().Read(*this, bag, kReadOrder)) return;
    navigation_->setVisible(showNavigationControl_);
    AfterRestore();
}

void ControlChart::AfterRestore() {
    for (int i = 0; i < 4; ++i) {
        visTibs_[i]->update();
        dragTibs_[i]->update();
    }
    if (UserMode())
        repository_.reset();
    else
        LoadSampleData();
}

void ControlChart::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void ControlChart::AmbientChanged(std::string_view name) {
    if (vb::UCase(std::string(name)) == "FONT") ChartWidget::setFont(Ambient().Font);
}

void ControlChart::MouseAction(int16_t button, float x, float y, bool showTip) {
    if (!repository_ || button != 1) return;
    auto inside = [&](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        return left + 5 < x && x < right - 5 && top < y && y < bottom;
    };
    auto act = [&] {
        const int32_t record = MoveCursor(x, showTip);
        if (showTip) RecordChanged.Raise(record, repository_->RecordCount());
    };
    if (inside(layout_.ChartLeft, layout_.ChartTop, layout_.ChartRight, layout_.ChartBottom)) act();
    if (ShowRangeChart_ &&
        inside(layout_.RangeLeft, layout_.RangeTop, layout_.RangeRight, layout_.RangeBottom))
        act();
}

void ControlChart::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, true);
    MouseDown.Raise(button, shift, x, y);
}
void ControlChart::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, true);
    MouseMove.Raise(button, shift, x, y);
}
void ControlChart::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    MouseAction(button, x, y, false);
    MouseUp.Raise(button, shift, x, y);
}

void ControlChart::OnKeyDown(int16_t key, int16_t shift) {
    KeyDown.Raise(key, shift);
}
void ControlChart::OnKeyPress(int16_t key) {
    KeyPress.Raise(key);
}
void ControlChart::OnKeyUp(int16_t key, int16_t shift) {
    KeyUp.Raise(key, shift);
}

bool ControlChart::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into the navigation list reach the chart's handlers first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        OnKeyDown(KeyCodeOf(key->key()), ShiftOf(key->modifiers()));
        const QByteArray typed = key->text().toLatin1();
        if (typed.size() == 1) OnKeyPress(static_cast<unsigned char>(typed[0]));
    } else if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        OnKeyUp(KeyCodeOf(key->key()), ShiftOf(key->modifiers()));
    }
    return ChartWidget::eventFilter(watched, event);
}

void ControlChart::OnItemChanged(const NavigationItemPtr& item) {
    if (!item || item->RelativeIndex() == DataFieldIndex_) return;
    DataFieldIndex_ = item->RelativeIndex();
    FieldChanged.Raise(item->CollectionIndex(), item->RelativeIndex());
    Refresh();
}

void ControlChart::OnResize() {
    try {
        Refresh();
    } catch (const vb::Error&) {
    }
    if (!repository_ && width() / 2 > 0) navigation_->setGeometry(0, 0, width() / 2, navigation_->height());
}

}  // namespace jxcharts::qt
