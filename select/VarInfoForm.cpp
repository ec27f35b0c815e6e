#include "select/VarInfoForm.h"

#include <algorithm>

#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "select/ViewState.h"

namespace jxselect {
namespace {

constexpr std::string_view kPivotPlaceholder = "ERROR - You cannot remove the '*' Pivot placeholder.";
constexpr std::string_view kNotUnique = "ERROR - Variable names must be unique.";
constexpr std::string_view kNoItem = "ERROR - Please check off at least one item";
constexpr std::string_view kNoType = "ERROR - Please check off at least one Type";
constexpr std::string_view kTruncationHead =
    "Due to decreasing Length or Decimals,\r\nthe following variables will have its data truncated,\r\n"
    "possibly resulting in loss of data:\r\n\r\n";
constexpr std::string_view kTruncationTail = "\r\nDo you wish to continue?";
constexpr std::string_view kFixedFlag = "F";

#define JX_SEVEN_LIMITS(X) X(USL) X(UCL) X(UWL) X(TGT) X(LWL) X(LCL) X(LSL)

void CopyWhole(const jxaccess::Field& from, jxaccess::Field& to) {
#define JX_COPY_MEMBER(Kind, Name, ...) to.set##Name(from.Name());
    JX_FIELD_MEMBERS(JX_COPY_MEMBER)
#undef JX_COPY_MEMBER
}

ResultFieldTypes& Pending() {
    return *CurrentView().PendingResultField;
}

}  // namespace

VarInfoForm::VarInfoForm(int column) : column_(column) {
    jxaccess::Field& field = ColumnField(column);
    keptName_ = field.Name();
    CopyWhole(field, *working_);
    SelectLookIn(0);
}

VarInfoForm::~VarInfoForm() {
    Unload();
}

jxaccess::Field& VarInfoForm::ColumnField(int column) const {
    return *Pending().Item(column)->JXfield();
}

std::string VarInfoForm::Caption() const {
    return "V" + std::to_string(column_) + " " + std::string(kTitle);
}

std::vector<std::string> VarInfoForm::ColumnNames() const {
    std::vector<std::string> names;
    for (const ResultFieldTypePtr& c : Pending()) names.push_back(c->JXfield()->Name());
    return names;
}

void VarInfoForm::SetMultiple(bool checked) {
    multiple_ = checked;
    if (checked) FillVariableList();
}

void VarInfoForm::SelectLookIn(int index) {
    lookIn_ = index;
    FillVariableList();
}

void VarInfoForm::SetFilter(const std::string& text) {
    filter_ = text;
    FillVariableList();
}

void VarInfoForm::ClickSelect() {
    for (Item& item : list_) item.checked = !item.checked;
}

void VarInfoForm::FillVariableList() {
    const std::string filter = vb::UCase(filter_);
    const bool numeric = jxaccess::IsNumericType(working_->FieldType());
    list_.clear();
    for (int i = 1; i <= Pending().Count(); ++i) {
        const jxaccess::Field& f = ColumnField(i);
        if (numeric ? !jxaccess::IsNumericType(f.FieldType()) : !jxaccess::IsTextType(f.FieldType()))
            continue;
        if (!filter.empty()) {
            const std::string value = lookIn_ == 1 ? f.Category() : lookIn_ == 2 ? f.Units() : f.Name();
            if (value.empty() || vb::UCase(value).find(filter) == std::string::npos) continue;
        }
        list_.push_back({f.Name(), i, false});
    }
}

bool VarInfoForm::Refuse(std::string_view message) const {
    ui::MsgBox(std::string(message), ui::vbOKOnly | ui::vbExclamation, std::string(kTitle));
    return false;
}

bool VarInfoForm::TruncationAccepted() const {
    std::string names;
    for (const Item& item : list_) {
        if (!item.checked) continue;
        const jxaccess::Field& f = ColumnField(item.column);
        if (f.Length() > working_->Length() || f.Decimals() > working_->Decimals())
            names += f.Name() + "\r\n";
    }
    if (names.empty()) return true;
    const std::string text = std::string(kTruncationHead) + names + std::string(kTruncationTail);
    return ui::MsgBox(text, ui::vbYesNo | ui::vbExclamation, std::string(kTitle)) == ui::vbYes;
}

bool VarInfoForm::ClickOk(const std::function<bool()>& validate) {
    if (!validate()) return false;
    const std::string name = vb::Trim(working_->Name());
    if (Pending().Item(column_)->PivotField >= 1 && name.find('*') == std::string::npos)
        return Refuse(kPivotPlaceholder);
    for (int i = 1; i <= Pending().Count(); ++i)
        if (i != column_ && vb::UCase(ColumnField(i).Name()) == vb::UCase(name)) return Refuse(kNotUnique);
    if (multiple_) {
        if (std::none_of(list_.begin(), list_.end(), [](const Item& i) { return i.checked; }))
            return Refuse(kNoItem);
        if (std::none_of(groups_.begin(), groups_.end(), [](bool g) { return g; })) return Refuse(kNoType);
        if (groups_[Limits] && !TruncationAccepted()) return false;
        for (const Item& item : list_)
            if (item.checked) ApplyGroups(ColumnField(item.column));
    } else {
        CopyWhole(*working_, ColumnField(column_));
        keptName_ = working_->Name();
    }
    Unload();
    return true;
}

// The groups in the order they are applied, which is not the order of the boxes.
void VarInfoForm::ApplyGroups(jxaccess::Field& to) const {
    const jxaccess::Field& from = *working_;
    if (groups_[Method]) {
        to.setLimitMethod(from.LimitMethod());
        to.setTargetMethod(from.TargetMethod());
    }
    if (groups_[Limits]) {
        to.setLength(from.Length());
        to.setDecimals(from.Decimals());
        to.setMaximum(from.Maximum());
#define JX_COPY_LIMIT(L)             \
    to.set##L##flag(from.L##flag()); \
    to.set##L(from.L());
        JX_SEVEN_LIMITS(JX_COPY_LIMIT)
#undef JX_COPY_LIMIT
        to.setMinimum(from.Minimum());
    }
    if (groups_[CalcBlank]) {
#define JX_CALC_BLANK_LIMIT(L)           \
    if (from.L##flag() != kFixedFlag) {  \
        to.set##L##flag(from.L##flag()); \
        to.set##L(0);                    \
    }
        JX_SEVEN_LIMITS(JX_CALC_BLANK_LIMIT)
#undef JX_CALC_BLANK_LIMIT
    }
    if (groups_[ReportType]) to.setReportType(from.ReportType());
    if (groups_[Units]) to.setUnits(from.Units());
    if (groups_[Category]) to.setCategory(from.Category());
    if (groups_[Rules]) to.setRules(from.Rules());
}

void VarInfoForm::Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    if (column_ >= 1 && column_ <= Pending().Count()) ColumnField(column_).setName(keptName_);
}

}  // namespace jxselect
