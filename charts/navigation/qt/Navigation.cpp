/*
 * Draws and drives a drop-down list with an arrow box on either side, over a shared list of
 * entries. Refresh turns the entries into combo rows, so row n - 1 stands for entry n until the
 * items change again. A pick in the list goes through PickEntry and an arrow click through StepTo;
 * both store the entry with setSelectedItem and then raise ItemChanged, whereas a host that calls
 * setSelectedItem itself raises no event. After InitProperties or ReadProperties the arrows are
 * enabled according to whether an entry is selected.
 */
#include "charts/navigation/qt/Navigation.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

#include "charts/qt/PercentImage.h"
#include "charts/qt/QtPainting.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Text.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxcharts::qt {

namespace {
constexpr int kArrowSize = 16;
constexpr int16_t kPictureWidth = 60;
constexpr int16_t kPictureHeight = 16;
}  // namespace

// One arrow box: a 16 x 16 arrow against the list, pointing away from it.
class ArrowBox : public QWidget {
public:
    ArrowBox(QWidget* parent, bool pointsLeft, std::function<void()> clicked)
        : QWidget(parent), pointsLeft_(pointsLeft), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Centres the 16-pixel arrow: a height of 23 gives 3.5, which rounds to the even 4. The
        // left arrow sits at the right edge of its box, next to the list.
        const int y = static_cast<int>(vb::RoundHalfEven(height() / 2.0 - 8));
        const int x = pointsLeft_ ? width() - kArrowSize : 0;
        painter.setBrush(isEnabled() ? Qt::black : Qt::gray);
        painter.setPen(Qt::NoPen);
        QPolygon arrow;
        if (pointsLeft_)
            arrow << QPoint(x + 12, y + 3) << QPoint(x + 4, y + 8) << QPoint(x + 12, y + 13);
        else
            arrow << QPoint(x + 4, y + 3) << QPoint(x + 12, y + 8) << QPoint(x + 4, y + 13);
        painter.drawPolygon(arrow);
    }
    void mousePressEvent(QMouseEvent*) override {
        if (clicked_) clicked_();
    }

private:
    bool pointsLeft_;
    std::function<void()> clicked_;
};

// The three children have this widget as parent, so Qt deletes them with it.
Navigation::Navigation(QWidget* parent)
    : ChartWidget(parent),
      combo_(new QComboBox(this)),
      left_(new ArrowBox(this, true, [this] { ClickLeft(); })),
      right_(new ArrowBox(this, false, [this] { ClickRight(); })) {
    resize(315, 40);
    combo_->setCursor(Qt::PointingHandCursor);
    combo_->installEventFilter(this);
    // activated fires for the user's choice and not for setCurrentIndex, so selecting an entry in
    // code does not come back into PickEntry. Qt counts rows from 0, the items count from 1.
    connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int row) { PickEntry(row + 1); });
    SetArrowsEnabled(false);
    ApplyComboColors();
    OnResize();
}

Navigation::~Navigation() = default;

void Navigation::setFont(const StdFont& font) {
    ChartWidget::setFont(font);
    combo_->setFont(ToQFont(ToLogicalFont(font, Dpi())));
    PropertyChanged("Font");
}

const NavigationItemsPtr& Navigation::NavigationItems() {
    if (!items_) items_ = std::make_shared<jxcharts::NavigationItems>();
    return items_;
}

void Navigation::setShowVariableNumber(bool value) {
    // The rows already in the list keep their text until the next Refresh.
    showVariableNumber_ = value;
    PropertyChanged("ShowVariableNumber");
}

void Navigation::setShowBaseValue(bool value) {
    showBaseValue_ = value;
    PropertyChanged("ShowBaseValue");
}

void Navigation::setEnabled(bool value) {
    ChartWidget::setEnabled(value);
    PropertyChanged("Enabled");
}

void Navigation::setComboBackColor(Color color) {
    comboBackColor_ = color;
    ApplyComboColors();
    PropertyChanged("ComboBackColor");
}

