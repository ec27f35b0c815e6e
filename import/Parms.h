#pragma once
// The command-line parameters as the add-record scripts see them: Parms.Item(1).Value.
#include <memory>
#include <vector>

#include "platform/com/MemberTable.h"

namespace jxadd {

class Parm : public com::Dispatchable<Parm> {
public:
    static const com::MemberTable<Parm>& Members();
    const vb::Variant& Value() const { return value_; }
    void setValue(const vb::Variant& value) { value_ = value; }

private:
    vb::Variant value_;
};

class Parms : public com::Dispatchable<Parms> {
public:
    static const com::MemberTable<Parms>& Members();

    std::shared_ptr<Parm> Add(const vb::Variant& value);
    // The parameter at a 1-based position; Nothing (no error) when there is none.
    vb::Variant Item(const vb::Variant& vntIndexKey) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(const vb::Variant& vntIndexKey);
    std::vector<vb::Variant> NewEnum() const;

private:
    std::vector<std::shared_ptr<Parm>> items_;
};

}  // namespace jxadd
