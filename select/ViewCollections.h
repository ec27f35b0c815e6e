#pragma once
// The three lists of a view: filter rows (WhereTypes), result columns (ResultFieldTypes) and report
// statistics (StatTypes). 1-based, without keys; Item hands out the live member.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Field.h"
#include "platform/vb/Variant.h"

namespace jxselect {

// One filter row.
struct WhereType : vb::Object {
    std::string TypeName() const override { return "WhereType"; }
    int16_t AndOr = 0;
    std::string Par1;
    int16_t Variable = 0;
    std::string Condition;
    std::string Value;
    std::string Par2;
};
using WhereTypePtr = std::shared_ptr<WhereType>;

// One result column; JXfield describes it as a variable and is created empty on first read.
class ResultFieldType : public vb::Object {
public:
    std::string TypeName() const override { return "ResultFieldType"; }
    int16_t PivotField = 0;
    int16_t RawField = 0;
    int16_t Statistic = 0;
    const jxaccess::FieldPtr& JXfield();
    void setJXfield(jxaccess::FieldPtr field) { field_ = std::move(field); }

private:
    jxaccess::FieldPtr field_;
};
using ResultFieldTypePtr = std::shared_ptr<ResultFieldType>;

// One statistic offered in the view's report.
struct StatType : vb::Object {
    std::string TypeName() const override { return "StatType"; }
    int16_t Reference = 0;
    std::string Description;
    bool Selected = false;
};
using StatTypePtr = std::shared_ptr<StatType>;

// The shared shape of the three lists.
template <class Member>
class ViewList : public vb::Object {
public:
    using MemberPtr = std::shared_ptr<Member>;

    void Clear() { items_ = {}; }
    // A number or numeric text, rounded half to even to 16 bits; 9 outside 1 to Count, 5 for text.
    const MemberPtr& Item(const vb::Variant& index) const { return items_[PlaceOf(index)]; }
    const MemberPtr& Item(int index) const { return Item(vb::Variant(static_cast<int32_t>(index))); }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(const vb::Variant& index) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(PlaceOf(index)));
    }
    void Append(MemberPtr member) { items_.push_back(std::move(member)); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    size_t PlaceOf(const vb::Variant& index) const;
    std::vector<MemberPtr> items_;
};

class WhereTypes : public ViewList<WhereType> {
public:
    std::string TypeName() const override { return "WhereTypes"; }
    // AndOr is narrowed to 16 bits (6 before anything is added).
    WhereTypePtr Add(int32_t AndOr, const std::string& Par1, int16_t Variable, const std::string& Condition,
                     const std::string& Value, const std::string& Par2);
};

class ResultFieldTypes : public ViewList<ResultFieldType> {
public:
    std::string TypeName() const override { return "ResultFieldTypes"; }
    // The new column's JXfield: Name, type "N", length 8, no decimals, then the field defaults of a
    // result column.
    ResultFieldTypePtr Add(int16_t PivotField, int16_t RawField, int16_t Statistic, const std::string& Name);
    // The member at the larger position moves in front of the one at the smaller.
    void Swap(int32_t Index1, int32_t Index2);
};

class StatTypes : public ViewList<StatType> {
public:
    std::string TypeName() const override { return "StatTypes"; }
    StatTypePtr Add(int16_t Reference, const std::string& Description, bool Selected);
};

using WhereTypesPtr = std::shared_ptr<WhereTypes>;
using ResultFieldTypesPtr = std::shared_ptr<ResultFieldTypes>;
using StatTypesPtr = std::shared_ptr<StatTypes>;

}  // namespace jxselect
