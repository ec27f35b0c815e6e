#pragma once
// The statistics of a selection or a summary interval: one Statistic per variable, in variable order.
// A property holds a Double, a Long (N), the Integer 0, Null, a text, or the empty text (not computed).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ScriptMembers.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// The members in slot order.
#define JX_STATISTIC_MEMBERS(X)                 \
    X(vb::Variant, VariableNo, vb::Variant(), ) \
    X(vb::Variant, N, vb::Variant(), )          \
    X(vb::Variant, TDev, vb::Variant(), )       \
    X(vb::Variant, Sum, vb::Variant(), )        \
    X(vb::Variant, SD, vb::Variant(), )         \
    X(vb::Variant, Maximum, vb::Variant(), )    \
    X(vb::Variant, CalcUSL, vb::Variant(), )    \
    X(vb::Variant, CalcUCL, vb::Variant(), )    \
    X(vb::Variant, Mean, vb::Variant(), )       \
    X(vb::Variant, CalcLCL, vb::Variant(), )    \
    X(vb::Variant, CalcLSL, vb::Variant(), )    \
    X(vb::Variant, Minimum, vb::Variant(), )    \
    X(vb::Variant, CR, vb::Variant(), )         \
    X(vb::Variant, TZ, vb::Variant(), )         \
    X(vb::Variant, CPK, vb::Variant(), )        \
    X(vb::Variant, CV, vb::Variant(), )         \
    X(vb::Variant, Range, vb::Variant(), )      \
    X(vb::Variant, OOOLpct, vb::Variant(), )    \
    X(vb::Variant, OOOLppm, vb::Variant(), )    \
    X(vb::Variant, COOLpct, vb::Variant(), )    \
    X(vb::Variant, COOLppm, vb::Variant(), )    \
    X(vb::Variant, FirstValue, vb::Variant(), ) \
    X(vb::Variant, LastValue, vb::Variant(), )  \
    X(vb::Variant, AvgTimeBetween, vb::Variant(), )

class Statistic : public com::Dispatchable<Statistic> {
public:
    static const com::MemberTable<Statistic>& Members();
    static const PropertyTable<Statistic>& Properties();

    using Self = Statistic;
    JX_PROPERTIES(JX_STATISTIC_MEMBERS)

private:
    JX_PROPERTY_FIELDS(JX_STATISTIC_MEMBERS)
};

using StatisticPtr = std::shared_ptr<Statistic>;

// 1-based in the order added, without keys.
class Statistics : public com::Dispatchable<Statistics> {
public:
    static const com::MemberTable<Statistics>& Members();

    // Every property from the argument of its name, in slot order; an argument not given leaves the
    // missing-argument marker.
    StatisticPtr Add(std::span<const std::optional<vb::Variant>> values = {});
    int16_t Clear();
    // A number, or a text that reads as one, is the place; 9 outside 1 to Count, 5 for other texts.
    StatisticPtr Item(const vb::Variant& indexKey) const;
    StatisticPtr operator()(int index) const { return Item(vb::Variant(static_cast<int32_t>(index))); }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // A number removes that place; any text is a key (5).
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<StatisticPtr> items_;
};

}  // namespace jxaccess
