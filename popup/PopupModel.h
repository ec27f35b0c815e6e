#pragma once
// The popup in memory below PopupClass: its levels, fields, and the tree of answers with their
// values. Collections are 1-based and keyed like the language's Collection; each owns its members,
// while an item's Parent is a reference that never keeps it alive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/com/Properties.h"
#include "platform/vb/Variant.h"
#include "repository/TypedCollection.h"

namespace popup {

#define JX_POPUP_DATA_PROPERTIES(X) X(std::string, Value, "", )

class PopupData : public com::Dispatchable<PopupData> {
public:
    using Self = PopupData;
    JX_PROPERTIES(JX_POPUP_DATA_PROPERTIES)
    static const com::MemberTable<PopupData>& Members();

private:
    JX_PROPERTY_FIELDS(JX_POPUP_DATA_PROPERTIES)
};

class PopupValues : public com::Dispatchable<PopupValues> {
public:
    static const com::MemberTable<PopupValues>& Members();
    std::shared_ptr<PopupData> Add(std::string_view value, std::string_view sKey = {});
    // A position or key that is not there raises the collection's error.
    std::shared_ptr<PopupData> Item(const vb::Variant& indexKey) const { return values_.Item(indexKey); }
    int32_t Count() const { return values_.Count(); }
    void Remove(const vb::Variant& indexKey) { values_.Remove(indexKey); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    jxrep::TypedCollection<PopupData> values_;
};

// InitialIndex: the field's place among the data fields when loaded (0 for the key field), so
// the editor can follow fields through a redesign.
#define JX_POPUP_FIELD_PROPERTIES(X) \
    X(std::string, Key, "", )        \
    X(int16_t, InitialIndex, 0, )    \
    X(int16_t, FieldLength, 0, )     \
    X(int16_t, StartCharPos, 0, )    \
    X(int32_t, Index, 0, )           \
    X(std::string, Name, "", )

class PopupField : public com::Dispatchable<PopupField> {
public:
    using Self = PopupField;
    JX_PROPERTIES(JX_POPUP_FIELD_PROPERTIES)
    static const com::MemberTable<PopupField>& Members();

private:
    JX_PROPERTY_FIELDS(JX_POPUP_FIELD_PROPERTIES)
};

class PopupFields : public com::Dispatchable<PopupFields> {
public:
    static const com::MemberTable<PopupFields>& Members();
    std::shared_ptr<PopupField> Add(std::string_view fieldName, int16_t fieldLength, int16_t initialIndex,
                                    int16_t startCharPos = 0, std::string_view key = {});
    std::shared_ptr<PopupField> Item(const vb::Variant& indexKey) const { return fields_.Item(indexKey); }
    int32_t Count() const { return fields_.Count(); }
    void Remove(const vb::Variant& indexKey) { fields_.Remove(indexKey); }
    void Clear() { fields_.Clear(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    jxrep::TypedCollection<PopupField> fields_;
};

// IntialIndex (so spelled): the level's number when loaded. Question: a value, or an object
// when one was set.
#define JX_POPUP_LEVEL_PROPERTIES(X) \
    X(std::string, Key, "", )        \
    X(int16_t, IntialIndex, 0, )     \
    X(vb::Variant, Question, vb::Variant(), )

class PopupLevel : public com::Dispatchable<PopupLevel> {
public:
    using Self = PopupLevel;
    JX_PROPERTIES(JX_POPUP_LEVEL_PROPERTIES)
    static const com::MemberTable<PopupLevel>& Members();
    // The question as text (an object's text is empty).
    std::string QuestionText() const;

private:
    JX_PROPERTY_FIELDS(JX_POPUP_LEVEL_PROPERTIES)
};

class PopupLevels : public com::Dispatchable<PopupLevels> {
public:
    static const com::MemberTable<PopupLevels>& Members();
    std::shared_ptr<PopupLevel> Add(const vb::Variant& question, int16_t intialIndex,
                                    std::string_view key = {}, std::string_view sKey = {});
    std::shared_ptr<PopupLevel> Item(const vb::Variant& indexKey) const { return levels_.Item(indexKey); }
    int32_t Count() const { return levels_.Count(); }
    void Remove(const vb::Variant& indexKey) { levels_.Remove(indexKey); }
    void Clear() { levels_.Clear(); }
    auto begin() const { return levels_.begin(); }
    auto end() const { return levels_.end(); }

private:
    jxrep::TypedCollection<PopupLevel> levels_;
};

class PopupItems;

// A collection created empty on its first read, the same object afterwards.
template <class T>
const std::shared_ptr<T>& CreatedOnRead(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<T>();
    return slot;
}

// Index: the position when added; PopupKey: the stored key; Level: the depth, set only by the
// library's loaders, editor and importer.
#define JX_POPUP_ITEM_PROPERTIES(X) \
    X(int32_t, Index, 0, )          \
    X(std::string, PopupKey, "", )  \
    X(int16_t, Level, 0, .ReadOnly())

class PopupItem : public com::Dispatchable<PopupItem> {
public:
    using Self = PopupItem;
    PopupItem();
    ~PopupItem() override;
    JX_PROPERTIES(JX_POPUP_ITEM_PROPERTIES)
    static const com::MemberTable<PopupItem>& Members();

    // Created empty on first read; the same object afterwards.
    const std::shared_ptr<PopupValues>& Values();
    void SetValues(std::shared_ptr<PopupValues> values) { values_ = std::move(values); }
    const std::shared_ptr<PopupItems>& Children();
    void SetChildren(std::shared_ptr<PopupItems> children) { children_ = std::move(children); }
    std::shared_ptr<PopupItem> Parent() const { return parent_.lock(); }
    void SetParent(const std::shared_ptr<PopupItem>& parent) { parent_ = parent; }

    // The item's number among the live items, unique in the process.
    uint64_t IdentityNumber() const { return identity_; }
    // The live item with that number; none when it is gone.
    static std::shared_ptr<PopupItem> FindByIdentity(uint64_t identity);
    // The key its collection holds it under (PopupKey as it was added).
    const std::string& AddedKey() const { return addedKey_; }

private:
    std::shared_ptr<PopupValues> values_;
    std::shared_ptr<PopupItems> children_;
    std::weak_ptr<PopupItem> parent_;
    uint64_t identity_;
    JX_PROPERTY_FIELDS(JX_POPUP_ITEM_PROPERTIES)
    std::string addedKey_;
    friend class PopupItems;

    // A collection created empty on its first read, the same object afterwards.
    template <class T>
    const std::shared_ptr<T>& CreatedOnRead(std::shared_ptr<T>& slot) {
        if (!slot) slot = std::make_shared<T>();
        return slot;
    }
};

// Question: the question of the level these items answer.
#define JX_POPUP_ITEMS_PROPERTIES(X) X(std::string, Question, "", )

class PopupItems : public com::Dispatchable<PopupItems> {
public:
    using Self = PopupItems;
    JX_PROPERTIES(JX_POPUP_ITEMS_PROPERTIES)
    static const com::MemberTable<PopupItems>& Members();
    // Raises 457 for a key already there and adds nothing.
    std::shared_ptr<PopupItem> Add(std::string_view popupKey = {});
    // None for a position or key that is not there.
    std::shared_ptr<PopupItem> Item(const vb::Variant& indexKey) const;
    int32_t Count() const { return items_.Count(); }
    void Remove(const vb::Variant& indexKey) { items_.Remove(indexKey); }
    // Removes this very item, whatever key it is held under; false when the list does not hold it.
    bool RemoveItem(const PopupItem& item);
    // Holds every item under its current stored key, in the same order (after the editor changed
    // keys). Raises 457 when two items now share a key.
    void Rekey();
    void Clear();
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    jxrep::TypedCollection<PopupItem> items_;
    JX_PROPERTY_FIELDS(JX_POPUP_ITEMS_PROPERTIES)
};

}  // namespace popup