void Navigation::setComboForeColor(Color color) {
    comboForeColor_ = color;
    ApplyComboColors();
    PropertyChanged("ComboForeColor");
}

// Sets both pairs of roles, since a style may paint a combo box as a text field or as a button.
// Starting from the current palette keeps its other roles.
void Navigation::ApplyComboColors() {
    QPalette palette = combo_->palette();
    const QColor back = jxqt::ToQColor(static_cast<uint32_t>(comboBackColor_));
    const QColor fore = jxqt::ToQColor(static_cast<uint32_t>(comboForeColor_));
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Button, back);
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::ButtonText, fore);
    combo_->setPalette(palette);
}

void Navigation::ApplyBackColor(Color color) {
    setBackColor(color);
    Cls();
    for (QWidget* box : {static_cast<QWidget*>(left_), static_cast<QWidget*>(right_)}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, jxqt::ToQColor(static_cast<uint32_t>(color)));
        box->setPalette(palette);
        box->setAutoFillBackground(true);
    }
}

void Navigation::Refresh() {
    combo_->clear();
    combo_->setIconSize(QSize(0, 0));
    if (!items_) {
        SetArrowsEnabled(selected_ != nullptr);
        return;
    }
    for (int32_t i = 1; i <= items_->Count(); ++i) {
        const NavigationItemPtr item = items_->Item(vb::Variant(i));
        std::string text = item->Caption();
        // The caption Weight with RelativeIndex 3 becomes "v3 - Weight".
        if (showVariableNumber_) text = "v" + std::to_string(item->RelativeIndex()) + " - " + text;
        if (showBaseValue_) {
            combo_->setIconSize(QSize(kPictureWidth, kPictureHeight));
            const QImage picture = GetPercentPicture(kPictureWidth, kPictureHeight, 0, kWhite,
                                                     item->BaseValue(), item->BaseValueColor());
            combo_->addItem(QIcon(QPixmap::fromImage(picture)), jxqt::FromAnsi(text));
        } else {
            combo_->addItem(jxqt::FromAnsi(text));
        }
    }
    // Shows the first row only; selected_ stays as it was and no event is raised.
    if (combo_->count() > 0) combo_->setCurrentIndex(0);
    SetArrowsEnabled(selected_ != nullptr);
}

void Navigation::setSelectedItem(NavigationItemPtr item) {
    selected_ = std::move(item);
    if (!selected_) {
        combo_->setCurrentIndex(-1);
        return;
    }
    // CollectionIndex 3 selects row 2. An entry numbered outside the list, such as 0 for one never
    // added, becomes the selection but leaves the shown row alone.
    if (combo_->count() >= selected_->CollectionIndex() && selected_->CollectionIndex() >= 1)
        combo_->setCurrentIndex(selected_->CollectionIndex() - 1);
    SetArrowsEnabled(true);
}

void Navigation::PickEntry(int position) {
    if (position >= 1 && position <= combo_->count() && items_) {
        setSelectedItem(items_->Item(vb::Variant(position)));
        // The selection is stored before the event, so a handler already reads the new entry from
        // SelectedItem.
        ItemChanged.Raise(selected_);
    }
    combo_->setToolTip(selected_ ? jxqt::FromAnsi(selected_->Caption()) : QString());
}

void Navigation::StepTo(int32_t position) {
    setSelectedItem(NavigationItems()->Item(vb::Variant(position)));
    ItemChanged.Raise(selected_);
}

void Navigation::ClickLeft() {
    // Checked here too, since this method is public and can be called without a mouse press.
    if (!selected_ || !left_->isEnabled()) return;
    const int32_t index = selected_->CollectionIndex();
    // With 5 entries, 3 steps to 2 and 1 wraps to 5.
    StepTo(index <= 1 ? NavigationItems()->Count() : index - 1);
}

void Navigation::ClickRight() {
    if (!selected_ || !right_->isEnabled()) return;
    const int32_t index = selected_->CollectionIndex();
    StepTo(index < NavigationItems()->Count() ? index + 1 : 1);
}

