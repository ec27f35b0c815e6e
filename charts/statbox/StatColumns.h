#pragma once
// What a statistics box shows: its columns (what each shows, for which field and selection,
// compared with which) and each column's cell values of the last refresh. Hosts build the columns
// through Add or hand the box a collection of their own.
#include <memory>
#include <optional>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "repository/TypedCollection.h"

namespace jxcharts {

enum jxStatColumnTypeConstants : int32_t {
    jxStatCol_Description = 0,
    jxStatCol_Abbreviation = 1,
    jxStatCol_Statistic = 2,
    jxStatCol_Delta = 3,
    jxStatCol_DeltaPercent = 4,
};
enum jxStatColumnAlignmentConstants : int32_t {
    jxStatColumnLeft = 0,
    jxStatColumnRight = 1,
    jxStatColumnCenter = 2,
};

inline constexpr std::string_view kStatColumnsProgId = "JxCharts.StatColumns";

// clang-format off
#define JX_STAT_ITEM_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(bool, Highlighted, false, ) \
    X(std::string, ItemText, "", ) \
    X(int32_t, HighlightColor, 0, )
// ColumnType is kept in 16 bits: a script's let outside them fails with 6.
#define JX_STAT_COLUMN_PROPERTIES(X) \
    X(int32_t, Alignment, jxStatColumnLeft, ) \
    X(int32_t, FieldIndex, 1, ) \
    X(std::string, Caption, "", ) \
    X(int16_t, ColumnType, jxStatCol_Description, ) \
    X(int16_t, Selection, 1, ) \
    X(int32_t, CompareFieldIndex, 0, ) \
    X(int16_t, CompareSelection, 0, )
// clang-format on

class StatItem : public com::Dispatchable<StatItem> {
public:
    using Self = StatItem;
    JX_PROPERTIES(JX_STAT_ITEM_PROPERTIES)
    static const com::PropertyTable<StatItem>& Properties();
    static const com::MemberTable<StatItem>& Members();

private:
    JX_PROPERTY_FIELDS(JX_STAT_ITEM_PROPERTIES)
};
using StatItemPtr = std::shared_ptr<StatItem>;

class StatItems : public com::Dispatchable<StatItems> {
public:
    // A non-empty sKey already held raises 457 and adds nothing.
    StatItemPtr Add(const std::string& Key, const std::string& ItemText, bool Highlighted,
                    const std::string& sKey = {});
    StatItemPtr Item(const vb::Variant& vntIndexKey) const { return items_.Item(vntIndexKey); }
    int32_t Count() const { return items_.Count(); }
    void Remove(const vb::Variant& vntIndexKey) { items_.Remove(vntIndexKey); }
    // Items taken out before stay with whoever holds them.
    void Clear() { items_ = {}; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    static const com::MemberTable<StatItems>& Members();

private:
    jxrep::TypedCollection<StatItem> items_;
};
using StatItemsPtr = std::shared_ptr<StatItems>;

class StatColumn : public com::Dispatchable<StatColumn> {
public:
    using Self = StatColumn;
    JX_PROPERTIES(JX_STAT_COLUMN_PROPERTIES)
    // Created empty at the first read.
    const StatItemsPtr& StatItems();
    void setStatItems(StatItemsPtr value) { statItems_ = std::move(value); }

    static const com::PropertyTable<StatColumn>& Properties();
    static const com::MemberTable<StatColumn>& Members();

private:
    JX_PROPERTY_FIELDS(JX_STAT_COLUMN_PROPERTIES)
    StatItemsPtr statItems_;
};
using StatColumnPtr = std::shared_ptr<StatColumn>;

class StatColumns : public com::Dispatchable<StatColumns> {
public:
    StatColumnPtr Add(int32_t FieldIndex, int16_t ColumnType, int32_t Alignment = jxStatColumnLeft,
                      const std::string& Caption = {});
    StatColumnPtr Item(const vb::Variant& vntIndexKey) const { return columns_.Item(vntIndexKey); }
    int32_t Count() const { return columns_.Count(); }
    void Remove(const vb::Variant& vntIndexKey) { columns_.Remove(vntIndexKey); }
    void Clear() { columns_ = {}; }
    auto begin() const { return columns_.begin(); }
    auto end() const { return columns_.end(); }

    static const com::MemberTable<StatColumns>& Members();

private:
    jxrep::TypedCollection<StatColumn> columns_;
};
using StatColumnsPtr = std::shared_ptr<StatColumns>;

}  // namespace jxcharts
