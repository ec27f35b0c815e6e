#pragma once
// The entries a navigation control steps through: what each stands for is the host's business.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/TypedCollection.h"

namespace jxcharts {

class NavigationItem : public com::Dispatchable<NavigationItem> {
public:
    const std::string& Key() const { return key_; }
    void setKey(std::string value) { key_ = std::move(value); }
    double BaseValue() const { return baseValue_; }
    void setBaseValue(double value) { baseValue_ = value; }
    const std::string& Caption() const { return caption_; }
    void setCaption(std::string value) { caption_ = std::move(value); }
    // The 1-based position at which the entry was added; the arrows step by it.
    int16_t CollectionIndex() const { return collectionIndex_; }
    void setCollectionIndex(int16_t value) { collectionIndex_ = value; }
    // The host's number for the entry (a chart: the field's Index).
    int16_t RelativeIndex() const { return relativeIndex_; }
    void setRelativeIndex(int16_t value) { relativeIndex_ = value; }
    int32_t BaseValueColor() const { return baseValueColor_; }
    void setBaseValueColor(int32_t value) { baseValueColor_ = value; }

    static const com::MemberTable<NavigationItem>& Members();

private:
    std::string key_;
    double baseValue_ = 0;
    std::string caption_;
    int16_t collectionIndex_ = 0;
    int16_t relativeIndex_ = 0;
    int32_t baseValueColor_ = 0;
};
using NavigationItemPtr = std::shared_ptr<NavigationItem>;

class NavigationItems : public com::Dispatchable<NavigationItems> {
public:
    // A key already held raises 457 and adds nothing.
    NavigationItemPtr Add(const std::string& Key = {}, const std::string& Caption = {}, double BaseValue = 0,
                          int16_t RelativeIndex = 0);
    NavigationItemPtr Item(const vb::Variant& vntIndexKey) const { return items_.Item(vntIndexKey); }
    int32_t Count() const { return items_.Count(); }
    // The items behind keep their CollectionIndex.
    void Remove(const vb::Variant& vntIndexKey) { items_.Remove(vntIndexKey); }
    void Clear() { items_.Clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    static const com::MemberTable<NavigationItems>& Members();

private:
    jxrep::TypedCollection<NavigationItem> items_;
};
using NavigationItemsPtr = std::shared_ptr<NavigationItems>;

}  // namespace jxcharts
