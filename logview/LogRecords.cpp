/*
 * Holds the transaction lines found for a record and exposes them to scripts as nested
 * collections. Records owns JXLogRecord objects, each of which starts as plain strings and turns
 * into ValueItems on first request; from then on the items are the only copy. C++ code can read
 * through Column without causing that change. Lookups that miss end in error 5 at both collection
 * levels.
 */
#include "logview/LogRecords.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxlogview {

namespace {

// The language's collection says 9 for a position it lacks; these collections say 5 for any miss.
template <class F>
auto MissingIsInvalidCall(F&& lookup) {
    try {
        return lookup();
    } catch (const vb::Error& error) {
        // Only the subscript error is translated; other errors pass through unchanged.
        if (error.Number() == vb::err::SubscriptOutOfRange) throw vb::Error(vb::err::InvalidProcedureCall);
        throw;
    }
}

}  // namespace

const com::MemberTable<ValueItem>& ValueItem::Members() {
    static const auto table =
        com::MemberTable<ValueItem>("ValueItem").Property("Value", &ValueItem::Value, &ValueItem::setValue);
    return table;
}

std::shared_ptr<ValueItem> ValueItems::Add(const std::string& value, const std::string& key) {
    auto item = std::make_shared<ValueItem>();
    item->setValue(value);
    // An Empty Variant stands for "no key", so values added without one do not share the key "".
    items_.Add(vb::Variant(vb::ObjectPtr(item)), key.empty() ? vb::Variant() : vb::Variant(key));
    return item;
}

std::shared_ptr<ValueItem> ValueItems::Item(const vb::Variant& indexOrKey) const {
    // The cast holds because Add is the only place that fills items_, and it stores nothing but
    // ValueItem objects.
    return MissingIsInvalidCall(
        [&] { return std::static_pointer_cast<ValueItem>(items_.Item(indexOrKey).AsObject()); });
}

void ValueItems::Remove(const vb::Variant& indexOrKey) {
    MissingIsInvalidCall([&] {
        items_.Remove(indexOrKey);
        return 0;
    });
}

std::vector<vb::Variant> ValueItems::NewEnum() {
    // Returns a copy of the list, so removing items during a loop does not disturb the
    // enumeration.
    return std::vector<vb::Variant>(items_.begin(), items_.end());
}

const com::MemberTable<ValueItems>& ValueItems::Members() {
    static const auto table =
        com::MemberTable<ValueItems>("ValueItems")
            .Method("Add", [](ValueItems& self, const std::string& value,
                              std::optional<std::string> key) { return self.Add(value, key.value_or("")); })
            .Property("Item", [](ValueItems& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &ValueItems::Count)
            .Method("Remove", [](ValueItems& self, const vb::Variant& index) { self.Remove(index); })
            .Default("Item")
            .Enumerate([](ValueItems& self) { return self.NewEnum(); });
    return table;
}

// Slot 0 is skipped, so columns {"", "A", "B"} become items 1 = "A" and 2 = "B". The strings are
// then dropped, which keeps later edits to the items from disagreeing with a second copy. A record
// without columns gets an empty collection.
std::shared_ptr<ValueItems> JXLogRecord::ValueItems() {
    if (!items_) {
        items_ = std::make_shared<jxlogview::ValueItems>();
        for (size_t k = 1; k < columns_.size(); ++k) items_->Add(columns_[k]);
        columns_.clear();
    }
    return items_;
}

// The old strings must go too, or a null argument would bring them back; with null, the next
// ValueItems call makes an empty collection.
void JXLogRecord::setValueItems(std::shared_ptr<jxlogview::ValueItems> items) {
    items_ = std::move(items);
    columns_.clear();
}

std::string JXLogRecord::Column(int k) const {
    // Reads whichever form currently holds the data; slot 0 is refused in both.
    if (!items_) return k >= 1 && k < static_cast<int>(columns_.size()) ? columns_[k] : std::string();
    if (k < 1 || k > items_->Count()) return {};
    return items_->Item(vb::Variant(k))->Value();
}

const com::MemberTable<JXLogRecord>& JXLogRecord::Members() {
    static const auto table =
        com::MemberTable<JXLogRecord>("JXLogRecord")
            .Property("ValueItems", &JXLogRecord::ValueItems, &JXLogRecord::setValueItems);
    return table;
}

std::shared_ptr<JXLogRecord> Records::Add(std::vector<std::string> columns) {
    records_.push_back(std::make_shared<JXLogRecord>(std::move(columns)));
    return records_.back();
}

// Records are added without keys, so any key misses.
size_t Records::PositionOf(const vb::Variant& indexOrKey) const {
    // A string counts as a key even when it looks like a number, so "2" raises 5 instead of
    // finding the second record.
    if (indexOrKey.IsString() || !vb::IsNumeric(indexOrKey)) throw vb::Error(vb::err::InvalidProcedureCall);
    const int32_t position = vb::CLng(indexOrKey);
    if (position < 1 || position > Count()) throw vb::Error(vb::err::InvalidProcedureCall);
    return static_cast<size_t>(position - 1);
}

std::shared_ptr<JXLogRecord> Records::Item(const vb::Variant& indexOrKey) const {
    return records_[PositionOf(indexOrKey)];
}

void Records::Remove(const vb::Variant& indexOrKey) {
    // Later records move down one position.
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(PositionOf(indexOrKey)));
}

std::vector<vb::Variant> Records::NewEnum() {
    std::vector<vb::Variant> items;
    for (const auto& record : records_) items.emplace_back(vb::ObjectPtr(record));
    return items;
}

const com::MemberTable<Records>& Records::Members() {
    static const auto table =
        com::MemberTable<Records>("Records")
            .Method("Add", [](Records& self) { return self.Add(); })
            .Property("Item", [](Records& self, const vb::Variant& index) { return self.Item(index); })
            .Property("Count", &Records::Count)
            .Method("Remove", [](Records& self, const vb::Variant& index) { self.Remove(index); })
            .Method("ClearRecords", &Records::ClearRecords)
            .Default("Item")
            .Enumerate([](Records& self) { return self.NewEnum(); });
    return table;
}

}  // namespace jxlogview