void Navigation::SetArrowsEnabled(bool enabled) {
    left_->setEnabled(enabled);
    right_->setEnabled(enabled);
}

bool Navigation::ArrowsEnabled() const {
    return left_->isEnabled();
}

// A client area of 315 x 40 and a list height of 22 give top 9, arrows 22 pixels square at 0 and
// 293, and a list 271 wide between them. At a width of 44 or less the list keeps its last geometry
// rather than get a zero or negative width.
void Navigation::OnResize() {
    const int h = combo_->sizeHint().height();
    const int w = ClientWidth(), hh = ClientHeight();
    const int top = static_cast<int>(vb::RoundHalfEven(hh / 2.0 - h / 2.0));
    left_->setGeometry(0, top, h, h);
    if (w - h - h > 0) combo_->setGeometry(h, top, w - h - h, h);
    right_->setGeometry(w - h, top, h, h);
}

bool Navigation::eventFilter(QObject* watched, QEvent* event) {
    // Keys without text, such as the cursor keys, pass on and still move through the list.
    if (watched == combo_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty())
        return true;  // the list is only ever chosen from
    return ChartWidget::eventFilter(watched, event);
}

// The fixed defaults here must agree with the values InitProperties sets. BackColor takes its
// default from the container's ambient colour, so it is worked out for each control. Enabled and
// the two Show flags bypass this class's setters, and with them the PropertyChanged calls made
// there.
const com::PropertyTable<Navigation>& Navigation::Persisted() {
    static const auto table =
        com::PropertyTable<Navigation>()
            .Key<int32_t>(
                "ComboBackColor", [](const Navigation& n) { return n.comboBackColor_; },
                [](Navigation& n, int32_t v) { n.setComboBackColor(v); }, static_cast<int32_t>(0x80000005))
            .Key<int32_t>(
                "ComboForeColor", [](const Navigation& n) { return n.comboForeColor_; },
                [](Navigation& n, int32_t v) { n.setComboForeColor(v); }, static_cast<int32_t>(0x80000008))
            .Key<bool>(
                "Enabled", [](const Navigation& n) { return n.Enabled(); },
                [](Navigation& n, bool v) { n.ChartWidget::setEnabled(v); }, true)
            .KeyWithDefault<int32_t>(
                "BackColor", [](const Navigation& n) { return n.BackColor(); },
                [](Navigation& n, int32_t v) { n.ApplyBackColor(v); },
                [](const Navigation& n) { return n.Ambient().BackColor; })
            .Key<bool>(
                "ShowVariableNumber", [](const Navigation& n) { return n.showVariableNumber_; },
                [](Navigation& n, bool v) { n.showVariableNumber_ = v; }, true)
            .Key<bool>(
                "ShowBaseValue", [](const Navigation& n) { return n.showBaseValue_; },
                [](Navigation& n, bool v) { n.showBaseValue_ = v; }, false);
    return table;
}

void Navigation::InitProperties() {
    comboBackColor_ = static_cast<Color>(0x80000005);
    comboForeColor_ = static_cast<Color>(0x80000008);
    ApplyComboColors();
    ChartWidget::setEnabled(true);
    ApplyBackColor(Ambient().BackColor);
    showVariableNumber_ = true;
    showBaseValue_ = false;
    SetArrowsEnabled(selected_ != nullptr);
}

void Navigation::ReadProperties(const PropertyBag& bag) {
    Persisted().Read(*this, bag);
    SetArrowsEnabled(selected_ != nullptr);
}

void Navigation::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

void Navigation::AmbientChanged(std::string_view name) {
    // Names match without regard to case. The font goes to the combo box alone; the control's own
    // Font property is not set here.
    if (vb::UCase(std::string(name)) == "BACKCOLOR") ApplyBackColor(Ambient().BackColor);
    if (vb::UCase(std::string(name)) == "FONT")
        combo_->setFont(ToQFont(ToLogicalFont(Ambient().Font, Dpi())));
}

}  // namespace jxcharts::qt
