// The data fields and chart limits as scripts see them, in interface order.
#include <optional>
#include <string>

#include "platform/com/CollectionDispatch.h"
#include "repository/ScriptMembers.h"
#include "repository/jxDataFields.h"

namespace jxrep {

namespace {

// Scripts reach the member-variable list as a collection object; Nothing leaves the field without one.
vb::Variant PopVarsOf(const jxDataField& field) {
    // The wrapper is built around the field's own list pointer, and CollectionOf takes it out
    // again on assignment.
    if (!field.PopVars()) return vb::Nothing();
    return vb::Variant(vb::ObjectPtr(std::make_shared<com::CollectionDispatch>(field.PopVars())));
}

// The reverse of PopVarsOf. Nothing gives a null pointer, which takes the list away from the
// field; a value that is no object, or an object of another kind, raises a type mismatch.
std::shared_ptr<vb::Collection> CollectionOf(const vb::Variant& value) {
    if (!value.IsObject()) throw vb::Error(vb::err::TypeMismatch);
    vb::ObjectPtr object = value.AsObject();
    if (!object) return nullptr;
    // The wrapper is tried first because that is what a script holds after reading PopVars; a bare
    // collection is taken as it is.
    if (auto dispatch = std::dynamic_pointer_cast<com::CollectionDispatch>(object))
        return dispatch->collection();
    if (auto collection = std::dynamic_pointer_cast<vb::Collection>(object)) return collection;
    throw vb::Error(vb::err::TypeMismatch);
}

}  // namespace

// Properties that hold objects are bound to their getter and setter, between the plain ones, to
// keep the interface order. PopVars goes through the two helpers above because scripts see a
// wrapper where the field holds a collection. AllPlain stays last, after the members whose places
// are given by name.
const com::MemberTable<jxDataField>& jxDataField::Members() {
    using Self = jxDataField;
    static const com::MemberTable<Self> table =
        ScriptMembers<Self>("jxDataField")
            .Plain("Key", "Index", "Length", "FieldName", "Decimals", "FieldType")
            .Property("Limits", &Self::Limits, &Self::setLimits)
            .Plain("MaximumValue", "MinimumValue", "NumberFormat", "FormatString")
            .Property("ActiveRules", &Self::ActiveRules, &Self::setActiveRules)
            .Property("Selections", &Self::Selections, &Self::setSelections)
            .Plain("Calculation", "CalculationType")
            .Property(
                "PopVars", [](Self& self) { return PopVarsOf(self); },
                [](Self& self, const vb::Variant& value) { self.setPopVars(CollectionOf(value)); })
            .Method("SetActiveRule", &Self::SetActiveRule)
            .AllPlain()
            .Table();
    return table;
}

// Add goes through a lambda so that scripts can leave out the last two arguments and pass the
// field type as a number.
const com::MemberTable<jxDataFields>& jxDataFields::Members() {
    using Self = jxDataFields;
    static const com::MemberTable<Self> table =
        ScriptMembers<Self>("jxDataFields")
            .Method("Add",
                    [](Self& self, const std::string& FieldName, int32_t FieldType, int16_t Length,
                       std::optional<int16_t> Decimals, std::optional<std::string> sKey) {
                        // Decimals left out count as 0 and a key left out as an empty string, so
                        // Add receives all five arguments in either case.
                        return self.Add(FieldName, static_cast<jxFieldTypes>(FieldType), Length,
                                        Decimals.value_or(0), sKey.value_or(""));
                    })
            .ItemAndCount()
            .Method("Remove", &Self::Remove)
            .Table();
    return table;
}

// Names no member itself, so this table has no order of its own to keep.
const com::MemberTable<jxChartLimits>& jxChartLimits::Members() {
    static const com::MemberTable<jxChartLimits> table =
        ScriptMembers<jxChartLimits>("jxChartLimits").AllPlain().Table();
    return table;
}

}  // namespace jxrep
