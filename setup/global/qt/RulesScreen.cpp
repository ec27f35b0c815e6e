#include "setup/global/qt/RulesScreen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "platform/qt/DropDown.h"
#include "platform/qt/Text.h"

namespace jxglobal::qt {
namespace {

constexpr int kMaxTyped = 3;
constexpr int kRowGap = 100;
constexpr int kLabelWidth = 850;
constexpr int kBoxWidth = 1000;
constexpr int kLineHeight = 315;

QLabel* Label(const char* text, QWidget* parent) {
    return new QLabel(QString::fromLatin1(text), parent);
}

QComboBox* ListOf(const auto& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (std::string_view item : items) combo->addItem(jxqt::FromAnsi(std::string(item)));
    // The box ends at the description beside it; its drop-down shows the longest zones whole.
    jxqt::FitDropDownToEntries(*combo);
    return combo;
}

QLineEdit* ShortBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(kMaxTyped);
    return box;
}

}  // namespace

RulesScreen::RulesScreen(QWidget* parent, std::unique_ptr<RulesEditor> editor)
    : QGroupBox(parent),
      editor_(std::move(editor)),
      fraRulesList(new QGroupBox(QStringLiteral("Current Rules List"), this)),
      lstRulesList(new QTreeWidget(fraRulesList)),
      cmdUpDown(new UpDownArrows(fraRulesList)),
      fraRulesFunction(new ButtonFrame(fraRulesList)),
      FraRuleDetails(new QGroupBox(QStringLiteral("Rule Details"), this)),
      lblCode(Label("Rule ID:", FraRuleDetails)),
      lblMin(Label("Minimum:", FraRuleDetails)),
      lblMax(Label("Maximum:", FraRuleDetails)),
      lblDescription(Label("Description:", FraRuleDetails)),
      lblCondition(Label("Condition:", FraRuleDetails)),
      lblZone(Label("Zone:", FraRuleDetails)),
      txtCode(ShortBox(FraRuleDetails)),
      txtMin(ShortBox(FraRuleDetails)),
      txtMax(ShortBox(FraRuleDetails)),
      txtDescription(new QPlainTextEdit(FraRuleDetails)),
      cboCondition(ListOf(kConditionItems, FraRuleDetails)),
      cboZone(ListOf(kZoneItems, FraRuleDetails)) {
    lstRulesList->setHeaderLabels({"Rule ID", "Min", "Max", "Cond", "Zone", "Description"});
    lstRulesList->setRootIsDecorated(false);
    lstRulesList->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRulesList->viewport()->installEventFilter(this);
    lstRulesList->installEventFilter(this);

    for (QLineEdit* box : {txtCode, txtMin, txtMax}) {
        connect(box, &QLineEdit::textChanged, this, [this] { FrameEdited(); });
        box->installEventFilter(this);
    }
    txtDescription->installEventFilter(this);
    connect(txtDescription, &QPlainTextEdit::textChanged, this, [this] { FrameEdited(); });
    for (QComboBox* list : {cboCondition, cboZone})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { FrameEdited(); });

    connect(fraRulesFunction->add, &QPushButton::clicked, this, [this] { Sync(editor_->Add()); });
    connect(fraRulesFunction->remove, &QPushButton::clicked, this, [this] {
        TakeSelection();
        Sync(editor_->Delete());
    });
    connect(fraRulesFunction->save, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmdUpDown->up, &QToolButton::clicked, this, [this] {
        TakeSelection();
        Sync(editor_->MoveUp());
    });
    connect(cmdUpDown->down, &QToolButton::clicked, this, [this] {
        TakeSelection();
        Sync(editor_->MoveDown());
    });
}

void RulesScreen::FrameEdited() {
    if (showing_) return;
    RuleDetails& d = editor_->Details();
    d.code = jxqt::ToAnsi(txtCode->text());
    d.min = jxqt::ToAnsi(txtMin->text());
    d.max = jxqt::ToAnsi(txtMax->text());
    d.description = jxqt::ToAnsi(txtDescription->toPlainText());
    d.condition = cboCondition->currentIndex();
    d.zone = cboZone->currentIndex();
    editor_->DetailsEdited();
}

void RulesScreen::ShowDetails() {
    showing_ = true;
    const RuleDetails& d = editor_->Details();
    txtCode->setText(jxqt::FromAnsi(d.code));
    txtMin->setText(jxqt::FromAnsi(d.min));
    txtMax->setText(jxqt::FromAnsi(d.max));
    txtDescription->setPlainText(jxqt::FromAnsi(d.description));
    cboCondition->setCurrentIndex(d.condition);
    cboZone->setCurrentIndex(d.zone);
    showing_ = false;
}

void RulesScreen::RefreshList() {
    lstRulesList->clear();
    for (const jxaccess::RulePtr& rule : editor_->RulesArray()) {
        auto* item = new QTreeWidgetItem(lstRulesList);
        item->setText(0, jxqt::FromAnsi(rule->Name()));
        item->setText(1, QString::number(rule->Min()));
        item->setText(2, QString::number(rule->Max()));
        item->setText(3, jxqt::FromAnsi(rule->Cond()));
        item->setText(4, jxqt::FromAnsi(rule->Zone()));
        item->setText(5, jxqt::FromAnsi(rule->Desc1()));
    }
}

void RulesScreen::FocusFailedField() {
    QWidget* field = nullptr;
    switch (editor_->FocusField()) {
        case RuleField::Code: field = txtCode; break;
        case RuleField::Min: field = txtMin; break;
        case RuleField::Max: field = txtMax; break;
        case RuleField::Condition: field = cboCondition; break;
        case RuleField::Zone: field = cboZone; break;
        case RuleField::Description: field = txtDescription; break;
        case RuleField::None: return;
    }
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) text->selectAll();
}

