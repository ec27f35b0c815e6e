/*
 * Shows a column header as a button with a popup menu and an optional scroll bar that serves as a
 * spinner. Menu and spinner both choose a statistic through ChooseStatistic, which brings the
 * button text, spinner position and check mark into line and then raises StatChanged. statEntries_
 * and statTags_ run in parallel, and their common index is also the spinner's value. The other
 * menu entries fix their check marks and raise an event of their own. The setters for sort order,
 * column count, display and statistic move check marks without raising those events, so an owner
 * can set them without an echo.
 */
#include "charts/prioritize/qt/HeaderCtl.h"

#include <QMouseEvent>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/vb/Strings.h"
#include "repository/StatDefinitions.h"

namespace jxcharts::qt {

namespace {

constexpr int kButtonHeight = 25;  // 375 twips
constexpr int kSpinnerWidth = 17;  // 255 twips
// Stays in twips until MinWidth converts it; at the 15 twips per pixel of the two sizes above it
// makes 5 pixels.
constexpr double kMinWidthSlackTwips = 75;
constexpr const char* kHiddenIndent = "   ";
// In capitals because both words are searched for in captions that have gone through UCase.
constexpr const char* kViolationsWord = "VIOLATIONS";
constexpr const char* kSymbolsWord = "SYMBOLS";

QAction* Checkable(QMenu* menu, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    return action;
}

}  // namespace

// The child widgets and the menu have this control as parent, so Qt deletes them with it.
HeaderCtl::HeaderCtl(QWidget* parent)
    : QWidget(parent),
      cmdHeader_(new QPushButton(this)),
      vScroll_(new QScrollBar(Qt::Vertical, this)),
      mnuHeader_(new QMenu(this)) {
    cmdHeader_->setStyleSheet("text-align: left; padding-left: 4px;");
    // The clicked signal doesn't tell which mouse button was used. The filter notes it on the
    // press, before the click arrives, and OpenMenu reads it.
    cmdHeader_->installEventFilter(this);
    connect(cmdHeader_, &QPushButton::clicked, this, [this] { OpenMenu(); });
    vScroll_->setRange(0, 0);
    // valueChanged also fires when code moves the bar. movingSpinner_ marks those moves, so that
    // only the user's own steps choose a statistic.
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int i) {
        if (!movingSpinner_) ChooseStatistic(i);
    });

    mnuDisplay_ = mnuHeader_->addMenu("Display");
    mnuDisplayValues_ = Checkable(mnuDisplay_, "Values");
    mnuDisplayPercent_ = Checkable(mnuDisplay_, "Percent");
    mnuColumns_ = mnuHeader_->addMenu("Columns");
    for (const char* n : {"1", "2", "3"}) mnuColumnEntries_.push_back(Checkable(mnuColumns_, n));
    mnuSortOrder_ = mnuHeader_->addMenu("Sort Order");
    mnuSortAsc_ = Checkable(mnuSortOrder_, "Ascending");
    mnuSortDesc_ = Checkable(mnuSortOrder_, "Descending");
    mnuShowNulls_ = Checkable(mnuHeader_, "Show Nulls");
    mnuFilter_ = mnuHeader_->addAction("Filter Variables");
    mnuMakePrimary_ = mnuHeader_->addAction("Make Primary");
    mnuSplit_ = mnuHeader_->addSeparator();
    mnuStatistics_ = mnuHeader_->addMenu("Statistics");
    // Entry 0 exists from the start, hidden and without a caption, so that checkedStatIndex_ = 0
    // has an entry to point to before any statistics are loaded. BuildStatistics keeps it, so this
    // connection is made only once.
    statEntries_.push_back(Checkable(mnuStatistics_, ""));
    statEntries_[0]->setVisible(false);
    connect(statEntries_[0], &QAction::triggered, this, [this] { ChooseStatistic(0); });
    statTags_.push_back(0);

    connect(mnuDisplayValues_, &QAction::triggered, this, [this] {
        // Qt has already toggled the clicked entry by now, so choosing the checked one again would
        // clear it; CheckOnly puts the mark back.
        CheckOnly({mnuDisplayValues_, mnuDisplayPercent_}, mnuDisplayValues_);
        DisplayChanged.Raise(0);
    });
    connect(mnuDisplayPercent_, &QAction::triggered, this, [this] {
        CheckOnly({mnuDisplayValues_, mnuDisplayPercent_}, mnuDisplayPercent_);
        DisplayChanged.Raise(1);
    });
    // n is captured by value, as the loop variable is gone when the entry is clicked. Entry "3"
    // has n = 2 and raises 3.
    for (size_t n = 0; n < mnuColumnEntries_.size(); ++n)
        connect(mnuColumnEntries_[n], &QAction::triggered, this, [this, n] {
            CheckOnly(mnuColumnEntries_, mnuColumnEntries_[n]);
            ColumnCountChanged.Raise(static_cast<int16_t>(n + 1));
        });
    connect(mnuSortAsc_, &QAction::triggered, this, [this] {
        CheckOnly({mnuSortAsc_, mnuSortDesc_}, mnuSortAsc_);
        SortOrderChanged.Raise(0);
    });
    connect(mnuSortDesc_, &QAction::triggered, this, [this] {
        CheckOnly({mnuSortAsc_, mnuSortDesc_}, mnuSortDesc_);
        SortOrderChanged.Raise(1);
    });
    // A toggle that belongs to no group: checked is the state after the click and is passed on as
    // it is.
    connect(mnuShowNulls_, &QAction::triggered, this,
            [this](bool checked) { ShowNullsChanged.Raise(checked); });
    connect(mnuFilter_, &QAction::triggered, this, [this] { FilterClicked.Raise(); });
    connect(mnuMakePrimary_, &QAction::triggered, this, [this] { MakePrimary.Raise(); });
    resize(97, kButtonHeight);  // 1455 twips
    // Called directly because Qt holds back the resize event of a widget that isn't shown yet.
    LayOut();
}

