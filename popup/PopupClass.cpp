/*
 * Holds a popup's collections, file names and selection, and changes its answer tree in place. The
 * collections are reached through accessors that go through CreatedOnRead. ModifyKey and
 * deleteLevel walk the tree downwards, while InTree climbs from an item to the top to check a
 * selection. One current popup is kept per thread.
 */
#include "popup/PopupClass.h"

#include <algorithm>
#include <charconv>

#include "platform/fs/Path.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Strings.h"

namespace popup {

// The collections are let go before ClosePopup, so any closing work that needs the items must run
// ahead of these resets.
PopupClass::~PopupClass() {
    values_.reset();
    levels_.reset();
    fields_.reset();
    items_.reset();
    selected_.reset();
    ClosePopup();
    trace::DebugPrint(kTraceModule, "Class_Terminate", "Popup Class Terminated");
}

const std::shared_ptr<PopupValues>& PopupClass::Values() {
    return CreatedOnRead(values_);
}

const std::shared_ptr<PopupLevels>& PopupClass::LevelList() {
    return CreatedOnRead(levels_);
}

const std::shared_ptr<PopupFields>& PopupClass::Fields() {
    return CreatedOnRead(fields_);
}

const std::shared_ptr<PopupItems>& PopupClass::Items() {
    return CreatedOnRead(items_);
}

void PopupClass::setDataSource(std::string name) {
    DataSource_ = std::move(name);
    tableFile_ = DataSource_ + ".YPD";
    templateFile_ = DataSource_ + ".YPT";
    indexFile_ = DataSource_ + ".YPI";
    settingsFile_ = DataSource_ + ".INF";
    trace::DebugPrint(kTraceModule, "Let DataSource", "Datasource set to: " + DataSource_);
}

void PopupClass::setTitle(std::string title) {
    Title_ = vb::Trim(title);
}

void PopupClass::SetSelectedItem(std::string_view key) {
    uint64_t identity = 0;
    const std::string trimmed = vb::Trim(key);
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), identity);
    // The whole trimmed text must be a number: "12a" parses as 12 but stops early, and so clears
    // the selection.
    const bool whole = error == std::errc() && end == trimmed.data() + trimmed.size();
    const auto item = whole ? PopupItem::FindByIdentity(identity) : nullptr;
    selected_ = item && InTree(item) ? item : nullptr;
}

// An item can outlive its removal while someone still holds it, so having a parent is not enough.
// Each node up to the top must be the very object its siblings' collection returns for its added
// key.
bool PopupClass::InTree(const std::shared_ptr<PopupItem>& item) {
    for (auto node = item; node; node = node->Parent()) {
        const auto parent = node->Parent();
        auto& siblings = parent ? *parent->Children() : *Items();
        if (node->AddedKey().empty() || siblings.Item(vb::Variant(node->AddedKey())) != node) return false;
    }
    return true;
}

void PopupClass::ModifyKey(std::string_view newKey, PopupItem& item, int16_t startLevel) {
    std::string key = item.PopupKey();
    // The item at startLevel carries its own digits in the last pair, but its descendants carry
    // them at that level's offset. With startLevel 2 and new digits "35", "10  20" becomes "10
    // 35" and its child "102040" becomes "103540".
    const size_t place = startLevel == item.Level() ? key.size() - std::min<size_t>(key.size(), 2)
                                                    : static_cast<size_t>(std::max(2 * startLevel - 2, 0));
    const std::string digits(newKey.substr(0, 2));
    if (place < key.size()) key.replace(place, std::min(digits.size(), key.size() - place), digits);
    item.setPopupKey(key);
    if (item.Level() < Levels_) {
        for (const auto& child : *item.Children()) ModifyKey(newKey, *child, startLevel);
    }
}

void PopupClass::deleteLevel(int16_t levelToDelete, PopupItems& items) {
    for (const auto& item : items) {
        auto& children = *item->Children();
        // Emptying the children of the level above removes the level together with everything
        // below it. Removal goes from the last position, so the count is always a valid index.
        if (item->Level() == levelToDelete - 1) {
            while (children.Count() > 0) children.Remove(vb::Variant(children.Count()));
        } else {
            deleteLevel(levelToDelete, children);
        }
    }
}

std::string PopupClass::Folder() const {
    return files::WithTrailingSeparator(PopupPath_);
}

// The last three characters are swapped, so the extension comes without its dot: "Data.YPD" with
// "TMP" gives "Data.TMP".
std::string PopupClass::WorkingName(const std::string& file, std::string_view extension) {
    return file.substr(0, file.size() - std::min<size_t>(file.size(), 3)) + std::string(extension);
}

namespace {

std::unique_ptr<PopupClass>& CurrentSlot() {
    thread_local auto slot = std::make_unique<PopupClass>();
    return slot;
}

}  // namespace

PopupClass& CurrentPopup() {
    return *CurrentSlot();
}

// Destroys the previous popup, which closes it, so references obtained earlier from CurrentPopup
// must not be used afterwards.
PopupClass& NewCurrentPopup() {
    CurrentSlot() = std::make_unique<PopupClass>();
    return *CurrentSlot();
}

}  // namespace popup
