/*
 * Edits the visibility and order of statistic definitions through two list widgets whose rows
 * carry the definition's type as their key. setStatProps fills the lists and remembers the flags;
 * Add and Remove then write to the definitions at once, while Up and Down rearrange rows only. The
 * row order reaches the definitions in Ok, which is why Cancel has only flags to put back. Both
 * end by raising UnloadControl, and the control does not close itself.
 */
#include "charts/statlist/qt/StatList.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "platform/qt/Text.h"
#include "platform/qt/Units.h"
#include "platform/ui/Ui.h"
#include "repository/StatsFile.h"

namespace jxcharts::qt {

using namespace jxrep;

namespace {
constexpr const char* kAvailableCaption = "Available Statistics:";
constexpr const char* kSelectedCaption = "Selected Statistics:";
constexpr const char* kAddCaption = "Add -->";
constexpr const char* kRemoveCaption = "<-- Remove";
constexpr const char* kOrderCaption = "Order";
constexpr const char* kOkCaption = "OK";
constexpr const char* kCancelCaption = "Cancel";
constexpr std::string_view kNotSaved = "The chosen statistics could not be saved in ";
// The item data under this role is the StatType, the key for statProps_->Item. It keeps a row tied
// to its definition when the list sorts it or Exchange swaps it; the visible text is never used
// for a lookup.
constexpr int kStatTypeRole = Qt::UserRole;

// Only the available list may be sorted. The row order of the selected list is the user's choice
// and is what Ok stores, so sorting there would undo Up and Down.
QListWidget* NewList(QWidget* parent, bool sorted) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(sorted);
    return list;
}

// The type is set before the item enters the list, which then owns it. In the sorted list the new
// row lands at its alphabetical place, in the other at the end.
void Append(QListWidget& list, const jxStatProp& prop) {
    auto* item = new QListWidgetItem(jxqt::FromAnsi(prop.Description()));
    item->setData(kStatTypeRole, static_cast<int>(prop.StatType()));
    list.addItem(item);
}

int32_t StatTypeOf(const QListWidgetItem& item) {
    return item.data(kStatTypeRole).toInt();
}
}  // namespace

// Positions and sizes are in twips; at 15 twips to the pixel the control measures 561 by 333. The
// child widgets have this control as parent, so Qt deletes them with it. Editing starts disabled
// because there are no definitions until setStatProps is called.
StatList::StatList(QWidget* parent)
    : QWidget(parent), lstStats_(NewList(this, true)), lstSelStats_(NewList(this, false)) {
    setFixedSize(jxqt::TwipsToPixels(8415), jxqt::TwipsToPixels(4995));
    auto* available = new QLabel(kAvailableCaption, this);
    auto* selected = new QLabel(kSelectedCaption, this);
    auto* order = new QLabel(kOrderCaption, this);
    order->setAlignment(Qt::AlignCenter);
    cmdAdd_ = new QPushButton(kAddCaption, this);
    cmdRemove_ = new QPushButton(kRemoveCaption, this);
    cmdUp_ = new QPushButton(this);
    cmdUp_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdDown_ = new QPushButton(this);
    cmdDown_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    cmdOk_ = new QPushButton(kOkCaption, this);
    cmdCancel_ = new QPushButton(kCancelCaption, this);
    jxqt::PlaceInTwips(*available, 120, 120, 3015, 255);
    jxqt::PlaceInTwips(*lstStats_, 120, 360, 3015, 3960);
    jxqt::PlaceInTwips(*cmdAdd_, 3240, 1800, 1215, 375);
    jxqt::PlaceInTwips(*cmdRemove_, 3240, 2280, 1215, 375);
    jxqt::PlaceInTwips(*selected, 4560, 120, 3015, 255);
    jxqt::PlaceInTwips(*lstSelStats_, 4560, 360, 3015, 3960);
    jxqt::PlaceInTwips(*cmdUp_, 7800, 1680, 375, 375);
    jxqt::PlaceInTwips(*order, 7680, 2160, 615, 255);
    jxqt::PlaceInTwips(*cmdDown_, 7800, 2520, 375, 375);
    jxqt::PlaceInTwips(*cmdOk_, 5880, 4440, 1095, 375);
    jxqt::PlaceInTwips(*cmdCancel_, 7080, 4440, 1095, 375);
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { Add(); });
    connect(cmdRemove_, &QPushButton::clicked, this, [this] { Remove(); });
    connect(cmdUp_, &QPushButton::clicked, this, [this] { Up(); });
    connect(cmdDown_, &QPushButton::clicked, this, [this] { Down(); });
    connect(cmdOk_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    lstStats_->setEnabled(false);
    EnableEditing(false);
}

StatList::~StatList() = default;

// Add, Remove and Cancel are not switched here. Without definitions the first two do nothing, as
// MoveSelected returns at once, and Cancel can still close the control.
void StatList::EnableEditing(bool enabled) {
    cmdOk_->setEnabled(enabled);
    cmdUp_->setEnabled(enabled);
    cmdDown_->setEnabled(enabled);
}