HeaderCtl::~HeaderCtl() = default;

// setChecked doesn't emit triggered, so moving the marks here can't run the menu handlers again.
void HeaderCtl::CheckOnly(const std::vector<QAction*>& group, QAction* checked) {
    for (QAction* action : group) action->setChecked(action == checked);
}

// The search goes down into the submenus and returns the first entry with exactly this text, or
// null if there is none.
QAction* HeaderCtl::Entry(const QString& caption) const {
    for (QAction* action : mnuHeader_->findChildren<QAction*>())
        if (action->text() == caption) return action;
    return nullptr;
}

void HeaderCtl::setShowSpinner(bool show) {
    spinnerShown_ = show;
    vScroll_->setVisible(show);
    // The button takes over the spinner's room when it is hidden and gives it back when it is
    // shown.
    LayOut();
    PropertyChanged("ShowSpinner");
}

std::string HeaderCtl::Caption() const {
    return jxqt::ToAnsi(cmdHeader_->text());
}

void HeaderCtl::setCaption(const std::string& caption) {
    // Changes the text only; the checked entry and the spinner stay where they are.
    cmdHeader_->setText(jxqt::FromAnsi(caption));
    PropertyChanged("Caption");
}

int HeaderCtl::MinWidth() const {
    return vScroll_->width() + jxqt::TwipsToPixels(kMinWidthSlackTwips);
}

bool HeaderCtl::EnableMakePrimary() const {
    return mnuMakePrimary_->isEnabled();
}

void HeaderCtl::setEnableMakePrimary(bool enable) {
    mnuMakePrimary_->setEnabled(enable);
    PropertyChanged("EnableMakePrimary");
}

void HeaderCtl::setSortOrder(int32_t order) {
    sortOrder_ = order;
    // 0 checks Ascending and any other value Descending, while sortOrder_ keeps the value as
    // given.
    CheckOnly({mnuSortAsc_, mnuSortDesc_}, order == 0 ? mnuSortAsc_ : mnuSortDesc_);
    PropertyChanged("SortOrder");
}

void HeaderCtl::setColumnCount(int16_t count) {
    // The menu has just the entries 1 to 3. Another count is ignored, which also keeps the index
    // below in range.
    if (count < 1 || count > 3) return;
    CheckOnly(mnuColumnEntries_, mnuColumnEntries_[static_cast<size_t>(count - 1)]);
}

void HeaderCtl::setDisplay(int32_t display) {
    CheckOnly({mnuDisplayValues_, mnuDisplayPercent_}, display == 1 ? mnuDisplayPercent_ : mnuDisplayValues_);
}

void HeaderCtl::setColumnType(int32_t type) {
    columnType_ = type;
    // The two rule entries share one tag and differ by column type, so the mark has to be worked
    // out again. That way type and statistic can be set in either order.
    setSelectedStatistic(selectedStatistic_);
}

