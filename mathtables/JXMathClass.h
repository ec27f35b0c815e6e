#pragma once
// The statistical lookup class: three table look-ups without state. Scripts and other libraries
// create it as "JXMath.JXMathClass" once RegisterJXMathClass has run.
#include <cstdint>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxmath {

inline constexpr const char* kProgId = "JXMath.JXMathClass";

class JXMathClass : public com::Dispatchable<JXMathClass> {
public:
    static const com::MemberTable<JXMathClass>& Members();

    // The 95 per cent upper confidence bound of the fraction beyond a limit K sample standard
    // deviations from the mean of N observations. The Integer 0 when N < 2 or K < 0; error 6 when
    // K x 100 does not fit a Long.
    vb::Variant UCI(int32_t N, double K) const;
    // The upper 5 per cent point of F; df1 the denominator, df2 the numerator degrees of freedom.
    double GetTableF(int32_t df1, int32_t df2) const;
    // P(Z > Zindex) for a standard normal Z (Zindex is z itself); error 6 for z <= -21474836.475.
    double GetTableZ(double Zindex) const;
};

// Makes the class creatable by its program identifier.
void RegisterJXMathClass();

}  // namespace jxmath
