/*
 * Turns a caller's index into a checked 1-based position and builds the member tables of both
 * collections on first use.
 */
#include "text/KeywordCollections.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxtext {

int32_t MemberPosition(const vb::Variant& indexOrKey, int32_t count) {
    // Empty needs its own test because VB counts it as numeric.
    if (!vb::IsNumeric(indexOrKey) || indexOrKey.IsEmpty()) throw vb::Error(vb::err::InvalidProcedureCall);
    const int32_t position = vb::CInt(indexOrKey);
    // With a count of 0 every position is refused.
    if (position < 1 || position > count) throw vb::Error(vb::err::InvalidProcedureCall);
    return position;
}

const com::MemberTable<Words>& Words::Members() {
    static const auto table = Table<Words>("Words");
    return table;
}

const com::MemberTable<KeyWords>& KeyWords::Members() {
    static const auto table = Table<KeyWords>("KeyWords");
    return table;
}

}  // namespace jxtext
