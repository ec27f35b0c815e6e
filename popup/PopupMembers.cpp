// The popup model as scripts and outside programs see it: members in their interface order.
#include "platform/com/ClassFactory.h"
#include "popup/PopupClass.h"

namespace popup {
namespace {

// These names are used twice, by RegisterPopupClasses and by the registration objects at the end.
// The remaining classes have no identifier here; scripts reach them through a popup or a
// collection.
inline constexpr const char* kPopupClassProgId = "JXPopup.PopupClass";
inline constexpr const char* kPopupItemsProgId = "JXPopup.PopupItems";

// Builds the entries for a script's loop, one object Variant each, in collection order. The vector
// holds its own references, so adding to or removing from the collection later does not change a
// vector already built.
template <class T>
std::vector<vb::Variant> Enumerated(const T& collection) {
    std::vector<vb::Variant> items;
    for (const auto& item : collection) items.push_back(vb::Variant(vb::ObjectPtr(item)));
    return items;
}

// Script members keep references to the rows, so the rows live in the class's static table.
template <class T>
void AddProperties(com::MemberTable<T>& table, const com::PropertyTable<T>& properties) {
    // Adds the rows in the order of the property table, which suits classes whose plain properties
    // stand together.
    for (const auto& p : properties) com::AddScriptMember(table, p);
}
// Adds a single property, for classes where plain properties alternate with hand-written members.
// The result of Find is dereferenced directly, so `name` must be spelled exactly as in the class's
// property list.
template <class T>
void AddProperty(com::MemberTable<T>& table, const com::PropertyTable<T>& properties, std::string_view name) {
    com::AddScriptMember(table, *properties.Find(name));
}

// Like the four functions after it, this builds its table on the first call and returns the same
// object from then on. It must stay static: a local table would leave the script members with
// dangling references.
const com::PropertyTable<PopupData>& DataProperties() {
    using Self = PopupData;
    static const com::PropertyTable<PopupData> table{JX_POPUP_DATA_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}
const com::PropertyTable<PopupField>& FieldProperties() {
    using Self = PopupField;
    static const com::PropertyTable<PopupField> table{JX_POPUP_FIELD_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}
const com::PropertyTable<PopupLevel>& LevelProperties() {
    using Self = PopupLevel;
    static const com::PropertyTable<PopupLevel> table{JX_POPUP_LEVEL_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}
// PopupItem::Members picks from this table by name, because the object members stand between
// Index, PopupKey and Level.
const com::PropertyTable<PopupItem>& ItemProperties() {
    using Self = PopupItem;
    static const com::PropertyTable<PopupItem> table{JX_POPUP_ITEM_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}
const com::PropertyTable<PopupItems>& ItemsProperties() {
    using Self = PopupItems;
    static const com::PropertyTable<PopupItems> table{JX_POPUP_ITEMS_PROPERTIES(JX_PROPERTY_ENTRY)};
    return table;
}
// Joins both property lists of the class, those with generated setters and those with their own,
// so that one table serves every AddProperty call for PopupClass.
const com::PropertyTable<PopupClass>& ClassProperties() {
    using Self = PopupClass;
    static const com::PropertyTable<PopupClass> table{JX_POPUP_CLASS_PROPERTIES(JX_PROPERTY_ENTRY)
                                                          JX_POPUP_CLASS_OWN_SETTERS(JX_PROPERTY_ENTRY)};
    return table;
}

// Item (the default member), Count and Remove, which every collection has in this order.
template <class T>
com::MemberTable<T>& AddItemCountRemove(com::MemberTable<T>& table) {
    // Works on the caller's table and returns it, so that the call can sit in the middle of a
    // chain. Whatever the caller added before, such as Add, therefore comes ahead of Item.
    return table.Property("Item", [](T& s, const vb::Variant& k) { return s.Item(k); })
        .Property("Count", [](T& s) { return s.Count(); })
        .Method("Remove", [](T& s, const vb::Variant& k) { s.Remove(k); })
        .Default("Item");
}

}  // namespace

const com::MemberTable<PopupData>& PopupData::Members() {
    // The lambda runs once, on the first call; after that the finished table is returned by
    // reference. The other Members functions keep their tables the same way.
    static const auto table = [] {
        com::MemberTable<PopupData> t("PopupData");
        AddProperties(t, DataProperties());
        return t;
    }();
    return table;
}

const com::MemberTable<PopupValues>& PopupValues::Members() {
    // The chain works on a temporary that dies at the end of this statement. The plain auto makes
    // the static table an object of its own; a reference in its place could be left dangling.
    static const auto table =
        AddItemCountRemove(
            com::MemberTable<PopupValues>("PopupValues")
                .Method("Add", [](PopupValues& s, const std::string& value,
                                  std::optional<std::string> key) { return s.Add(value, key.value_or("")); }))
            .Enumerate([](PopupValues& s) { return Enumerated(s); });
    return table;
}

const com::MemberTable<PopupField>& PopupField::Members() {
    static const auto table = [] {
        com::MemberTable<PopupField> t("PopupField");
        AddProperties(t, FieldProperties());
        return t;
    }();
    return table;
}

const com::MemberTable<PopupFields>& PopupFields::Members() {
    // Add comes first, then the three shared members, the enumeration and Clear. PopupLevels has
    // Clear before its enumeration, so the two chains are not interchangeable if the member order
    // is to be kept.
    static const auto table =
        AddItemCountRemove(
            com::MemberTable<PopupFields>("PopupFields")
                .Method("Add",
                        [](PopupFields& s, const std::string& name, int16_t length, int16_t initialIndex,
                           std::optional<int16_t> start, std::optional<std::string> key) {
                            // A script may leave out the last two arguments: the start position is
                            // then 0 and the key empty. Name, length and initial index have to be
                            // given.
                            return s.Add(name, length, initialIndex, start.value_or(0), key.value_or(""));
                        }))
            .Enumerate([](PopupFields& s) { return Enumerated(s); })
            .Method("Clear", [](PopupFields& s) { s.Clear(); });
    return table;
}

const com::MemberTable<PopupLevel>& PopupLevel::Members() {
    static const auto table = [] {
        com::MemberTable<PopupLevel> t("PopupLevel");
        AddProperties(t, LevelProperties());
        return t;
    }();
    return table;
}

const com::MemberTable<PopupLevels>& PopupLevels::Members() {
    // The question is passed on as a Variant instead of being turned into text here. Both keys are
    // optional and become empty texts when left out.
    static const auto table =
        AddItemCountRemove(com::MemberTable<PopupLevels>("PopupLevels")
                               .Method("Add",
                                       [](PopupLevels& s, const vb::Variant& question, int16_t intialIndex,
                                          std::optional<std::string> key, std::optional<std::string> sKey) {
                                           return s.Add(question, intialIndex, key.value_or(""),
                                                        sKey.value_or(""));
                                       }))
            .Method("Clear", [](PopupLevels& s) { s.Clear(); })
            .Enumerate([](PopupLevels& s) { return Enumerated(s); });
    return table;
}

const com::MemberTable<PopupItem>& PopupItem::Members() {
    static const auto table = [] {
        com::MemberTable<PopupItem> t("PopupItem");
        // The order of the calls is the order of the members: Index, PopupValues, PopupKey,
        // Children, Parent, Level. Adding all plain properties in one go would move PopupKey and
        // Level ahead of the object members.
        AddProperty(t, ItemProperties(), "Index");
        // The object members are written by hand because each is a getter and setter pair, here
        // under a script name that differs from the C++ one: PopupValues stands for Values and
        // SetValues.
        t.Property(
            "PopupValues", [](PopupItem& s) { return s.Values(); },
            [](PopupItem& s, std::shared_ptr<PopupValues> v) { s.SetValues(std::move(v)); });
        AddProperty(t, ItemProperties(), "PopupKey");
        t.Property(
            "Children", [](PopupItem& s) { return s.Children(); },
            [](PopupItem& s, std::shared_ptr<PopupItems> c) { s.SetChildren(std::move(c)); });
        t.Property(
            "Parent", [](PopupItem& s) { return s.Parent(); },
            [](PopupItem& s, std::shared_ptr<PopupItem> p) { s.SetParent(p); });
        AddProperty(t, ItemProperties(), "Level");
        return t;
    }();
    return table;
}

const com::MemberTable<PopupItems>& PopupItems::Members() {
    static const auto table = [] {
        // The table has a name here, because the plain properties are added to it after the chain;
        // the reference the chain returns is not needed.
        com::MemberTable<PopupItems> t("PopupItems");
        AddItemCountRemove(
            t.Method("Add",
                     [](PopupItems& s, std::optional<std::string> key) { return s.Add(key.value_or("")); }))
            .Method("Clear", [](PopupItems& s) { s.Clear(); })
            .Enumerate([](PopupItems& s) { return Enumerated(s); });
        AddProperties(t, ItemsProperties());
        return t;
    }();
    return table;
}

const com::MemberTable<PopupClass>& PopupClass::Members() {
    static const auto table = [] {
        com::MemberTable<PopupClass> t("PopupClass");
        // The script names differ from the C++ ones: PopupLevels is the collection that LevelList
        // returns, while Levels, added further down, is the plain number of levels.
        t.Property(
             "PopupValues", [](PopupClass& s) { return s.Values(); },
             [](PopupClass& s, std::shared_ptr<PopupValues> v) { s.SetValues(std::move(v)); })
            .Property(
                "PopupLevels", [](PopupClass& s) { return s.LevelList(); },
                [](PopupClass& s, std::shared_ptr<PopupLevels> v) { s.SetPopupLevels(std::move(v)); })
            .Property(
                "PopupFields", [](PopupClass& s) { return s.Fields(); },
                [](PopupClass& s, std::shared_ptr<PopupFields> v) { s.SetPopupFields(std::move(v)); })
            .Property(
                "PopupItems", [](PopupClass& s) { return s.Items(); },
                [](PopupClass& s, std::shared_ptr<PopupItems> v) { s.SetPopupItems(std::move(v)); });
        AddProperty(t, ClassProperties(), "PopupPath");
        AddProperty(t, ClassProperties(), "DataSource");
        // A call without an argument passes an empty source, and OpenPopup then keeps the table
        // name it already has.
        t.Method("OpenPopup", [](PopupClass& s, std::optional<std::string> source) {
             s.OpenPopup(source.value_or(""));
         }).Method("ClosePopup", [](PopupClass& s) { s.ClosePopup(); });
        AddProperty(t, ClassProperties(), "Levels");
        AddProperty(t, ClassProperties(), "Title");
        // The order from here on is that of the interface and not that of a save: MakeIndex stands
        // before SavePopup, yet a script has to call SavePopup and WritePopupRecord first.
        t.Method("LoadTemplate", [](PopupClass& s) { s.LoadTemplate(); })
            .Method("WriteTemplate", [](PopupClass& s) { s.WriteTemplate(); })
            .Method("SetSelectedItem", [](PopupClass& s, const std::string& key) { s.SetSelectedItem(key); })
            .Property(
                "SelectedItem", [](PopupClass& s) { return s.SelectedItem(); },
                [](PopupClass& s, std::shared_ptr<PopupItem> item) { s.SetSelectedItemObject(item); })
            .Method("MakeIndex", [](PopupClass& s) { s.MakeIndex(); })
            .Method("SavePopup", [](PopupClass& s) { s.SavePopup(); })
            .Method("SaveClose", [](PopupClass& s) { s.SaveClose(); })
            .Method("WritePopupRecord",
                    [](PopupClass& s, std::shared_ptr<PopupItem> item) {
                        // The C++ method takes a reference, so an empty object variable has to be
                        // turned away before it is dereferenced. The script gets the usual error
                        // for an object variable that is not set. ModifyKey and deleteLevel do the
                        // same with their objects.
                        if (!item) throw vb::Error(vb::err::ObjectVariableNotSet);
                        s.WritePopupRecord(*item);
                    })
            .Method("ModifyKey",
                    [](PopupClass& s, const std::string& newKey, std::shared_ptr<PopupItem> item,
                       int16_t startLevel) {
                        if (!item) throw vb::Error(vb::err::ObjectVariableNotSet);
                        s.ModifyKey(newKey, *item, startLevel);
                    })
            .Method("deleteLevel",
                    [](PopupClass& s, int16_t level, std::shared_ptr<PopupItems> items) {
                        // The tree is an argument of its own: a script names the collection to
                        // prune, and the popup's own Items are not filled in for it.
                        if (!items) throw vb::Error(vb::err::ObjectVariableNotSet);
                        s.deleteLevel(level, *items);
                    })
            .Method("WriteINF", [](PopupClass& s) { s.WriteINF(); });
        return t;
    }();
    return table;
}

// Makes the same two registrations as the objects below, with the same identifiers and equivalent
// factories, at a moment the program chooses. A class added to one place belongs in the other as
// well.
void RegisterPopupClasses() {
    com::RegisterClass(kPopupClassProgId, [] { return std::make_shared<PopupClass>(); });
    com::RegisterClass(kPopupItemsProgId, [] { return std::make_shared<PopupItems>(); });
}

namespace {
// Any program that links the popup library can create them by name.
const com::ClassRegistration kPopupClassRegistration(kPopupClassProgId,
                                                     [] { return std::make_shared<PopupClass>(); });
// Both objects register during static initialisation, before their program can ask for a class by
// name. The identifiers are constexpr and thus ready by then, and the factories capture nothing;
// they create an object only when called.
const com::ClassRegistration kPopupItemsRegistration(kPopupItemsProgId,
                                                     [] { return std::make_shared<PopupItems>(); });
}  // namespace

}  // namespace popup
