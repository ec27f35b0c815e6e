#include "engine/TemplateValues.h"

#include "engine/NumberText.h"
#include "engine/TextConventions.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxaccess {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string NinesOf(std::string_view mask) {
    std::string nines(mask);
    for (char& c : nines) {
        if (c == 'Z') c = '9';
    }
    return nines;
}

}  // namespace

vb::Variant ReadTemplateValue(TemplateForm form, std::string_view value, std::string_view folder) {
    switch (form) {
        case TemplateForm::UpperText: return vb::UCase(value);
        case TemplateForm::Path: return files::MakeFullPath(value, folder);
        case TemplateForm::Number:
        case TemplateForm::Bounded: return TextToNumber(value);
        case TemplateForm::LimitFlag: return vb::UCase(value.substr(0, 1));
        case TemplateForm::LimitValue: return TextToNumber(vb::Trim(value.substr(value.empty() ? 0 : 1)));
        case TemplateForm::Text:
        case TemplateForm::None: break;
    }
    return std::string(value);
}

std::string WriteTemplateValue(TemplateForm form, const vb::Variant& value, std::string_view folder,
                               std::string_view mask) {
    switch (form) {
        case TemplateForm::Path: return files::StripFolder(vb::CStr(value), folder);
        case TemplateForm::Number: return PlainNumber(vb::CDbl(value));
        case TemplateForm::Bounded: return FixedText(mask, vb::CDbl(value));
        default: return vb::CStr(value);
    }
}

std::string FormatLimitLine(std::string_view key, std::string_view flag, std::string_view value) {
    return ini::FormatKeyField(key) + " " + std::string(flag) + (flag == "F" ? vb::Trim(value) : "") +
           std::string(kCrLf);
}

double DefaultMaximum(std::string_view mask) {
    return TextToNumber(NinesOf(mask));
}

double DefaultMinimum(std::string_view mask) {
    if (mask.size() <= 1 || mask.front() == '.') return 0;
    return TextToNumber("-" + NinesOf(mask).substr(1));
}

}  // namespace jxaccess
