#pragma once
// The rows of a multi-variable overview: one item per variable, in display order. Each item's
// Index is its position; removing or clearing items tells the overview that made the collection.
#include <memory>
#include <optional>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "repository/TypedCollection.h"

namespace jxcharts {

inline constexpr std::string_view kHiwayItemsProgId = "JxCharts.HiwayItems";

// clang-format off
#define JX_HIWAY_ITEM_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(bool, Selected, false, ) \
    X(int32_t, BarColor, 0, ) \
    X(int32_t, DataFieldIndex, 0, )
#define JX_HIWAY_ITEM_INDEX(X) \
    X(int32_t, Index, 0, .ReadOnly())
#define JX_HIWAY_ITEM_VISIBLE(X) \
    X(bool, Visible, true, )
// clang-format on

class HiwayItem : public com::Dispatchable<HiwayItem> {
public:
    using Self = HiwayItem;
    JX_PROPERTIES(JX_HIWAY_ITEM_PROPERTIES)
    JX_READ_ONLY_PROPERTIES(JX_HIWAY_ITEM_INDEX)
    JX_PROPERTIES(JX_HIWAY_ITEM_VISIBLE)
    // The collection keeps Index equal to the position.
    void SetIndex(int32_t position) { Index_ = position; }

    static const com::PropertyTable<HiwayItem>& Properties();
    static const com::MemberTable<HiwayItem>& Members();

private:
    JX_PROPERTY_FIELDS(JX_HIWAY_ITEM_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_HIWAY_ITEM_INDEX)
    JX_PROPERTY_FIELDS(JX_HIWAY_ITEM_VISIBLE)
};
using HiwayItemPtr = std::shared_ptr<HiwayItem>;

// The overview that made a collection, told when items go.
class HiwayItemsOwner {
public:
    virtual ~HiwayItemsOwner() = default;
    virtual void ItemsChanged() = 0;
};

class HiwayItems : public com::Dispatchable<HiwayItems> {
public:
    // A key already held raises 457 and adds nothing. The overview shows the item at its next Refresh.
    HiwayItemPtr Add(const std::string& Key = {}, int32_t DataFieldIndex = 0, int32_t BarColor = 0);
    HiwayItemPtr Item(const vb::Variant& vntIndexKey) const { return items_.Item(vntIndexKey); }
    int32_t Count() const { return items_.Count(); }
    // Renumbers the items behind and refreshes the owner.
    void Remove(const vb::Variant& vntIndexKey);
    void Clear();
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // The overview only: none for a collection made elsewhere.
    HiwayItemsOwner* Owner() const { return owner_; }
    void setOwner(HiwayItemsOwner* owner) { owner_ = owner; }

    static const com::MemberTable<HiwayItems>& Members();

private:
    void Changed();

    jxrep::TypedCollection<HiwayItem> items_;
    HiwayItemsOwner* owner_ = nullptr;
};
using HiwayItemsPtr = std::shared_ptr<HiwayItems>;

}  // namespace jxcharts
