#pragma once
// The rows of the prioritize list (one per listed variable) and their cells (one per shown
// statistic column): plain holders that the host and the refresh fill and the drawing reads.
#include <memory>
#include <string>

#include "charts/prioritize/KeyedRows.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"

namespace jxcharts {

// clang-format off
// A cell's content as the refresh fills it; a row carries the same for its hosts.
#define JX_PRIORITIZE_CELL_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(vb::Variant, Value, vb::Variant(), ) \
    X(std::string, Text, "", ) \
    X(std::string, Icons, "", ) \
    X(int16_t, HighlightCount, 0, ) \
    X(int32_t, BarColor, 0, ) \
    X(int32_t, TextColor, 0, )
#define JX_PRIORITIZE_ITEM_PROPERTIES(X) \
    JX_PRIORITIZE_CELL_PROPERTIES(X) \
    X(int32_t, DataFieldIndex, 0, )
// clang-format on

class PrioritizeSubItem : public com::Dispatchable<PrioritizeSubItem> {
public:
    using Self = PrioritizeSubItem;
    JX_PROPERTIES(JX_PRIORITIZE_CELL_PROPERTIES)
    static const com::PropertyTable<Self>& Properties();
    static const com::MemberTable<Self>& Members();

private:
    JX_PROPERTY_FIELDS(JX_PRIORITIZE_CELL_PROPERTIES)
};
using PrioritizeSubItemPtr = std::shared_ptr<PrioritizeSubItem>;

// Add without a value stores the empty text, not an empty value.
template <class Row>
class PrioritizeList : public KeyedRows<Row> {
public:
    std::shared_ptr<Row> Add(const std::string& Key, const vb::Variant& Value = vb::Variant(std::string())) {
        auto row = std::make_shared<Row>();
        row->setKey(Key);
        row->setValue(Value);
        KeyedRows<Row>::Add(row, Key);
        return row;
    }
};

class PrioritizeSubItems : public com::Dispatchable<PrioritizeSubItems>,
                           public PrioritizeList<PrioritizeSubItem> {
public:
    static const com::MemberTable<PrioritizeSubItems>& Members();
};
using PrioritizeSubItemsPtr = std::shared_ptr<PrioritizeSubItems>;

class PrioritizeItem : public com::Dispatchable<PrioritizeItem> {
public:
    using Self = PrioritizeItem;
    JX_PROPERTIES(JX_PRIORITIZE_ITEM_PROPERTIES)
    const PrioritizeSubItemsPtr& SubItems() const { return subItems_; }
    void setSubItems(PrioritizeSubItemsPtr value) { subItems_ = std::move(value); }
    static const com::PropertyTable<Self>& Properties();
    static const com::MemberTable<Self>& Members();

private:
    JX_PROPERTY_FIELDS(JX_PRIORITIZE_ITEM_PROPERTIES)
    PrioritizeSubItemsPtr subItems_ = std::make_shared<PrioritizeSubItems>();
};
using PrioritizeItemPtr = std::shared_ptr<PrioritizeItem>;

class PrioritizeItems : public com::Dispatchable<PrioritizeItems>, public PrioritizeList<PrioritizeItem> {
public:
    // Exchanges two rows; each keeps its key. A position outside 1..Count raises 9 first.
    void SwapItems(int32_t SourceItem, int32_t DestItem) { Swap(SourceItem, DestItem); }
    static const com::MemberTable<PrioritizeItems>& Members();
};
using PrioritizeItemsPtr = std::shared_ptr<PrioritizeItems>;

}  // namespace jxcharts
