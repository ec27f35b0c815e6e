#pragma once
// The record ranges: range k is the span of grid rows over which selection k of every field is
// computed. A change of a bound marks that selection's statistics invalid in every field.
#include <functional>
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/ScriptMembers.h"
#include "repository/TypedCollection.h"

namespace jxrep {

// What a range tells its repository when a bound changes. The repository owns the only strong
// reference, so a range never reaches a repository that has gone.
struct RangeOwner {
    std::function<void(int16_t selection)> invalidate;
};

// clang-format off
#define JX_TIB_SELECTION_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(int16_t, Index, 0, )
#define JX_TIB_SELECTION_BOUNDS(X) \
    X(int32_t, EndIndex, 0, ) \
    X(int32_t, StartIndex, 0, )
// clang-format on

class jxTibSelection : public com::Dispatchable<jxTibSelection> {
public:
    using Self = jxTibSelection;
    static const com::MemberTable<jxTibSelection>& Members();
    JX_PROPERTIES(JX_TIB_SELECTION_PROPERTIES)
    // A new value first invalidates selection Index of every field (an error there keeps the
    // old value), then is stored. Any number is accepted.
    JX_PROPERTIES_WITH_OWN_SETTERS(JX_TIB_SELECTION_BOUNDS)

    // Library-internal.
    void SetRepository(std::weak_ptr<RangeOwner> owner) { owner_ = std::move(owner); }

    static const com::PropertyTable<jxTibSelection>& Properties();

private:
    void InvalidateIfChanged(int32_t current, int32_t value);

    std::weak_ptr<RangeOwner> owner_;
    JX_PROPERTY_FIELDS(JX_TIB_SELECTION_PROPERTIES)
    JX_PROPERTY_FIELDS(JX_TIB_SELECTION_BOUNDS)
};
using jxTibSelectionPtr = std::shared_ptr<jxTibSelection>;

class jxTibSelections : public com::Dispatchable<jxTibSelections> {
public:
    static const com::MemberTable<jxTibSelections>& Members();

    // Outside 1..Count raises 9; a text raises 5 (the ranges have no keys).
    jxTibSelectionPtr Item(const vb::Variant& vntIndexKey) const { return ranges_.Item(vntIndexKey); }
    int32_t Count() const { return ranges_.Count(); }
    auto begin() const { return ranges_.begin(); }
    auto end() const { return ranges_.end(); }

    // Library-internal: appends a range numbered by its position; creating one invalidates nothing.
    jxTibSelectionPtr Add(int32_t StartIndex, int32_t EndIndex, std::weak_ptr<RangeOwner> Repository);

private:
    TypedCollection<jxTibSelection> ranges_;
};
using jxTibSelectionsPtr = std::shared_ptr<jxTibSelections>;

}  // namespace jxrep
