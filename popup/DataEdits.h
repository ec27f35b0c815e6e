#pragma once
// The Data View's changes of the answer tree: a new key for an answer, a copy with its subtree,
// and a delete. The lists follow every key change, so each holds its answers under their current
// stored keys and a later add can use a key an answer gave up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "popup/PopupClass.h"

namespace popup {

inline constexpr std::string_view kKeyNotNumeric = "Popup Record Key must be numeric";

// The two digits a typed key cell stands for: a whole number from 1 to 99 written with digits
// ("7" gives "07"); none for anything else.
std::optional<std::string> KeyCellDigits(std::string_view text);

// The list that holds `item`: the popup's top list or its parent's children.
PopupItems& SiblingList(PopupClass& popup, const PopupItem& item);

enum class KeyChange { Unchanged, Duplicate, Changed };
// Gives `item` the own digits `digits` (and its descendants the digits at its level). A sibling
// with those digits: the message and no change.
KeyChange ChangeItemKey(PopupClass& popup, PopupItem& item, const std::string& digits);

// `copy` takes `source`'s level, values and a copy of its subtree, keeping its own digits.
void CopyWithChildren(PopupClass& popup, PopupItem& copy, PopupItem& source);

// Removes this very item (with its subtree) from its list.
void DeleteItem(PopupClass& popup, const PopupItem& item);

}  // namespace popup
