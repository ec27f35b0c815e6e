#include "select/ViewFileSettings.h"

#include <array>

#include "platform/vb/Strings.h"
#include "select/ViewFileText.h"

namespace jxselect {
namespace {

// A value as the stored type takes it, with the width's rounding and overflow.
template <class T>
void Assign(T& target, const vb::Variant& value) {
    if constexpr (std::is_same_v<T, int16_t>)
        target = vb::CInt(value);
    else if constexpr (std::is_same_v<T, int32_t>)
        target = vb::CLng(value);
    else if constexpr (std::is_same_v<T, double>)
        target = vb::CDbl(value);
    else
        target = vb::CStr(value);
}

#define JX_FILE_SETTING(kind, name, section, key, form)                                               \
    FileSetting{section, key, FileForm::form, [](const ViewState& s) { return vb::Variant(s.name); }, \
                [](ViewState& s, const vb::Variant& v) { Assign(s.name, v); }},
constexpr std::array kFileSettings = {JX_VIEW_FILE_SETTINGS(JX_FILE_SETTING)};
#undef JX_FILE_SETTING

constexpr std::string_view kCrLf = "\r\n";

}  // namespace

std::span<const FileSetting> FileSettings() {
    return kFileSettings;
}

const FileSetting* FindFileSetting(std::string_view section, std::string_view key) {
    for (const FileSetting& s : kFileSettings) {
        if (s.section == section && s.key == key) return &s;
    }
    return nullptr;
}

std::string EncodeSetting(const FileSetting& setting, const ViewState& state) {
    const vb::Variant value = setting.get(state);
    switch (setting.form) {
        case FileForm::Whole: return vb::CStr(value);
        case FileForm::DateTime: return DateTimeText(vb::CDbl(value));
        case FileForm::Time: return TimeOfDayText(vb::CDbl(value));
        case FileForm::Decimal: return DecimalText(vb::CDbl(value));
        case FileForm::Lines: return vb::Replace(vb::CStr(value), kCrLf, "|");
        case FileForm::SignedTime: return (state.PlusMinus < 0 ? "-" : "+") + TimeOfDayText(vb::CDbl(value));
    }
    return {};
}

void DecodeSetting(const FileSetting& setting, ViewState& state, std::string_view text) {
    switch (setting.form) {
        case FileForm::Whole: return setting.set(state, NumberOf(text));
        case FileForm::DateTime: return setting.set(state, vb::CDate(vb::Variant(std::string(text))));
        case FileForm::Time: return setting.set(state, TimeText(text));
        case FileForm::Decimal: return setting.set(state, NumberOrZero(text));
        case FileForm::Lines: return setting.set(state, vb::Replace(text, "|", kCrLf));
        case FileForm::SignedTime: {
            state.PlusMinus = 1;
            if (!text.empty() && text[0] == '+') {
                text.remove_prefix(1);
            } else if (!text.empty() && text[0] == '-') {
                text.remove_prefix(1);
                state.PlusMinus = -1;
            }
            return setting.set(state, TimeText(text));
        }
    }
}

}  // namespace jxselect
