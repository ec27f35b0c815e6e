#pragma once
// The statistics of a selection or a summary interval: one Statistic per variable, in variable order.
// A property holds a Double, a Long (N), the Integer 0, Null, a text, or the empty text (not computed).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/MemberKinds.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// The members in slot order.
#define JX_STATISTIC_MEMBERS(X) \
    X(VariableNo)               \
    X(N)                        \
    X(TDev)                     \
    X(Sum)                      \
    X(SD)                       \
    X(Maximum)                  \
    X(CalcUSL)                  \
    X(CalcUCL)                  \
    X(Mean)                     \
    X(CalcLCL)                  \
    X(CalcLSL)                  \
    X(Minimum)                  \
    X(CR)                       \
    X(TZ)                       \
    X(CPK)                      \
    X(CV)                       \
    X(Range)                    \
    X(OOOLpct)                  \
    X(OOOLppm)                  \
    X(COOLpct)                  \
    X(COOLppm)                  \
    X(FirstValue)               \
    X(LastValue)                \
    X(AvgTimeBetween)

class Statistic : public com::Dispatchable<Statistic> {
public:
    static const com::MemberTable<Statistic>& Members();
    static std::span<const Property<Statistic>> Properties();

#define JX_STATISTIC_ACCESSORS(name)    \
    const vb::Variant& name() const {   \
        return name##_;                 \
    }                                   \
    void set##name(vb::Variant value) { \
        name##_ = std::move(value);     \
    }
    JX_STATISTIC_MEMBERS(JX_STATISTIC_ACCESSORS)
#undef JX_STATISTIC_ACCESSORS

private:
#define JX_STATISTIC_STORAGE(name) vb::Variant name##_;
    JX_STATISTIC_MEMBERS(JX_STATISTIC_STORAGE)
#undef JX_STATISTIC_STORAGE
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
