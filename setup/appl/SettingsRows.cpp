/*
 * Holds the fixed rows of the settings list and translates between template values and what the
 * list and its editors show. A setting code links it all: a row carries one, EditorOf picks the
 * editor from it, and the text functions read the matching template property. The two macro lists
 * supply the cases for variable and plain text settings, and the rest are written out by hand.
 * Nothing here changes the template or keeps state; row moves and security letters are computed
 * from the arguments alone.
 */
#include "setup/appl/SettingsRows.h"

#include <algorithm>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SettingProperties.h"

namespace jxappl {
namespace {

constexpr std::string_view kLogFilter = "Log Files(*.Log)|*.log|All Files(*.*)|*.*";
constexpr std::string_view kBatchFilter = "Batch Files(*.Bat)|*.bat|All Files(*.*)|*.*";
// The one-letter field types offered for codes above kLastAllVariablesCode.
constexpr std::string_view kNumericKinds = "CARN";
// Must agree with EditorOf: its AllVariables codes lie at or below this number and its
// NumericVariables codes above it, and VariableListSelection relies on that split.
constexpr int kLastAllVariablesCode = 11;

constexpr RowKind kTop = RowKind::TopHeader;
constexpr RowKind kSection = RowKind::SectionHeader;
constexpr RowKind kSetting = RowKind::Setting;

// The order here is the order on screen and is independent of the codes, which is why 26 can stand
// between 9 and 10.
constexpr std::array<SettingRow, 37> kRows = {{
    {"General Information", kHeaderCode, kTop},
    {"Application Template Name", 1, kSetting},
    {"Number of Variable to Lock", 2, kSetting},
    {"Number of Historical Data Points", 3, kSetting},
    {"Chart Screen Options", kHeaderCode, kSection},
    {"X-Axis Variable 1: included in Positional Cursor Information box", 4, kSetting},
    {"X-Axis Variable 2: included in Positional Cursor Information box", 5, kSetting},
    {"Annotated Field : above top right corner of control chart", 6, kSetting},
    {"Add Screen Options", kHeaderCode, kSection},
    {"Batch File To Execute", 7, kSetting},
    {"Transaction Audit Trail", kHeaderCode, kSection},
    {"Log Filename to Update", 8, kSetting},
    {"Batch Filename to Execute", 9, kSetting},
    {"Variable Used to Store AutoNumber", 26, kSetting},
    {"Security Options", kHeaderCode, kSection},
    {"Security Turned On For:", 10, kSetting},
    {"Variable Used to Store Security Info", 11, kSetting},
    {"Limit Method Criteria:", kHeaderCode, kSection},
    {"Percent of Data to Use:", 23, kSetting},
    {"Mininum Number of Points", 24, kSetting},
    {"Maximum Number of Points:", 25, kSetting},
    {"Event Information)", kHeaderCode, kTop},
    {"TRI-ETO Chart Settings", kHeaderCode, kSection},
    {"Variable Used for Units", 12, kSetting},
    {"Description of Units", 13, kSetting},
    {"Description of Frequency", 14, kSetting},
    {"Variable Used for Weight", 15, kSetting},
    {"Description for Weight", 16, kSetting},
    {"Scheduled Downtime", kHeaderCode, kSection},
    {"Variable Used For Scheduled Downtime", 17, kSetting},
    {"Normalized Data Settings", kHeaderCode, kSection},
    {"Variable Used for Normalization", 18, kSetting},
    {"Description of Normalization", 19, kSetting},
    {"Interval Chart Settings", kHeaderCode, kSection},
    {"Interval Duration (HOURS)", 20, kSetting},
    {"Beginning Interval Time (HH:MM)", 21, kSetting},
    {"Description of Interval", 22, kSetting},
}};

// Only the code of each macro pair is used, as a case label. A variable setting added to the macro
// list reaches this function and StoredVariable together, but EditorOf needs its own case.
bool IsVariableSetting(int code) {
    switch (code) {
#define JX_CASE(code, property) case code:
        JX_VARIABLE_SETTINGS(JX_CASE)
#undef JX_CASE
        return true;
        default: return false;
    }
}

int CodeAt(const std::vector<int>& codes, int row) {
    // Outside the list the answer is 0, which is not kHeaderCode, so the loops that skip headers
    // stop there.
    return row >= 0 && row < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(row)] : 0;
}

}  // namespace

const std::array<SettingRow, 37>& SettingRows() {
    return kRows;
}

SettingEditor EditorOf(int code) {
    switch (code) {
        case 7:
        case 8:
        case 9: return SettingEditor::TextWithPicker;
        case 10: return SettingEditor::Security;
        case 21: return SettingEditor::Time;
        case 2:
        case 4:
        case 5:
        case 6:
        case 11: return SettingEditor::AllVariables;
        case 12:
        case 15:
        case 17:
        case 18:
        case 26: return SettingEditor::NumericVariables;
        // What is left of 1 to 25 is edited as plain text, for example 1, 3 and 20; 26 was handled
        // above, and a header's -1 gets no editor.
        default: return code >= 1 && code <= 25 ? SettingEditor::Text : SettingEditor::None;
    }
}

std::string VariableReference(int number, const VariableArray& variables) {
    if (number == 0) return std::string(kNoVariable);
    std::string text = "V" + std::to_string(number) + " - ";
    // The bounds are tested before the slot is read, and a slot may be null; in either case the
    // text stays at "V<n> - ".
    if (number > 0 && number <= UBound(variables) && variables[static_cast<size_t>(number)]) {
        text += variables[static_cast<size_t>(number)]->Name();
    }
    return text;
}

