#pragma once
// List boxes laid out in twips can be narrower than their entries in this platform's fonts; where
// the row leaves the box no room to grow, its drop-down shows every entry whole instead.
#include <QComboBox>

namespace jxqt {

// Widens the drop-down of `list` to its widest entry (with an item's margins, and the scroll bar of
// a list longer than the drop-down); it never narrows it. Call after the entries are added.
void FitDropDownToEntries(QComboBox& list);

}  // namespace jxqt
