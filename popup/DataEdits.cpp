/*
 * Changes the keys and the shape of the answer tree while keeping its lists in step. A key change
 * or a copy goes through ModifyKey first; then the list holding the answer is rekeyed, and after
 * it the lists below. SiblingList finds that list for the key change, the copy and the delete
 * alike.
 */
#include "popup/DataEdits.h"

#include "platform/trace/Trace.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"
#include "popup/PopupDesign.h"
#include "popup/PopupKeys.h"

namespace popup {
namespace {

// The lists below `items` hold their answers under keys the change rewrote.
void RekeyBelow(PopupItems& items) {
    for (const auto& item : items) {
        if (item->Children()->Count() == 0) continue;
        item->Children()->Rekey();
        RekeyBelow(*item->Children());
    }
}

// Makes `dest` equal to `src`, recursing into the children. The old values are removed from the
// last one down, and the key of `src` replaces that of `dest`, so a caller that wants the old
// digits must save them first.
void CloneNewItem(PopupItem& dest, PopupItem& src) {
    trace::DebugPrint(kEditorModule, "CloneNewItem", "Start");
    dest.setLevel(src.Level());
    dest.setPopupKey(src.PopupKey());
    PopupValues& values = *dest.Values();
    while (values.Count() > 0) values.Remove(vb::Variant(values.Count()));
    for (const auto& value : *src.Values()) values.Add(value->Value());
    for (const auto& child : *src.Children()) {
        const auto copy = dest.Children()->Add(child->PopupKey());
        // `dest` is only a reference here; the lookup by identity yields the pointer that
        // SetParent takes.
        copy->SetParent(PopupItem::FindByIdentity(dest.IdentityNumber()));
        CloneNewItem(*copy, *child);
    }
}

}  // namespace

std::optional<std::string> KeyCellDigits(std::string_view text) {
    const std::string typed = vb::Trim(text);
    if (typed.empty() || typed.size() > 2 || typed.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::string digits = typed.size() == 1 ? "0" + typed : typed;
    // Tested after the padding, so that "0" and "00" are both refused.
    if (digits == "00") return std::nullopt;
    return digits;
}

PopupItems& SiblingList(PopupClass& popup, const PopupItem& item) {
    const auto parent = item.Parent();
    return parent ? *parent->Children() : *popup.Items();
}

KeyChange ChangeItemKey(PopupClass& popup, PopupItem& item, const std::string& digits) {
    // Done before the loop, which also visits `item` itself and would otherwise report its own
    // digits as a duplicate.
    if (OwnNumber(item.PopupKey()) == digits) return KeyChange::Unchanged;
    PopupItems& siblings = SiblingList(popup, item);
    for (const auto& sibling : siblings) {
        if (OwnNumber(sibling->PopupKey()) == digits) {
            ui::MsgBox("Key already Exists. Please enter a unique key.", ui::vbOKOnly);
            return KeyChange::Duplicate;
        }
    }
    popup.ModifyKey(digits, item, item.Level());
    siblings.Rekey();
    RekeyBelow(siblings);
    return KeyChange::Changed;
}

void CopyWithChildren(PopupClass& popup, PopupItem& copy, PopupItem& source) {
    // Read before the clone, which overwrites the key of `copy`; ModifyKey then puts these digits
    // back at the level taken from `source`.
    const std::string digits = OwnNumber(copy.PopupKey());
    CloneNewItem(copy, source);
    popup.ModifyKey(digits, copy, copy.Level());
    PopupItems& siblings = SiblingList(popup, copy);
    siblings.Rekey();
    RekeyBelow(siblings);
}

void DeleteItem(PopupClass& popup, const PopupItem& item) {
    SiblingList(popup, item).RemoveItem(item);
}

}  // namespace popup
