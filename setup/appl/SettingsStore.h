#pragma once
// Checking one edited general setting and storing it into the template.
#include <optional>
#include <string>

#include "engine/JXaccess.h"
#include "setup/appl/EditorState.h"
#include "setup/appl/SettingsRows.h"

namespace jxappl {

// What the input panel holds for the row being left.
struct SettingEntry {
    std::string text;      // txtInput
    std::string listItem;  // the item chosen in cboInput; "" when none is
    std::string maskText;  // txtMaskInput
    SecurityChecks security{};
};

struct SettingStoreResult {
    bool stored = true;
    // When stored: the row's new value cell, if it changes.
    std::optional<std::string> cellText;
    bool structureChanged = false;
    std::optional<std::string> caption;  // the window's new caption
    // When refused: the message box.
    std::string title;
    std::string message;
};

inline constexpr std::string_view kCaption = "JX Setup - Applications";
inline constexpr std::string_view kCaptionWithTitle = "JX Setup - Applications - ";

// Stores the entry into the setting `code` of `access`, or refuses it with the row's message; a
// number its property cannot hold is refused as not numeric.
SettingStoreResult StoreSetting(jxaccess::JXaccess& access, const VariableArray& variables, int code,
                                const SettingEntry& entry);

}  // namespace jxappl