void RulesScreen::Sync(bool succeeded) {
    RefreshList();
    const int row = editor_->SelectedRow();
    if (row >= 1 && row <= lstRulesList->topLevelItemCount()) {
        QTreeWidgetItem* item = lstRulesList->topLevelItem(row - 1);
        lstRulesList->setCurrentItem(item);
        lstRulesList->scrollToItem(item);
    }
    ShowDetails();
    fraRulesFunction->remove->setEnabled(editor_->DeleteEnabled());
    fraRulesFunction->save->setEnabled(editor_->SaveEnabled());
    if (!succeeded || editor_->FocusField() != RuleField::None) FocusFailedField();
}

void RulesScreen::TakeSelection() {
    QTreeWidgetItem* item = lstRulesList->currentItem();
    editor_->SetSelectedRow(item ? lstRulesList->indexOfTopLevelItem(item) + 1 : 0);
}

void RulesScreen::LoadRulesListMode() {
    editor_->LoadRulesListMode();
    Sync(true);
}

void RulesScreen::PickRow(int row) {
    if (row < 1 || row > editor_->RuleCount()) return;
    if (editor_->EditRule(row)) editor_->SetSelectedRow(row);
    Sync(true);
}

bool RulesScreen::Save() {
    const bool saved = editor_->Save();
    Sync(saved);
    return saved;
}

bool RulesScreen::QueryClose() {
    const bool close = editor_->QueryClose();
    if (!close) Sync(false);
    return close;
}

bool RulesScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRulesList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (QTreeWidgetItem* item = lstRulesList->itemAt(at))
            PickRow(lstRulesList->indexOfTopLevelItem(item) + 1);
        return true;
    }
    if (watched == lstRulesList && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && lstRulesList->currentItem())
            PickRow(lstRulesList->indexOfTopLevelItem(lstRulesList->currentItem()) + 1);
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, line, &QLineEdit::selectAll);
        if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
            QTimer::singleShot(0, text, &QPlainTextEdit::selectAll);
    }
    return QGroupBox::eventFilter(watched, event);
}

void RulesScreen::ResizeRuleTab() {
    const int w = jxqt::PixelsToWholeTwips(width()), h = jxqt::PixelsToWholeTwips(height());
    jxqt::PlaceInTwips(*fraRulesList, 200, 50, w - 400, h - 2300);
    jxqt::PlaceInTwips(*FraRuleDetails, 200, 50 + (h - 2300) + 100, w - 400, 1900);
    ResizeRuleDetails();
    ResizeRuleList();
}

void RulesScreen::ResizeRuleList() {
    const int w = jxqt::PixelsToWholeTwips(fraRulesList->width()),
              h = jxqt::PixelsToWholeTwips(fraRulesList->height());
    const int arrowsWidth = 250;
    const int listWidth = w - 500;
    const int listHeight = h - 500 - 350;
    jxqt::PlaceInTwips(*lstRulesList, arrowsWidth + 200, 200, listWidth, listHeight);
    jxqt::PlaceInTwips(*cmdUpDown, 200, 200 + listHeight / 6, arrowsWidth, listHeight * 2 / 3);
    jxqt::PlaceInTwips(*fraRulesFunction, 200, 200 + listHeight + 50, listWidth, 550);
    fraRulesFunction->LayoutButtons(listWidth);
    for (int col = 0; col < 5; ++col) lstRulesList->setColumnWidth(col, jxqt::TwipsToPixels(900));
}

void RulesScreen::ResizeRuleDetails() {
    const int frameWidth = jxqt::PixelsToWholeTwips(FraRuleDetails->width());
    // The labels' width, or their text's where the font needs more.
    int labelWidth = kLabelWidth;
    for (QLabel* label : {lblCode, lblMin, lblMax, lblDescription, lblCondition, lblZone})
        labelWidth = std::max(labelWidth, jxqt::PixelsToWholeTwips(label->sizeHint().width()) + 60);
    const int row1 = 200, row2 = row1 + kLineHeight + kRowGap, row3 = row2 + kLineHeight + kRowGap,
              row4 = row3 + kLineHeight + kRowGap;
    const int codeLeft = 200;
    const int minLeft = codeLeft + labelWidth + kBoxWidth + kRowGap;
    const int descLeft = minLeft + labelWidth + kBoxWidth + kRowGap;
    jxqt::PlaceInTwips(*lblCode, codeLeft, row1, labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*txtCode, codeLeft + labelWidth, row1, kBoxWidth, kLineHeight);
    jxqt::PlaceInTwips(*lblMin, minLeft, row1, labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*txtMin, minLeft + labelWidth, row1, kBoxWidth, kLineHeight);
    jxqt::PlaceInTwips(*lblMax, minLeft, row2, labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*txtMax, minLeft + labelWidth, row2, kBoxWidth, kLineHeight);
    const int listRight = minLeft + labelWidth + kBoxWidth;
    jxqt::PlaceInTwips(*lblCondition, codeLeft, row3, labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*cboCondition, codeLeft + labelWidth, row3, listRight - codeLeft - labelWidth,
                       kLineHeight);
    jxqt::PlaceInTwips(*lblZone, codeLeft, row4, labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*cboZone, codeLeft + labelWidth, row4, listRight - codeLeft - labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*lblDescription, descLeft, row1, labelWidth, kLineHeight);
    jxqt::PlaceInTwips(*txtDescription, descLeft, row2, frameWidth - 100 - descLeft,
                       row4 + kLineHeight - row2);
}

}  // namespace jxglobal::qt
