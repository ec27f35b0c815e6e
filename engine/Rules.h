#pragma once
// The global rule list: 1-based, each rule under its letter key (compared ignoring case).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rule.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

class Rules : public com::Dispatchable<Rules> {
public:
    // Members by script name, for scripts and CreateObject callers.
    static const com::MemberTable<Rules>& Members();

    // Sets the nine members through their lets; an empty key adds the rule without one. A key that a
    // member already has raises 457 and adds nothing.
    RulePtr Add(const vb::Variant& key, const vb::Variant& name, const vb::Variant& min = int16_t{0},
                const vb::Variant& max = int16_t{0}, const vb::Variant& cond = "",
                const vb::Variant& zone = "", const vb::Variant& desc1 = "", const vb::Variant& desc2 = "",
                const vb::Variant& desc3 = "");
    // A number (or a text that reads as one) is the 1-based place; any other text is a key.
    RulePtr Item(const vb::Variant& indexKey) const;
    RulePtr operator()(int index) const { return Item(vb::Variant(static_cast<int32_t>(index))); }
    int16_t Clear();
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // A number removes that place; a text, even of digits, is a key.
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    size_t PlaceOf(const vb::Variant& indexKey, bool textIsKey) const;

    std::vector<RulePtr> items_;
    std::vector<std::string> keys_;  // beside items_; empty: none
};

}  // namespace jxaccess
