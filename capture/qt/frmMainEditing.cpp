// The field list and the property boxes of the main window: each change goes into the edited
// field at once, checked when the focus leaves a box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <limits>
#include <optional>

#include "capture/core/JXRS232.h"
#include "capture/core/ProgramState.h"
#include "capture/core/basFunctions.h"
#include "capture/qt/LeaveCheck.h"
#include "capture/qt/MainLook.h"
#include "capture/qt/NumericKeys.h"
#include "capture/qt/frmMain.h"
#include "platform/fs/Path.h"
#include "platform/qt/grid/Grid.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"

namespace jxcapture::qt {
namespace {

constexpr const char* kInvalidName = "Field name contains invalid characters.";
constexpr const char* kNameTaken = "A field by that name already exists. Please choose another name.";
constexpr const char* kClearRelative =
    "Switching from relative to absolute position will clear the relative Find Text and Find Count "
    "fields.\r\n"
    "Do you wish to continue?";

std::string Trimmed(const QLineEdit& box) {
    return vb::Trim(box.text().toLatin1().toStdString());
}

// A box's number: the decimal number its text begins with, rounded half to even; nothing when it
// lies outside 16 bits.
std::optional<int16_t> BoxNumber(const QLineEdit& box) {
    const double number = vb::RoundHalfEven(vb::Val(box.text().toStdString()));
    if (number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(number);
}

void StoreNumber(const QLineEdit& box, int16_t& target) {
    if (const std::optional<int16_t> number = BoxNumber(box)) target = *number;
}

}  // namespace

void frmMain::ConnectEditing() {
    connect(type_, &QComboBox::activated, this, [this] {
        if (edited_) edited_->FieldType = type_->currentText().toStdString();
    });
    connect(required_, &QCheckBox::clicked, this, [this] {
        if (edited_) edited_->Required = required_->isChecked();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) SelectListEntry(row);
    });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (changingTab_) return;
        // The question comes before the change: the strip goes back until it is answered.
        {
            const QSignalBlocker quiet(tabs_);
            tabs_->setCurrentIndex(index == kAbsoluteTab ? kRelativeTab : kAbsoluteTab);
        }
        SelectTab(index);
    });
    for (int index = kFieldName; index <= kLength; ++index)
        leaveChecks_.push_back(
            new LeaveCheck(*boxes_[static_cast<size_t>(index)], [this, index] { return LeaveBox(index); }));
    for (int index : {kMaxValue, kMinValue, kFindCount, kStart, kLength})
        AcceptNumericKeysOnly(*boxes_[static_cast<size_t>(index)]);
    for (int index : {kFieldName, kMaxValue, kMinValue, kFindCount, kLength}) {
        QLineEdit* box = boxes_[static_cast<size_t>(index)];
        // After a click the box places the caret itself; selecting follows it.
        new FocusWatch(*box, [box] { QTimer::singleShot(0, box, [box] { box->selectAll(); }); });
    }
}

bool frmMain::IsValidFieldName(const std::string& name) const {
    return jxcapture::IsValidFieldName(name);
}

bool frmMain::IsUniqueFieldName(const std::string& name) const {
    for (const DeviceFieldPtr& field : CurrentConfiguration()->DeviceFields()->NewEnum())
        if (field != edited_ && files::EqualsIgnoreCase(field->Name, name)) return false;
    return true;
}

bool frmMain::LeaveBox(int index) {
    if (!edited_ || showingField_) return true;
    const QLineEdit& box = *boxes_[static_cast<size_t>(index)];
    const std::string text = Trimmed(box);
    switch (index) {
        case kFieldName:
            if (text.empty()) return false;
            if (!IsValidFieldName(text)) {
                ui::MsgBox(kInvalidName, ui::vbOKOnly, kProgramTitle);
                return false;
            }
            if (!IsUniqueFieldName(text)) {
                ui::MsgBox(kNameTaken, ui::vbOKOnly, kProgramTitle);
                return false;
            }
            edited_->Name = text;
            if (QListWidgetItem* item = list_->currentItem()) item->setText(QString::fromLatin1(text));
            return true;
        case kMaxValue:
        case kMinValue: {
            const std::optional<int16_t> number = BoxNumber(box);
            if (text.empty() || !number) return false;
            (index == kMaxValue ? edited_->MaxValue : edited_->MinValue) = *number;
            return true;
        }
        case kFindText:
            if (!optFindText_->isChecked()) return true;
            return !box.text().isEmpty();
        case kFindCount:
            if (!optFindText_->isChecked()) return true;
            if (text.empty() || !BoxNumber(box)) return false;
            edited_->FindCount = *BoxNumber(box);
            return true;
        case kStart: StoreNumber(box, edited_->Start); return true;
        case kLength: StoreNumber(box, edited_->Length); return true;
    }
    return true;
}

