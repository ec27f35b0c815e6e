#pragma once
// The captions of the seven limits, with which the charts label fixed limits. Position n holds
// the caption of limit n (LNC_USL 1 .. LNC_LSL 7).
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "repository/Enums.h"
#include "repository/ScriptMembers.h"
#include "repository/TypedCollection.h"

namespace jxrep {

// clang-format off
#define JX_LIMIT_PROP_PROPERTIES(X) \
    X(std::string, Key, "", ) \
    X(std::string, Caption, "", ) \
    X(jxLimitNameConstants, Limit, LNC_USL, )
// clang-format on

class jxLimitProp : public com::Dispatchable<jxLimitProp> {
public:
    using Self = jxLimitProp;
    static const com::MemberTable<jxLimitProp>& Members();
    JX_PROPERTIES(JX_LIMIT_PROP_PROPERTIES)

    static const com::PropertyTable<jxLimitProp>& Properties();

private:
    JX_PROPERTY_FIELDS(JX_LIMIT_PROP_PROPERTIES)
};
using jxLimitPropPtr = std::shared_ptr<jxLimitProp>;

class jxLimitProps : public com::Dispatchable<jxLimitProps> {
public:
    jxLimitProps() = default;
    // "USL", "UCL", "UWL", "TGT", "LWL", "LCL", "LSL".
    static std::shared_ptr<jxLimitProps> WithBuiltInCaptions();
    static const com::MemberTable<jxLimitProps>& Members();

    // The caption of that limit; outside 1..Count raises 9.
    jxLimitPropPtr Item(int32_t vntIndexKey) const { return props_.Item(vb::Variant(vntIndexKey)); }
    int32_t Count() const { return props_.Count(); }
    auto begin() const { return props_.begin(); }
    auto end() const { return props_.end(); }

    // Library-internal.
    jxLimitPropPtr Add(const std::string& Key, jxLimitNameConstants Limit, const std::string& Caption);
    void Remove(const vb::Variant& keyOrPosition) { props_.Remove(keyOrPosition); }

private:
    TypedCollection<jxLimitProp> props_;
};
using jxLimitPropsPtr = std::shared_ptr<jxLimitProps>;

}  // namespace jxrep