// Moves the check mark only: button text and spinner stay, and StatChanged isn't raised. When no
// entry matches, none is checked and checkedStatIndex_ keeps its old index.
void HeaderCtl::setSelectedStatistic(int32_t statistic) {
    selectedStatistic_ = statistic;
    statEntries_[static_cast<size_t>(checkedStatIndex_)]->setChecked(false);
    for (size_t i = 0; i < statEntries_.size(); ++i) {
        // Entries without a caption carry tag 0 and would otherwise match a statistic of 0.
        if (statTags_[i] != statistic || statEntries_[i]->text().isEmpty()) continue;
        if (statistic == jxrep::DST_RULE) {
            const std::string caption = vb::UCase(jxqt::ToAnsi(statEntries_[i]->text()));
            // For the rule statistic the caption must fit the column type: type 2 takes the
            // violations entry and type 3 the symbols entry.
            const bool violations = caption.find(kViolationsWord) != std::string::npos && columnType_ == 2;
            const bool symbols = caption.find(kSymbolsWord) != std::string::npos && columnType_ == 3;
            if (!violations && !symbols) continue;
        }
        statEntries_[i]->setChecked(true);
        checkedStatIndex_ = static_cast<int>(i);
        break;
    }
    PropertyChanged("SelectedStatistic");
}

void HeaderCtl::setStatProps(jxrep::jxStatPropsPtr props) {
    statProps_ = std::move(props);
    // The menu is built only if ShowStatistics_ is already on, so that flag has to be set before
    // the properties are handed over.
    if (ShowStatistics_ && statProps_) BuildStatistics();
    // A smaller range can force the bar to a new value, which would otherwise be taken for the
    // user choosing a statistic.
    movingSpinner_ = true;
    vScroll_->setRange(0, static_cast<int>(statEntries_.size()) - 1);
    movingSpinner_ = false;
}

void HeaderCtl::BuildStatistics() {
    for (size_t i = 1; i < statEntries_.size(); ++i)
        mnuStatistics_->removeAction(statEntries_[i]), delete statEntries_[i];
    statEntries_.resize(1);
    statTags_.assign(1, 0);
    // The checked entry may be one just deleted: the kept first entry stands in until a choice.
    checkedStatIndex_ = 0;
    // One more than the properties because the rule statistic fills two entries: 10 properties
    // with the rule among them need 11. Without it one entry is left over and gets hidden at the
    // end.
    const size_t wanted = static_cast<size_t>(statProps_->Count()) + 1;
    while (statEntries_.size() < wanted) {
        const int index = static_cast<int>(statEntries_.size());
        statEntries_.push_back(Checkable(mnuStatistics_, ""));
        // index is captured by value and stays right because entries are only added at the end and
        // are all rebuilt together.
        connect(statEntries_.back(), &QAction::triggered, this, [this, index] { ChooseStatistic(index); });
        statTags_.push_back(0);
    }
    size_t j = 0;
    auto fill = [&](const std::string& caption, int32_t tag) {
        // Captions beyond the prepared entries are dropped instead of being written past the end.
        if (j >= statEntries_.size()) return;
        statEntries_[j]->setText(jxqt::FromAnsi(caption));
        statEntries_[j]->setVisible(true);
        statTags_[j] = tag;
        ++j;
    };
    // Two passes put the visible statistics first and the hidden ones, indented, after them.
    for (bool visible : {true, false}) {
        for (const auto& prop : *statProps_) {
            if (prop->Visible() != visible) continue;
            const std::string indent = visible ? "" : kHiddenIndent;
            if (prop->StatType() == jxrep::DST_RULE) {
                fill(kRuleViolationsEntry, prop->StatType());
                fill(indent + kRuleSymbolsEntry, prop->StatType());
            } else {
                fill(indent + prop->Description() + " (" + prop->Abbreviation() + ")", prop->StatType());
            }
        }
    }
    // A spare entry without a caption of its own stays out of sight.
    for (size_t i = j; i < statEntries_.size(); ++i) statEntries_[i]->setVisible(false);
}

void HeaderCtl::ChooseStatistic(int index) {
    if (index < 0 || static_cast<size_t>(index) >= statEntries_.size()) return;
    QAction* entry = statEntries_[static_cast<size_t>(index)];
    // An entry without a caption can't be chosen, so a spinner step onto one changes nothing and
    // raises nothing.
    if (entry->text().isEmpty()) return;
    cmdHeader_->setText(entry->text());
    // Without the guard, setValue would come back into this method through valueChanged and
    // StatChanged would be raised twice.
    movingSpinner_ = true;
    vScroll_->setValue(index);
    movingSpinner_ = false;
    // The old mark is cleared before the new one is set. The other way round, choosing the same
    // entry again would leave it unchecked.
    statEntries_[static_cast<size_t>(checkedStatIndex_)]->setChecked(false);
    entry->setChecked(true);
    checkedStatIndex_ = index;
    const int16_t stat = static_cast<int16_t>(statTags_[static_cast<size_t>(index)]);
    // Both rule entries send the same statistic, so the flag tells them apart: true for the
    // symbols entry, false for violations and for other statistics.
    bool summarize = stat == jxrep::DST_RULE &&
                     vb::UCase(jxqt::ToAnsi(entry->text())).find(kViolationsWord) == std::string::npos;
    StatChanged.Raise(stat, summarize);
}

