#include "scheduler/EditControls.h"

#include <utility>

#include "platform/vb/Error.h"

namespace sched {

void EditTextBox::setText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    if (Change) Change();
}

void EditCheckBox::setValue(int16_t value) {
    if (value == value_) return;
    value_ = value;
    if (Click) Click();
}

EditCheckBox& frmEditControls::chkWeekdays(int16_t Index) {
    return const_cast<EditCheckBox&>(std::as_const(*this).chkWeekdays(Index));
}

const EditCheckBox& frmEditControls::chkWeekdays(int16_t Index) const {
    if (Index < 1 || Index > 7) throw vb::Error(vb::err::SubscriptOutOfRange);
    return weekdays_[static_cast<size_t>(Index - 1)];
}

}  // namespace sched