int StoredVariable(const jxaccess::JXaccess& access, int code) {
    switch (code) {
#define JX_CASE(code, property) \
    case code: return access.property();
        JX_VARIABLE_SETTINGS(JX_CASE)
#undef JX_CASE
        default: return 0;
    }
}

// A history of -1 stands for all records and reads "ALL". Variable settings have no case here and
// give an empty text.
std::string SettingEditText(const jxaccess::JXaccess& access, int code) {
    switch (code) {
#define JX_CASE(code, property) \
    case code: return access.property();
        JX_TEXT_SETTINGS(JX_CASE)
#undef JX_CASE
        case 3: return access.History() == -1 ? std::string(kAllHistory) : std::to_string(access.History());
        case 20: return vb::CStr(access.AttrInterval());
        case 23: return vb::CStr(access.LimitPercent());
        case 24: return std::to_string(access.LimitMin());
        case 25: return std::to_string(access.LimitMax());
        default: return {};
    }
}

std::string SettingValueText(const jxaccess::JXaccess& access, const VariableArray& variables, int code) {
    // Variable settings must be taken out first, as SettingEditText would show them blank.
    if (IsVariableSetting(code)) return VariableReference(StoredVariable(access, code), variables);
    return SettingEditText(access, code);
}

std::vector<std::string> VariableListItems(const VariableArray& variables, int code) {
    std::vector<std::string> items{std::string(kNoVariable)};
    for (int i = 1; i <= UBound(variables); ++i) {
        const jxaccess::FieldPtr& field = variables[static_cast<size_t>(i)];
        if (!field) continue;
        std::string type = field->FieldType();
        // The length test is needed because find looks for substrings: an empty type or one such
        // as "AR" would otherwise be found in "CARN".
        if (code > kLastAllVariablesCode &&
            (type.size() != 1 || kNumericKinds.find(type) == std::string::npos)) {
            continue;
        }
        items.push_back("V" + std::to_string(i) + " - " + vb::LCase(type) + " - " + field->Name());
    }
    return items;
}

int VariableListSelection(const std::vector<std::string>& items, int code, int storedNumber) {
    // The unfiltered list is addressed by position: with every slot filled, item 0 is "V0 - NONE"
    // and item 5 is V5. A number past the end selects nothing.
    if (EditorOf(code) == SettingEditor::AllVariables) {
        return storedNumber >= 0 && storedNumber < static_cast<int>(items.size()) ? storedNumber : -1;
    }
    // Filtering breaks the link between position and number, so the item is found by its text. The
    // closing " -" keeps V1 from matching V12, and a stored variable that was filtered out gives
    // -1.
    std::string mark = "V" + std::to_string(storedNumber) + " -";
    int selected = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[static_cast<size_t>(i)].find(mark) != std::string::npos) selected = i;
    }
    return selected;
}

// In the list of 37 rows, row 21 leads to 24 because 22 and 23 are headers, and row 37 wraps to
// row 1, a header, and so ends at 2.
int NextSettingRow(const std::vector<int>& codes, int row) {
    int last = static_cast<int>(codes.size()) - 1;
    int offset = 1;
    if (row + 1 > last) {
        row = 1;
        offset = 0;
    }
    while (row + offset <= last && CodeAt(codes, row + offset) == kHeaderCode) ++offset;
    // Headers running to the end of the list leave the sum one past it; min brings it back to the
    // last row.
    return std::min(row + offset, last);
}

int PreviousSettingRow(const std::vector<int>& codes, int row) {
    int last = static_cast<int>(codes.size()) - 1;
    int offset = 1;
    // Row 0 is the title row and never a target, so going below row 1 restarts the count at the
    // last row. From row 2, row 1 is a header, the next step would be 0, and the result is row 37.
    auto wrap = [&] {
        if (row - offset < 1) {
            row = last;
            offset = 0;
        }
    };
    wrap();
    // A list of header rows only would never end; one full round is enough.
    for (int steps = 0; CodeAt(codes, row - offset) == kHeaderCode && steps <= last; ++steps) {
        ++offset;
        wrap();
    }
    return row - offset;
}

// The order of the letters does not matter and unknown ones are ignored: "DA" checks ADD and
// DELETE.
SecurityChecks ChecksFromSecLevel(std::string_view secLevel) {
    SecurityChecks checks{};
    for (size_t i = 0; i < kSecurityFunctions.size(); ++i) {
        checks[i] = secLevel.find(kSecurityFunctions[i].key) != std::string_view::npos;
    }
    return checks;
}

// Built from the checks alone, so "DA" read and written back becomes "AD", and letters outside
// kSecurityFunctions are lost.
std::string SecLevelFromChecks(const SecurityChecks& checks) {
    std::string letters;
    for (size_t i = 0; i < kSecurityFunctions.size(); ++i) {
        if (checks[i]) letters += kSecurityFunctions[i].key;
    }
    return letters;
}

std::string FilePickerFilter(int code) {
    // Only the log file row, code 8, gets the log filter; any other code falls to the batch
    // filter.
    return std::string(code == 8 ? kLogFilter : kBatchFilter);
}

std::string FilePickerFolder(std::string_view typedPath, const std::string& applicationFolder) {
    std::string folder = GetFilePath(typedPath);
    // A bare file name or an empty box has no folder part, so the picker starts in the
    // application's folder.
    return folder.empty() ? applicationFolder : folder;
}

}  // namespace jxappl
