#include "controls/update/EntryValidation.h"

#include "engine/JXaccess.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Format.h"
#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"

namespace jxupdate {
namespace {

constexpr const char* kStampFormat = "yyyy-mm-dd hh:mm:ss";

bool IsType(const EntryState& state, int m, const char* a, const char* b = nullptr) {
    if (!state.HasEntry(m)) return false;
    const std::string& t = state.EntryAt(m).FieldType;
    return t == a || (b && t == b);
}

std::string Stamp(double serial) {
    return vb::Format(vb::Variant::FromDate(serial), kStampFormat);
}

}  // namespace

std::string TooLowMessage(const std::string& text) {
    return "Value of '" + text + "' is too low!";
}
std::string TooHighMessage(const std::string& text) {
    return "Value of '" + text + "' is too high!";
}

bool CheckNumeric(const EntryState& state, int m, const std::string& text) {
    if (!IsType(state, m, "N", "A") || text.empty()) return true;
    return vb::IsLocaleNumeric(text);
}

bool CheckMinimum(const EntryState& state, int m, const std::string& text) {
    if (!IsType(state, m, "N") || text.empty()) return true;
    const auto x = vb::LocaleNumber(text);
    return !x || *x >= state.EntryAt(m).MinValue;
}

bool CheckMaximum(const EntryState& state, int m, const std::string& text) {
    if (!IsType(state, m, "N") || text.empty()) return true;
    const auto x = vb::LocaleNumber(text);
    return !x || *x <= state.EntryAt(m).MaxValue;
}

bool CheckLength(const EntryState& state, int m, const std::string& text) {
    if (m < 3 || !IsType(state, m, "T", "P")) return true;
    const auto engine = state.Engine();
    if (!engine) return true;
    const auto field = engine->Fields()->Item(static_cast<int>(state.EntryAt(m).VarNo));
    return static_cast<int>(text.size()) <= field->Length();
}

bool CheckRequired(const EntryState& state, int m, const std::string& text) {
    if (!state.HasEntry(m)) return true;
    const EntryInfo& e = state.EntryAt(m);
    return !(e.Required == "Y" && e.Due != 0 && text.empty());
}

std::string ValidateValue(const EntryState& state, int m, const std::string& text) {
    if (!CheckNumeric(state, m, text)) return kNotNumeric;
    if (!CheckMinimum(state, m, text)) return TooLowMessage(text);
    if (!CheckMaximum(state, m, text)) return TooHighMessage(text);
    if (!CheckLength(state, m, text)) return kTooLong;
    return {};
}

std::string ValidateDateTime(const EntryState& state, const std::string& text) {
    const std::string upper = state.NextStamp != 0 ? Stamp(state.NextStamp) : Stamp(vb::Now());
    if (state.PrevStamp == 0) {
        if (text <= upper) return {};
        return "Date cannot be greater than [" + upper + "]";
    }
    const std::string lower = Stamp(state.PrevStamp);
    if (lower <= text && text <= upper) return {};
    return "Date must be between [" + lower + "] and [" + upper + "]";
}

}  // namespace jxupdate
