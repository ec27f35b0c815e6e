#include "controls/update/EntryKeys.h"

#include <algorithm>

#include "controls/update/UpdateRoutines.h"
#include "engine/JXaccess.h"
#include "platform/vb/Format.h"
#include "platform/vb/LocaleNumber.h"
#include "platform/vb/Strings.h"

namespace jxupdate {
namespace {

constexpr const char* kPopupDataExtension = ".ypd";

jxaccess::FieldPtr FieldOf(const EntryState& state, int m) {
    const auto engine = state.Engine();
    if (!engine || !state.HasEntry(m)) return nullptr;
    return engine->Fields()->Item(static_cast<int>(state.EntryAt(m).VarNo));
}

}  // namespace

bool IsUpperCaseText(const EntryState& state, int m) {
    const auto field = FieldOf(state, m);
    return field && field->UpperCase() == "Y";
}

int FieldLength(const EntryState& state, int m) {
    const auto field = FieldOf(state, m);
    return field ? field->Length() : 0;
}

std::string FormatTyped(const std::string& text, const std::string& valueFormat) {
    const std::string trimmed = vb::Trim(text);
    if (valueFormat.empty() || trimmed.empty()) return trimmed;
    const auto number = vb::LocaleNumber(trimmed);
    if (!number) return trimmed;
    return vb::Trim(vb::Format(vb::Variant(*number), valueFormat));
}

KeyDecision EditorKey(const EntryState& state, int m, int keyAscii) {
    if (keyAscii == kKeyBackspace || keyAscii == kKeyEnter) return {keyAscii};
    if (keyAscii == kKeyEscape) return {0, false, true};
    if (keyAscii == kKeyQuote) return {0, true, false};
    if (keyAscii > 0 && keyAscii < 256 &&
        state.NumericChars.find(static_cast<char>(keyAscii)) != std::string::npos)
        return {keyAscii};
    const std::string type = state.HasEntry(m) ? state.EntryAt(m).FieldType : "";
    if (type == "N" || type == "A") return {0, true, false};
    if (type == "T" && keyAscii >= 'a' && keyAscii <= 'z' && IsUpperCaseText(state, m))
        return {keyAscii - 32};
    return {keyAscii};
}

PopupRequest PopupRequestFor(const EntryState& state, int m, const std::string& cellText) {
    PopupRequest r;
    const auto field = FieldOf(state, m);
    if (!field) return r;
    SplitPath(field->Popup() + kPopupDataExtension, r.SourcePath, r.SourceFile);
    if (r.SourcePath.empty()) r.SourcePath = state.Engine()->FilePath();
    const int keyId = field->KeyID();
    const size_t dash = cellText.find('-');
    if (dash != std::string::npos && static_cast<int>(dash) <= 2 * keyId) {
        r.DefaultKey = cellText.substr(0, dash);
        const size_t from = static_cast<size_t>(2 * keyId + 1);
        r.DefaultText = from < cellText.size() ? cellText.substr(from) : "";
    }
    r.PopupLength = field->Length() - 2 * keyId - 1;
    r.PopupKeyID = keyId;
    r.PopupUpperCase = field->UpperCase() == "Y";
    r.PopupCompData = field->CompData();
    return r;
}

std::string PopupAnswerText(const std::string& key, const std::string& answer, int length, bool upperCase) {
    if (key.empty() && answer.empty()) return {};
    std::string t = key + "-" + answer;
    t.resize(static_cast<size_t>(std::max(length, 0)), ' ');
    return upperCase ? vb::UCase(t) : t;
}

}  // namespace jxupdate
