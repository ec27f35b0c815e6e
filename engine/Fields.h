#pragma once
// The template's variables in record order: 1-based, without keys.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Field.h"
#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

class Fields : public com::Dispatchable<Fields> {
public:
    // Members by script name, for scripts and CreateObject callers.
    static const com::MemberTable<Fields>& Members();

    // A new variable: an empty name becomes "V" and its place; a type that is not one of the letters
    // T, P, L, N, A, R, C (any case) becomes "T"; a length of 0 or less becomes 8. 6 when the
    // collection is full (32,767 members).
    FieldPtr Add(const std::string& name, const std::string& fieldType, int16_t length, int16_t decimals = 0);
    // A number, or a text that reads as one, is the 1-based place (rounded half to even, 16 bits);
    // anything else is a key, and variables have none (5). 9 outside 1 to Count.
    FieldPtr Item(const vb::Variant& indexKey) const;
    FieldPtr Item(int index) const { return Item(vb::Variant(static_cast<int32_t>(index))); }
    FieldPtr operator()(int index) const { return Item(index); }
    int16_t Clear();
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // A number removes that place; any text is a key and fails with 5.
    void Remove(const vb::Variant& indexKey);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<FieldPtr> items_;
};

}  // namespace jxaccess
