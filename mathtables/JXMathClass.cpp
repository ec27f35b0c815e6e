/*
 * Turns caller arguments into table indices for three look-ups, and makes them callable by name
 * through a member table and a class factory. UCI and GetTableZ scale their argument by 100 and
 * pass it through ToLong, so a value beyond 32 bits raises error 6 before a table is read.
 * GetTableF hands its arguments straight on.
 */
#include "mathtables/JXMathClass.h"

#include <cmath>

#include "mathtables/Ftable.h"
#include "mathtables/UciTable.h"
#include "mathtables/Ztable.h"
#include "platform/com/ClassFactory.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"

namespace jxmath {
namespace {

constexpr const char* kSource = "JXMath";

// A double that must fit a Long, as the language converts it; error 6 otherwise.
int32_t ToLong(double x) {
    // The test is negated so that NaN, which fails both comparisons, raises the error as well.
    if (!(x >= -2147483648.0 && x <= 2147483647.0)) throw vb::Error(vb::err::Overflow, kSource);
    return static_cast<int32_t>(x);
}

}  // namespace

const com::MemberTable<JXMathClass>& JXMathClass::Members() {
    using C = JXMathClass;
    static const auto table = com::MemberTable<C>("JXMathClass")
                                  .Method("UCI", &C::UCI)
                                  .Method("GetTableF", &C::GetTableF)
                                  .Method("GetTableZ", &C::GetTableZ);
    return table;
}

void RegisterJXMathClass() {
    com::RegisterClass(kProgId, [] { return std::make_shared<JXMathClass>(); });
}

vb::Variant JXMathClass::UCI(int32_t N, double K) const {
    if (N < kUciFirstSize) return vb::Variant(int16_t{0});
    int32_t n = N > kUciLastSize - 1 ? kUciLastSize : N;
    // Taken downward without rounding first: 0.29 x 100 is just below 29 and reads index 28.
    int32_t index = ToLong(std::floor(K * 100));
    if (index > kUciLastIndex) index = kUciLastIndex;
    // Comes after the conversion, so a K of -3e7 raises error 6 instead of returning 0.
    if (index < 0) return vb::Variant(int16_t{0});
    return vb::Variant(UciEntry(n, index));
}

double JXMathClass::GetTableF(int32_t df1, int32_t df2) const {
    return Ftable(df1, df2);
}

double JXMathClass::GetTableZ(double Zindex) const {
    double z = Zindex > 5 ? 5 : Zindex;
    // The magnitude picks the entry: z = -1 reads k = 100, area 0.1587, and returns 0.8413.
    int32_t k = ToLong(vb::RoundHalfEven(std::abs(z * 100)));
    double area = Ztable(k);
    return z < 0 ? 1 - area : area;
}

}  // namespace jxmath
