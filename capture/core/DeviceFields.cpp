/*
 * Keeps an ordered list of shared field records, reached by 1-based position or by key. Lookups
 * and removals go through IndexOf, which yields a zero-based index or throws before the list is
 * touched. Callers receive the stored pointers, so their edits show in the list, and a removed
 * field lives on while someone holds it.
 */
#include "capture/core/DeviceFields.h"

#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxcapture {
namespace {
constexpr const char* kSource = "DeviceFields";
}

void DeviceFields::Clear() {
    items_.clear();
}

DeviceFieldPtr DeviceFields::Add(const std::string& Key, const std::string& FieldName,
                                 const std::string& FieldType, const std::string& FindText, int16_t FindCount,
                                 bool Required, int16_t Start, int16_t Length, int16_t MinValue,
                                 int16_t MaxValue) {
    // Fields without a key skip the check, so many can coexist. A duplicate throws before anything
    // is appended.
    if (!Key.empty()) {
        for (const auto& field : items_)
            if (files::EqualsIgnoreCase(field->Key, Key))
                throw vb::Error(vb::err::KeyAlreadyAssociated, kSource);
    }
    auto field = std::make_shared<DeviceField>();
    field->Key = Key;
    field->Name = FieldName.empty() ? kNewFieldName : FieldName;
    field->FieldType = FieldType;
    field->FindText = FindText;
    field->FindCount = FindCount;
    field->Required = Required;
    field->Start = Start;
    field->Length = Length;
    field->MinValue = MinValue;
    field->MaxValue = MaxValue;
    items_.push_back(field);
    return field;
}

size_t DeviceFields::IndexOf(int32_t position) const {
    if (position < 1 || position > Count()) throw vb::Error(vb::err::SubscriptOutOfRange, kSource);
    return static_cast<size_t>(position - 1);
}

size_t DeviceFields::IndexOf(const std::string& key) const {
    // An empty key matches nothing, even though stored fields may have empty keys; those are
    // reachable by position only.
    for (size_t i = 0; i < items_.size(); ++i)
        if (!key.empty() && files::EqualsIgnoreCase(items_[i]->Key, key)) return i;
    throw vb::Error(vb::err::InvalidProcedureCall, kSource);
}

DeviceFieldPtr DeviceFields::Item(int32_t position) const {
    return items_[IndexOf(position)];
}

DeviceFieldPtr DeviceFields::Item(const std::string& key) const {
    return items_[IndexOf(key)];
}

void DeviceFields::Remove(int32_t position) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(IndexOf(position)));
}

void DeviceFields::Remove(const std::string& key) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(IndexOf(key)));
}

void DeviceFields::MoveItem(int32_t Source, int32_t Destination) {
    const size_t from = IndexOf(Source);
    // Both positions are checked before the list changes, so a bad destination loses nothing.
    const size_t to = IndexOf(Destination);
    if (from == to) return;
    DeviceFieldPtr moved = items_[from];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
    // After the erase, the old index is still the right slot in both directions: in A B C D,
    // moving 1 to 3 gives B C A D, and moving 4 to 2 gives A D B C.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(to), moved);
}

}  // namespace jxcapture
