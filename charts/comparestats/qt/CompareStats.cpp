// The comparison list and its verdict lines: filling, the height the control needs, the column
// widths and the layout.
#include "charts/comparestats/qt/CompareStats.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "charts/cells/qt/ListViewRects.h"
#include "charts/chart_module/Drawing.h"
#include "charts/qt/QtPainting.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

namespace {
// 5145 x 2475 twips; the verdict lines are 255 twips high.
constexpr int kDesignWidth = 343, kDesignHeight = 165;
constexpr int kLabelTwips = 255;
constexpr const char* kAveragesCaption = "Averages";
constexpr const char* kVariationCaption = "Variation";
constexpr const char* kColumnTitles[] = {"Test", "Calc", "Calc Value", "Crit@95%"};
constexpr bool kRightAligned[] = {false, false, true, true};
constexpr const char* kAveragesRow = "X";
// "S" and the single-byte superscript two.
constexpr const char* kVariationRow = "S\xB2";
constexpr const char* kTTest = "t";
constexpr const char* kFTest = "F";
constexpr Color kHighlighted = 0xFFFF00;

QLabel* NewLabel(QWidget* parent, const char* caption) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->resize(parent->width(), jxqt::TwipsToPixels(kLabelTwips));
    return label;
}

void SetBackColor(QLabel& label, Color colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, jxqt::ToQColor(static_cast<uint32_t>(colour)));
    label.setPalette(palette);
}

void AddRow(QTreeWidget& list, const char* test, const char* calc, double value, double critical) {
    auto* item = new QTreeWidgetItem(QStringList{jxqt::FromAnsi(test), calc,
                                                 jxqt::FromAnsi(vb::CStr(vb::Variant(value))),
                                                 jxqt::FromAnsi(vb::CStr(vb::Variant(critical)))});
    for (int c = 0; c < 4; ++c)
        item->setTextAlignment(c, (kRightAligned[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    list.addTopLevelItem(item);
}
}  // namespace

CompareStats::CompareStats(QWidget* parent)
    : ChartWidget(parent),
      lvwStats_(new QTreeWidget(this)),
      lblAverages_(NewLabel(this, kAveragesCaption)),
      lblVariation_(NewLabel(this, kVariationCaption)) {
    resize(kDesignWidth, kDesignHeight);
    lvwStats_->setRootIsDecorated(false);
    lvwStats_->setColumnCount(4);
    QStringList titles;
    for (const char* title : kColumnTitles) titles << title;
    lvwStats_->setHeaderLabels(titles);
    for (int c = 0; c < 4; ++c)
        lvwStats_->headerItem()->setTextAlignment(
            c, (kRightAligned[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    lvwStats_->header()->setStretchLastSection(false);
    // A narrow list narrows its columns as far as its width asks.
    lvwStats_->header()->setMinimumSectionSize(0);
    // The columns share the list's width: a horizontal bar would only hide the second row.
    lvwStats_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackColor(*lblAverages_, kWhite);
    SetBackColor(*lblVariation_, kWhite);
    OnResize();
}

CompareStats::~CompareStats() = default;

const com::PropertyTable<CompareStats>& CompareStats::Persisted() {
    static const auto table = [] {
        com::PropertyTable<Self> t;
        t.KeyWithDefault<StdFont>(
            "Font", [](const Self& c) { return c.font_; }, [](Self& c, StdFont f) { c.ApplyFont(f); },
            [](const Self& c) { return c.Ambient().Font; });
        return t;
    }();
    return table;
}

void CompareStats::InitProperties() {
    font_ = Ambient().Font;
}

void CompareStats::ReadProperties(const PropertyBag& bag) {
    Persisted().Read(*this, bag);
}

void CompareStats::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void CompareStats::AmbientChanged(std::string_view name) {
    if (vb::UCase(name) != "FONT") return;
    const StdFont kept = font_;
    ChartWidget::setFont(Ambient().Font);
    ApplyFont(Ambient().Font);
    font_ = kept;
    Refresh();
}

void CompareStats::setFont(const StdFont& font) {
    ApplyFont(font);
    PropertyChanged("Font");
}

void CompareStats::ApplyFont(const StdFont& font) {
    font_ = font;
    const QFont qfont = ToQFont(ToLogicalFont(font, Dpi()));
    lvwStats_->setFont(qfont);
    lblAverages_->setFont(qfont);
    lblVariation_->setFont(qfont);
}

int CompareStats::HeaderHeight() const {
    const QHeaderView* header = ListViewGetHeader(lvwStats_);
    return header->isVisible() ? header->height() : header->sizeHint().height();
}

void CompareStats::Refresh() {
    lvwStats_->clear();
    AddRow(*lvwStats_, kAveragesRow, kTTest, tCalc_, tTable_);
    AddRow(*lvwStats_, kVariationRow, kFTest, fCalc_, fTable_);
    lblAverages_->setText(jxqt::FromAnsi(AveragesText_));
    lblVariation_->setText(jxqt::FromAnsi(VariationText_));
    SetBackColor(*lblAverages_, HighlightAverages_ ? kHighlighted : kWhite);
    SetBackColor(*lblVariation_, HighlightVariation_ ? kHighlighted : kWhite);
    double needed = HeaderHeight();
    for (int row = 0; row < 2; ++row) {
        QRect bounds;
        ListViewGetItemRect(lvwStats_, row, bounds, LVIR_BOUNDS);
        needed = ToPixel(needed + bounds.height());
    }
    needed = ToPixel(needed + lblAverages_->height());
    needed = ToPixel(needed + lblVariation_->height());
    controlHeightMax_ = static_cast<float>(needed * 1.05);
    SizeColumns();
}

void CompareStats::OnResize() {
    const int labels = lblVariation_->height() + lblAverages_->height();
    const int w = ClientWidth(), h = ClientHeight();
    if (h - labels > 0) {
        lvwStats_->setGeometry(0, 0, w, h - labels);
        lblAverages_->setGeometry(0, h - labels, w, lblAverages_->height());
        lblVariation_->setGeometry(0, h - lblVariation_->height(), w, lblVariation_->height());
    }
    SizeColumns();
}

void CompareStats::SizeColumns() {
    // Qt's last column does not stretch to the edge when it is sized, so no extra column is needed
    // to keep it at its contents.
    QHeaderView& header = *ListViewGetHeader(lvwStats_);
    int sum = 0;
    for (int c = 0; c < lvwStats_->columnCount(); ++c) {
        lvwStats_->resizeColumnToContents(c);
        sum += header.sectionSize(c);
    }
    // The list's viewport takes the list's size only when the list is next shown: the room is the
    // list's own, inside its frame. Columns share what is left, and in a list too narrow for them
    // every column gives up the same, so that the last one is not cut alone.
    const int count = lvwStats_->columnCount();
    const int spare = ToPixel(static_cast<double>(lvwStats_->contentsRect().width() - sum) / count);
    for (int c = 0; c < count; ++c) header.resizeSection(c, std::max(0, header.sectionSize(c) + spare));
}

int32_t CompareStats::ClientLeft() const {
    return ToPixel(Scale().ScaleLeft());
}
int32_t CompareStats::ClientTop() const {
    return ToPixel(Scale().ScaleTop());
}
int32_t CompareStats::ClientWidth() const {
    return ChartWidget::ClientWidth();
}
int32_t CompareStats::ClientHeight() const {
    return ChartWidget::ClientHeight();
}

}  // namespace jxcharts::qt