void frmMain::StoreField() {
    if (!edited_) return;
    DeviceField& field = *edited_;
    field.Name = Trimmed(*boxes_[kFieldName]);
    field.FieldType = type_->currentText().toStdString();
    field.Required = required_->isChecked();
    StoreNumber(*boxes_[kMaxValue], field.MaxValue);
    StoreNumber(*boxes_[kMinValue], field.MinValue);
    // The Find Text box is read-only and always shows the field's own text; that text is taken,
    // since a one-line box cannot hold every control character of an anchor.
    field.FindText = vb::Trim(field.FindText);
    StoreNumber(*boxes_[kFindCount], field.FindCount);
    StoreNumber(*boxes_[kStart], field.Start);
    StoreNumber(*boxes_[kLength], field.Length);
}

void frmMain::SelectTab(int index) {
    if (tabs_->currentIndex() == kRelativeTab && index == kAbsoluteTab &&
        !boxes_[kFindText]->text().isEmpty()) {
        if (ui::MsgBox(kClearRelative, ui::vbYesNo | ui::vbQuestion, kProgramTitle) != ui::vbYes) return;
        boxes_[kFindText]->clear();
        boxes_[kFindCount]->clear();
        if (edited_) {
            edited_->FindText.clear();
            edited_->FindCount = 0;
            edited_->Start = edited_->StartAbsolute;
            ShowField();
        }
    }
    {
        changingTab_ = true;
        tabs_->setCurrentIndex(index);
        changingTab_ = false;
    }
    AfterTabChange();
}

void frmMain::ApplyTabToFindBoxes() {
    const bool relative = tabs_->currentIndex() == kRelativeTab;
    QLineEdit& find = *boxes_[kFindText];
    QLineEdit& count = *boxes_[kFindCount];
    find.setEnabled(relative);
    count.setEnabled(relative);
    find.setStyleSheet(relative ? kFindTextStyle : kDisabledStyle);
    count.setStyleSheet(relative ? kEnabledStyle : kDisabledStyle);
}

void frmMain::AfterTabChange() {
    const bool relative = tabs_->currentIndex() == kRelativeTab;
    ApplyTabToFindBoxes();
    startLabel_->setText(relative ? "Offset :" : "Start :");
    optFindText_->setEnabled(relative);
    (relative ? optFindText_ : optSelStart_)->setChecked(true);
    relativeMode_ = relative;
    ResetHighlight();
    HighlightField(true);
}

void frmMain::AddField() {
    StoreField();
    edited_ = CurrentConfiguration()->DeviceFields()->Add("", "", "", "", 0, false, 0, 0, 0, 0);
    RefreshFieldList();
    EnableFieldControls(true);
    moveUp_->setEnabled(list_->currentRow() > 0);
    moveDown_->setEnabled(false);
    SelectTab(kAbsoluteTab);
    boxes_[kFieldName]->setFocus();
    boxes_[kFieldName]->selectAll();
    grid_->SetLeftCol(0);
    save_->setEnabled(true);
    delete_->setEnabled(true);
}

void frmMain::DeleteField(int index) {
    const auto fields = CurrentConfiguration()->DeviceFields();
    {
        const QSignalBlocker quiet(list_);
        delete list_->takeItem(index);
    }
    fields->Remove(index + 1);
    if (fields->Count() > 0) {
        SelectListEntry(std::min(index, fields->Count() - 1));
        delete_->setEnabled(true);
        return;
    }
    edited_.reset();
    ClearFieldDisplay();
    EnableFieldControls(false);
    delete_->setEnabled(false);
}

void frmMain::MoveField(bool up) {
    const int p = list_->currentRow();
    const int count = list_->count();
    if (p < 0 || (up && p == 0) || (!up && p == count - 1)) return;
    CurrentConfiguration()->DeviceFields()->MoveItem(p + 1, up ? p : p + 2);
    RefreshFieldList();
    SelectListEntry(up ? p - 1 : p + 1);
}

}  // namespace jxcapture::qt
