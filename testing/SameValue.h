#pragma once
// Whether two values are the same: the same kind, and for a double the same bits, so that a result
// worked out another way (a running total, a second reading) shows any difference at all.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"

namespace jxtesting {

inline void ExpectSameValue(const vb::Variant& a, const vb::Variant& b, const std::string& what) {
    ASSERT_EQ(a.storage().index(), b.storage().index()) << what;
    if (a.holds<double>())
        EXPECT_EQ(std::bit_cast<uint64_t>(a.get<double>()), std::bit_cast<uint64_t>(b.get<double>()))
            << what << ": " << a.get<double>() << " against " << b.get<double>();
    else
        EXPECT_EQ(vb::CStr(a), vb::CStr(b)) << what;
}

}  // namespace jxtesting
