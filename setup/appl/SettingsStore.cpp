/*
 * Takes one edited settings row and either writes it into the template or refuses it with a title
 * and message for the caller to show. The kind of editor decides which part of the entry is read
 * and which helper handles it. Numeric rows go through one shared check, and other text is stored
 * as typed. Refusals are made before a setter runs, so a refused entry leaves the template as it
 * was.
 */
#include "setup/appl/SettingsStore.h"

#include <functional>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "setup/appl/SettingProperties.h"

namespace jxappl {
namespace {

constexpr std::string_view kGeneralTitle = "Invalid Application Setting - General";
constexpr std::string_view kLimitTitle = "Invalid Application Setting - General - Limit Method Criteria";
constexpr std::string_view kIntervalTitle = "Invalid Application Setting - Events - Interval Chart Settings";

constexpr std::string_view kHistoryNotNumeric = "Number of historical Data Points must be numeric";
constexpr std::string_view kHistoryNegative = "Number of historical Data Points cannot be Less than 0";
constexpr std::string_view kIntervalNotNumeric = "Interval Duration must be numeric";
constexpr std::string_view kIntervalNegative = "Interval Duration cannot be Less than 0";
constexpr std::string_view kPercentNotNumeric = "Percent of Data to use must be numeric";
constexpr std::string_view kPercentRange = "Percent of Data to use must be between 1 and 100";
constexpr std::string_view kMinNotNumeric = "Minimum number of Points to use must be numeric";
constexpr std::string_view kMinBelowOne =
    "Minimum number of Points to use  must be greater than or equal to 1";
constexpr std::string_view kMinAboveMax =
    "Minimum number of Points to use  must be less than or equal to Maximum Number of Points used";
constexpr std::string_view kMaxNotNumeric = "Maximum number of Points to use must be numeric";
constexpr std::string_view kMaxBelowOne =
    "Maximum number of Points to use  must be greater than or equal to 1";
constexpr std::string_view kMaxBelowMin =
    "Maximum number of Points to use  must be greater than or equal to Minimum Number of Points used";

// Settings whose variable decides the layout of the event records.
bool ChangesStructure(int code) {
    return code == 12 || code == 15 || code == 17 || code == 18;
}

SettingStoreResult Refused(std::string_view title, std::string_view message) {
    SettingStoreResult result;
    result.stored = false;
    result.title = title;
    result.message = message;
    return result;
}

// Leaves stored at its default of true, so only Refused has to clear it.
SettingStoreResult StoredAs(std::string cell) {
    SettingStoreResult result;
    result.cellText = std::move(cell);
    return result;
}

// The number a text holds when the conversion into the property's type also takes it.
template <typename Convert>
std::optional<double> NumberFor(const std::string& text, Convert convert) {
    // Blank text is turned away here whatever IsNumeric makes of it.
    if (!vb::IsNumeric(vb::Variant(text)) || vb::Trim(text).empty()) return std::nullopt;
    try {
        // Called only for its error: the result is dropped, and a value too large for the type
        // throws. 40000 passes CDbl but overflows a 16-bit CInt, so it counts as no number.
        convert(vb::Variant(text));
        // The double keeps its fraction, so the range checks see what was typed: 0.6 for a
        // whole-number limit is still below 1, with no rounding up first.
        return vb::CDbl(vb::Variant(text));
    } catch (const vb::Error&) {
        return std::nullopt;  // beyond the property's range
    }
}

// The predicate returns true for a bad value, not for a good one.
struct RangeCheck {
    std::function<bool(double)> refuses;
    std::string_view message;
};

// A numeric row: refused when not a number its property can hold or by the first failing check,
// else stored with the value cell as typed.
template <typename Convert>
SettingStoreResult StoreNumber(const std::string& text, std::string_view title, std::string_view notNumeric,
                               Convert convert, std::initializer_list<RangeCheck> checks,
                               const std::function<void(const vb::Variant&)>& store) {
    std::optional<double> value = NumberFor(text, convert);
    if (!value) return Refused(title, notNumeric);
    // Order matters: the first check that refuses supplies the message.
    for (const RangeCheck& check : checks) {
        if (check.refuses(*value)) return Refused(title, check.message);
    }
    // The store callback converts the text again. It must use the same conversion as convert,
    // which has already succeeded on this text, or an overflow would escape as an error instead of
    // a refusal.
    store(vb::Variant(text));
    return StoredAs(text);
}

auto kWhole16 = [](const vb::Variant& v) { return vb::CInt(v); };
auto kWhole32 = [](const vb::Variant& v) { return vb::CLng(v); };
auto kFractional = [](const vb::Variant& v) { return vb::CDbl(v); };
bool Negative(double value) {
    return value < 0;
}
bool BelowOne(double value) {
    return value < 1;
}

// Reads the digits between the first "V" and the first " -": "V12 - Weight" has them at 0 and 3,
// so two characters from position 1 give 12. An item without both marks in that order gives 0.
int16_t PickedVariable(const std::string& item) {
    size_t v = item.find('V');
    size_t dash = item.find(" -");
    if (v == std::string::npos || dash == std::string::npos || dash < v) return 0;
    return vb::CInt(vb::Variant(item.substr(v + 1, dash - v - 1)));
}

void SetVariable(jxaccess::JXaccess& access, int code, int16_t number) {
    switch (code) {
// The settings list expands to one case per code and property. The macro is undefined afterwards
// because SetText defines it again with another argument.
#define JX_CASE(code, property) \
    case code: access.set##property(number); break;
        JX_VARIABLE_SETTINGS(JX_CASE)
#undef JX_CASE
        default: break;
    }
}

void SetText(jxaccess::JXaccess& access, int code, const std::string& text) {
    switch (code) {
#define JX_CASE(code, property) \
    case code: access.set##property(text); break;
        JX_TEXT_SETTINGS(JX_CASE)
#undef JX_CASE
        default: break;
    }
}

SettingStoreResult StoreVariable(jxaccess::JXaccess& access, const VariableArray& variables, int code,
                                 const std::string& item) {
    // Showing a variable no list item stands for selects none; nothing is stored until one is chosen.
    if (item.empty()) return {};
    // Read before the setter runs, since the old number is gone afterwards.
    int before = StoredVariable(access, code);
    SetVariable(access, code, PickedVariable(item));
    int after = StoredVariable(access, code);
    // The cell is built from the number read back, not from the list item. Choosing the same
    // variable again leaves structureChanged false.
    SettingStoreResult result = StoredAs(VariableReference(after, variables));
    result.structureChanged = ChangesStructure(code) && after != before;
    return result;
}

SettingStoreResult StoreHistory(jxaccess::JXaccess& access, const std::string& text) {
    // Compared in upper case, so any casing is accepted and the cell gets the standard spelling.
    // The word is stored as -1, which can't be typed directly because the numeric path refuses
    // negatives.
    if (vb::UCase(text) == kAllHistory) {
        access.setHistory(-1);
        return StoredAs(std::string(kAllHistory));
    }
    return StoreNumber(text, kGeneralTitle, kHistoryNotNumeric, kWhole16, {{Negative, kHistoryNegative}},
                       [&](const vb::Variant& v) { access.setHistory(vb::CInt(v)); });
}

// Minimum and maximum are each checked against the other's stored value, and equal values pass.
// With 5 and 10 stored, moving to 20 and 30 needs the maximum first, as a minimum of 20 exceeds
// 10.
SettingStoreResult StoreLimit(jxaccess::JXaccess& access, int code, const std::string& text) {
    switch (code) {
        case 20:
            return StoreNumber(text, kIntervalTitle, kIntervalNotNumeric, kFractional,
                               {{Negative, kIntervalNegative}},
                               [&](const vb::Variant& v) { access.setAttrInterval(vb::CDbl(v)); });
        case 23:
            // Both ends are included: 1 and 100 pass, 0.5 and 100.5 do not.
            return StoreNumber(text, kLimitTitle, kPercentNotNumeric, kFractional,
                               {{[](double v) { return v < 1 || v > 100; }, kPercentRange}},
                               [&](const vb::Variant& v) { access.setLimitPercent(vb::CDbl(v)); });
        case 24:
            return StoreNumber(
                text, kLimitTitle, kMinNotNumeric, kWhole32,
                {{BelowOne, kMinBelowOne}, {[&](double v) { return v > access.LimitMax(); }, kMinAboveMax}},
                [&](const vb::Variant& v) { access.setLimitMin(vb::CLng(v)); });
        // Reached for code 25, the one other code StoreSetting sends here.
        default:
            return StoreNumber(
                text, kLimitTitle, kMaxNotNumeric, kWhole32,
                {{BelowOne, kMaxBelowOne}, {[&](double v) { return v < access.LimitMin(); }, kMaxBelowMin}},
                [&](const vb::Variant& v) { access.setLimitMax(vb::CLng(v)); });
    }
}

}  // namespace

SettingStoreResult StoreSetting(jxaccess::JXaccess& access, const VariableArray& variables, int code,
                                const SettingEntry& entry) {
    switch (EditorOf(code)) {
        case SettingEditor::AllVariables:
        case SettingEditor::NumericVariables: return StoreVariable(access, variables, code, entry.listItem);
        case SettingEditor::Security: {
            std::string letters = SecLevelFromChecks(entry.security);
            access.setSecLevel(letters);
            return StoredAs(letters);
        }
        case SettingEditor::Time: access.setAttrIntervalTime(entry.maskText); return StoredAs(entry.maskText);
        // Nothing to store, yet the result counts as stored, with no new cell text.
        case SettingEditor::None: return {};
        case SettingEditor::Text:
        case SettingEditor::TextWithPicker: break;
    }
    // Codes with numeric rules must leave here, before SetText would store their text unchecked.
    switch (code) {
        case 3: return StoreHistory(access, entry.text);
        case 20:
        case 23:
        case 24:
        case 25: return StoreLimit(access, code, entry.text);
        default: break;
    }
    SetText(access, code, entry.text);
    SettingStoreResult result = StoredAs(entry.text);
    // Title is read after SetText, so the caption shows the value just stored.
    if (code == 1) result.caption = std::string(kCaptionWithTitle) + access.Title();
    return result;
}

}  // namespace jxappl