void StatList::setStatProps(jxStatPropsPtr value) {
    statProps_ = std::move(value);
    heldFlags_.clear();
    if (!statProps_) {
        lstStats_->clear();
        lstStats_->setEnabled(false);
        EnableEditing(false);
        return;
    }
    // The flags must be recorded before the user can move a row, since Add and Remove overwrite
    // them in the definitions themselves.
    for (const jxStatPropPtr& prop : *statProps_) heldFlags_.emplace_back(prop, prop->Visible());
    LoadStatLists();
}

// Needs a non-null statProps_, which setStatProps has checked. Both lists are emptied first so
// that a second collection does not add to the rows of the first. Visible definitions keep the
// order of the collection.
void StatList::LoadStatLists() {
    lstStats_->clear();
    lstSelStats_->clear();
    lstStats_->setEnabled(true);
    lstSelStats_->setEnabled(true);
    for (const jxStatPropPtr& prop : *statProps_) Append(prop->Visible() ? *lstSelStats_ : *lstStats_, *prop);
    EnableEditing(true);
}

void StatList::MoveSelected(QListWidget& from, QListWidget& to, bool visible) {
    if (!statProps_) return;
    // The row number advances only past rows that stay, because taking a row out moves the next
    // one up into its place. With A and C selected of A, B, C: A goes at row 0, B is passed there,
    // and C goes at row 1.
    int row = 0;
    while (row < from.count() && !from.selectedItems().isEmpty()) {
        QListWidgetItem* item = from.item(row);
        if (!item->isSelected()) {
            ++row;
            continue;
        }
        const jxStatPropPtr prop = statProps_->Item(StatTypeOf(*item));
        prop->setVisible(visible);
        Append(to, *prop);
        // takeItem ends the list's ownership, so the item has to be deleted here.
        delete from.takeItem(row);
    }
}

void StatList::Add() {
    MoveSelected(*lstStats_, *lstSelStats_, true);
}

void StatList::Remove() {
    MoveSelected(*lstSelStats_, *lstStats_, false);
}

// Swaps the contents of two rows and leaves the items in place. Text, type and selection are all a
// row carries; anything added to Append must be swapped here too.
void StatList::Exchange(int row, int other) {
    QListWidgetItem* a = lstSelStats_->item(row);
    QListWidgetItem* b = lstSelStats_->item(other);
    const QString text = a->text();
    const QVariant data = a->data(kStatTypeRole);
    const bool selected = a->isSelected();
    a->setText(b->text());
    a->setData(kStatTypeRole, b->data(kStatTypeRole));
    a->setSelected(b->isSelected());
    b->setText(text);
    b->setData(kStatTypeRole, data);
    b->setSelected(selected);
    // The current row follows the moved entry, so pressing Up or Down again moves the same one.
    // NoUpdate keeps the selection states just swapped.
    lstSelStats_->setCurrentRow(other, QItemSelectionModel::NoUpdate);
}

void StatList::Up() {
    const int row = lstSelStats_->currentRow();
    if (row > 0) Exchange(row, row - 1);
}

void StatList::Down() {
    const int row = lstSelStats_->currentRow();
    // Without a current row Qt returns -1, which would pass the second test as soon as the list
    // has one row (-1 < 0), so the first test is needed.
    if (row >= 0 && row < lstSelStats_->count() - 1) Exchange(row, row + 1);
}

void StatList::Ok() {
    if (!statProps_) return;
    // Positions in the collection count from 1, rows from 0. Working from the top settles each
    // position before the next, and a definition already in its place is not moved.
    for (int i = 0; i < lstSelStats_->count(); ++i) {
        const int32_t type = StatTypeOf(*lstSelStats_->item(i));
        if (statProps_->Item(type)->Index() != i + 1) statProps_->MoveItem(type, i + 1);
    }
    // A failed save only brings up the message: the new order and flags stay in memory and the
    // control still asks to be closed.
    if (!statProps_->TryWriteSysFile())
        ui::MsgBox(std::string(kNotSaved) + StatsFilePath() + ".", ui::vbExclamation);
    // The accepted flags become the new starting point, so a later Cancel does not take back what
    // OK confirmed.
    heldFlags_.clear();
    for (const jxStatPropPtr& prop : *statProps_) heldFlags_.emplace_back(prop, prop->Visible());
    UnloadControl.Raise();
}

void StatList::Cancel() {
    for (const auto& [prop, visible] : heldFlags_) prop->setVisible(visible);
    UnloadControl.Raise();
}

const com::MemberTable<StatList>& StatList::Members() {
    static const auto table = com::MemberTable<StatList>("StatList")
                                  .Property("StatProps", &StatList::StatProps, &StatList::setStatProps)
                                  .Event("UnloadControl", &StatList::UnloadControl);
    return table;
}

}  // namespace jxcharts::qt
