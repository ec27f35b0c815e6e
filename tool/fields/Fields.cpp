/*
 * Keeps the list of capture fields that scripts fill and the capture reads. Script calls arrive
 * through the member tables, Add appends a finished Field to the shared collection, and Item,
 * Remove and At find it again by position. Item and Remove both pass their index through
 * PositionOrKey, so they agree on what counts as a position.
 */
#include "tool/fields/Fields.h"

#include "platform/vb/Conversions.h"

namespace jxtool {
namespace {

// Compared exactly, case included, so a field type of "n" is not numeric.
constexpr const char* kNumericType = "N";

// The text "2" becomes position 2, while "B" passes through unchanged as a key. A number beyond 16
// bits, such as 70000, raises overflow before the collection is asked.
vb::Variant PositionOrKey(const vb::Variant& indexKey) {
    if (vb::IsNumeric(indexKey)) return vb::Variant(vb::CInt(indexKey));
    return indexKey;
}

}  // namespace

// Expands the same macro list that declares the properties, so a property added there shows up
// here as well.
const com::PropertyTable<Field>& Field::Properties() {
    static const com::PropertyTable<Field> table{JXTOOL_FIELD_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}

const com::MemberTable<Field>& Field::Members() {
    static const auto members = [] {
        com::MemberTable<Field> table("Field");
        for (const auto& p : Properties()) com::AddScriptMember(table, p);
        return table;
    }();
    return members;
}

// The values are matched by position, so their order has to follow the members of
// CaptureFieldRules.
CaptureFieldRules Field::Rules() const {
    return {Name_, FieldType_, FindText_, FindCount_, Start_, Length_, Required_, MinValue_, MaxValue_};
}

bool Field::IsNumeric() const {
    return FieldType_ == kNumericType;
}

const com::MemberTable<Fields>& Fields::Members() {
    using C = Fields;
    static const auto table = com::MemberTable<C>("Fields")
                                  .Method("Clear", &C::Clear)
                                  .Method("Add", &C::Add)
                                  .Method("Item", &C::Item)
                                  .Property("Count", &C::Count)
                                  .Method("Remove", &C::Remove)
                                  .Default("Item")
                                  .Enumerate(&C::NewEnum);
    return table;
}

// Installs a new collection; a Field that a script still holds lives on through its own reference.
void Fields::Clear() {
    items_ = std::make_shared<vb::Collection>();
}

// An argument left out keeps the default of the property. The field enters the collection last, so
// a failure earlier on leaves the list as it was. The caller gets the stored object itself, so
// later changes through it show in the list.
std::shared_ptr<Field> Fields::Add(const std::string& Name, std::optional<std::string> FieldType,
                                   std::optional<std::string> FindText, std::optional<int32_t> FindCount,
                                   std::optional<int32_t> Start, std::optional<int32_t> Length,
                                   std::optional<bool> Required, std::optional<double> MinValue,
                                   std::optional<double> MaxValue) {
    auto field = std::make_shared<Field>();
    // The field is stored 16 bits wide: a wider count overflows (6) before anything is added.
    if (FindCount) field->setFindCount(vb::CInt(vb::Variant(*FindCount)));
    field->setName(Name);
    if (FieldType) field->setFieldType(*FieldType);
    if (FindText) field->setFindText(*FindText);
    if (Start) field->setStart(*Start);
    if (Length) field->setLength(*Length);
    if (Required) field->setRequired(*Required);
    if (MinValue) field->setMinValue(*MinValue);
    if (MaxValue) field->setMaxValue(*MaxValue);
    items_->Add(vb::Variant(vb::ObjectPtr(field)));
    return field;
}

std::shared_ptr<Field> Fields::Item(const vb::Variant& vntIndexKey) const {
    // The cast is unchecked and relies on Add being the one place that puts objects into items_.
    return std::static_pointer_cast<Field>(items_->Item(PositionOrKey(vntIndexKey)).AsObject());
}

void Fields::Remove(const vb::Variant& vntIndexKey) {
    items_->Remove(PositionOrKey(vntIndexKey));
}

// The list is a copy, so fields added or removed afterwards do not alter it.
std::vector<vb::Variant> Fields::NewEnum() const {
    std::vector<vb::Variant> items;
    for (const vb::Variant& item : *items_) items.push_back(item);
    return items;
}

// The reference belongs to the collection, not to the caller: it must not be kept past a Remove or
// Clear that drops the field.
const Field& Fields::At(int32_t position) const {
    return *Item(vb::Variant(position));
}

}  // namespace jxtool