bool HeaderCtl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdHeader_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // 1 stands for left, 2 for right and 4 for any other button. The press is only noted here
        // and goes on to the base class.
        lastMouseButton_ =
            press->button() == Qt::LeftButton ? 1 : (press->button() == Qt::RightButton ? 2 : 4);
    }
    return QWidget::eventFilter(watched, event);
}

void HeaderCtl::OpenMenu() {
    if (lastMouseButton_ != 1) return;
    // The Show flags are applied at each opening, so a change to one takes effect the next time.
    // Submenus are hidden through their menuAction, as setVisible on a QMenu would act on its
    // popup window instead.
    mnuDisplay_->menuAction()->setVisible(ShowDisplay_);
    mnuFilter_->setVisible(ShowFilter_);
    mnuSortOrder_->menuAction()->setVisible(ShowSortOrder_);
    mnuColumns_->menuAction()->setVisible(ShowColumns_);
    mnuMakePrimary_->setVisible(ShowMakePrimary_);
    mnuSplit_->setVisible(ShowMakePrimary_);
    mnuStatistics_->menuAction()->setVisible(ShowStatistics_);
    mnuShowNulls_->setVisible(ShowNulls_);
    mnuHeader_->popup(mapToGlobal(QPoint(0, height())));
}

void HeaderCtl::LayOut() {
    const int buttonHeight = kButtonHeight;
    // resize can lead back here through resizeEvent. That ends by itself, as the new size already
    // meets both conditions.
    if (height() != buttonHeight || width() < MinWidth()) resize(std::max(width(), MinWidth()), buttonHeight);
    const int spinner = spinnerShown_ ? kSpinnerWidth : 0;
    // At a width of 97 with the spinner shown, the button gets 80 pixels and the bar starts at 80.
    // A hidden bar is still placed, but the button then covers the full width.
    cmdHeader_->setGeometry(0, 0, width() - spinner, buttonHeight);
    vScroll_->setGeometry(width() - kSpinnerWidth, 0, kSpinnerWidth, buttonHeight);
}

void HeaderCtl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

const com::PropertyTable<HeaderCtl>& HeaderCtl::Persisted() {
    using C = HeaderCtl;
    // One table serves reading and writing, so names and defaults agree in both directions. Its
    // setters go straight to the fields and widgets, so loading doesn't announce PropertyChanged
    // for ShowSpinner, Caption, EnableMakePrimary or SortOrder.
    static const auto table = [] {
        com::PropertyTable<C> t;
        t.Key<bool>(
             "ShowSpinner", [](const C& c) { return c.spinnerShown_; },
             [](C& c, bool v) {
                 c.spinnerShown_ = v;
                 c.vScroll_->setVisible(v);
             },
             true)
            .Key<std::string>(
                "Caption", [](const C& c) { return c.Caption(); },
                [](C& c, std::string v) { c.cmdHeader_->setText(jxqt::FromAnsi(v)); }, std::string())
            .Key<bool>(
                "EnableMakePrimary", [](const C& c) { return c.EnableMakePrimary(); },
                [](C& c, bool v) { c.mnuMakePrimary_->setEnabled(v); }, true)
            .Add(C::ShowColumnsProperty())
            .Add(C::ShowDisplayProperty())
            .Add(C::ShowSortOrderProperty())
            .Add(C::ShowFilterProperty())
            .Add(C::ShowMakePrimaryProperty())
            .Add(C::ShowStatisticsProperty())
            .Key<int32_t>(
                "SortOrder", [](const C& c) { return c.sortOrder_; },
                [](C& c, int32_t v) { c.sortOrder_ = v; }, 0)
            .Add(C::ShowNullsProperty());
        return t;
    }();
    return table;
}

void HeaderCtl::InitProperties() {
    // The values set from here on match the defaults in Persisted; a default changed in one place
    // has to be changed in the other.
    JX_HEADER_MENU_PROPERTIES(JX_PROPERTY_RESET)
    spinnerShown_ = true;
    vScroll_->setVisible(true);
    cmdHeader_->setText("");
    sortOrder_ = 0;
    mnuMakePrimary_->setEnabled(true);
}

void HeaderCtl::ReadProperties(const PropertyBag& bag) {
    Persisted().Read(*this, bag);
}

void HeaderCtl::WriteProperties(PropertyBag& bag) const {
    Persisted().Write(*this, bag);
}

}  // namespace jxcharts::qt
