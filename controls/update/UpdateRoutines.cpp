#include "controls/update/UpdateRoutines.h"

#include "controls/report/ReportText.h"
#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Format.h"
#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"

namespace jxupdate {
namespace {

constexpr int kDecimalSeparator = 14;
constexpr int kNativeDigits = 19;
constexpr int kPositiveSign = 80;
constexpr int kNegativeSign = 81;
constexpr size_t kLocaleTextRoom = 99;

}  // namespace

std::string ValueToText(const vb::Variant& value) {
    if (value.IsEmpty() || value.IsNull()) return {};
    return vb::Trim(vb::CStr(value));
}

std::string UcaseReplace(const std::string& Istr, const std::string& FromStr, const std::string& ToStr) {
    return jxreport::UcaseReplace(Istr, FromStr, ToStr);
}

std::string FormatLimitLabel(const std::string& limitPicture, bool fieldHasDecimals, int kind,
                             double fixedValue, double calculatedValue) {
    const std::string picture = limitPicture + (fieldHasDecimals ? "0" : ".0");
    switch (kind) {
        case 0: return "B";
        case 1: return "C " + vb::Format(vb::Variant(calculatedValue), picture);
        case 2: return "F " + vb::Format(vb::Variant(fixedValue), picture);
        default: return {};
    }
}

std::string GetLocaleText(int code) {
    const vb::NumberLocale locale = vb::CurrentNumberLocale();
    std::string text;
    switch (code) {
        case kDecimalSeparator: text = locale.DecimalSeparator; break;
        case kNativeDigits: text = "0123456789"; break;
        case kPositiveSign: text = locale.PositiveSign; break;
        case kNegativeSign: text = locale.NegativeSign; break;
        default: break;
    }
    text = text.substr(0, text.find('\0'));
    return text.substr(0, kLocaleTextRoom);
}

std::string NumericCharsOfLocale() {
    return GetLocaleText(kNativeDigits) + GetLocaleText(kDecimalSeparator) + GetLocaleText(kPositiveSign) +
           GetLocaleText(kNegativeSign) + " ";
}

void SplitPath(const std::string& path, std::string& folder, std::string& fileName) {
    // The template's paths may be written with either separator.
    folder = files::FolderOf(path);
    fileName = files::FileNameOf(path);
}

void DebugPrint(std::string_view procedure, std::string_view message) {
    trace::DebugPrint(kTraceModule, procedure, message);
}

}  // namespace jxupdate
