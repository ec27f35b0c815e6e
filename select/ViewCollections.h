#pragma once
// The three lists of a view: filter rows (WhereTypes), result columns (ResultFieldTypes) and report
// statistics (StatTypes). 1-based, without keys; Item hands out the live member. Scripts reach the
// lists and their members through the member tables of ViewCollectionMembers.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Field.h"
#include "platform/com/MemberTable.h"
#include "platform/com/Properties.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace jxselect {

// A member's plain properties: X(Kind, Name, Default, Options), in the order scripts meet them.
// The members are plain data holders, so each row becomes a public field (JX_VIEW_MEMBER_FIELD) and
// a property described over that field (JX_VIEW_MEMBER_PROPERTY).
// clang-format off
#define JX_WHERE_TYPE_PROPERTIES(X) \
    X(std::string, Par2, "", )      \
    X(std::string, Value, "", )     \
    X(std::string, Condition, "", ) \
    X(int16_t, Variable, 0, )       \
    X(std::string, Par1, "", )      \
    X(int16_t, AndOr, 0, )
#define JX_RESULT_FIELD_TYPE_PROPERTIES(X) \
    X(int16_t, PivotField, 0, )            \
    X(int16_t, RawField, 0, )              \
    X(int16_t, Statistic, 0, )
#define JX_STAT_TYPE_PROPERTIES(X)        \
    X(int16_t, Reference, 0, )            \
    X(std::string, Description, "", )     \
    X(bool, Selected, false, )
// clang-format on

#define JX_VIEW_MEMBER_FIELD(Kind, Name, Default, Options) ::com::ValueOf<Kind> Name = Default;
#define JX_VIEW_MEMBER_PROPERTY(Kind, Name, Default, Options) \
    ::com::Accessed<Kind, Self>(                              \
        #Name, &Self::Name, [](Self& owner, ::com::ValueOf<Kind> value) { owner.Name = std::move(value); }),

// One filter row.
struct WhereType : com::Dispatchable<WhereType> {
    using Self = WhereType;
    JX_WHERE_TYPE_PROPERTIES(JX_VIEW_MEMBER_FIELD)
    static const com::PropertyTable<WhereType>& Properties();
    static const com::MemberTable<WhereType>& Members();
};
using WhereTypePtr = std::shared_ptr<WhereType>;

// One result column; JXfield describes it as a variable and is created empty on first read.
class ResultFieldType : public com::Dispatchable<ResultFieldType> {
public:
    using Self = ResultFieldType;
    JX_RESULT_FIELD_TYPE_PROPERTIES(JX_VIEW_MEMBER_FIELD)
    static const com::PropertyTable<ResultFieldType>& Properties();
    static const com::MemberTable<ResultFieldType>& Members();

    const jxaccess::FieldPtr& JXfield();
    // Nothing drops the held field: the next read creates a new empty one.
    void setJXfield(jxaccess::FieldPtr field) { field_ = std::move(field); }

private:
    jxaccess::FieldPtr field_;
};
using ResultFieldTypePtr = std::shared_ptr<ResultFieldType>;

// One statistic offered in the view's report.
struct StatType : com::Dispatchable<StatType> {
    using Self = StatType;
    JX_STAT_TYPE_PROPERTIES(JX_VIEW_MEMBER_FIELD)
    static const com::PropertyTable<StatType>& Properties();
    static const com::MemberTable<StatType>& Members();
};
using StatTypePtr = std::shared_ptr<StatType>;

// The shared shape of the three lists; List is the list class itself.
template <class List, class Member>
class ViewList : public com::Dispatchable<List> {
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

class WhereTypes : public ViewList<WhereTypes, WhereType> {
public:
    static const com::MemberTable<WhereTypes>& Members();
    // AndOr is narrowed to 16 bits (6 before anything is added).
    WhereTypePtr Add(int32_t AndOr, const std::string& Par1, int16_t Variable, const std::string& Condition,
                     const std::string& Value, const std::string& Par2);
};

class ResultFieldTypes : public ViewList<ResultFieldTypes, ResultFieldType> {
public:
    static const com::MemberTable<ResultFieldTypes>& Members();
    // The new column's JXfield: Name, type "N", length 8, no decimals, then the field defaults of a
    // result column.
    ResultFieldTypePtr Add(int16_t PivotField, int16_t RawField, int16_t Statistic, const std::string& Name);
    // The member at the larger position moves in front of the one at the smaller.
    void Swap(int32_t Index1, int32_t Index2);
};

class StatTypes : public ViewList<StatTypes, StatType> {
public:
    static const com::MemberTable<StatTypes>& Members();
    StatTypePtr Add(int16_t Reference, const std::string& Description, bool Selected);
};

using WhereTypesPtr = std::shared_ptr<WhereTypes>;
using ResultFieldTypesPtr = std::shared_ptr<ResultFieldTypes>;
using StatTypesPtr = std::shared_ptr<StatTypes>;

// The view's list; 91 when a JXselect that ended has dropped it.
template <class List>
List& RequireList(const std::shared_ptr<List>& list) {
    if (!list) throw vb::Error(vb::err::ObjectVariableNotSet);
    return *list;
}

}  // namespace jxselect
