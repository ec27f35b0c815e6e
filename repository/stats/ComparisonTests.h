#pragma once
// F test of two variances and t test of two averages, each at the 5 per cent level, from the
// stored count, average and standard deviation of two sets.
#include <cstdint>

namespace jxrep::stats {

struct SetStatistics {
    double SD = 0;   // DST_POPSD
    double Avg = 0;  // DST_AVERAGE
    int32_t N = 0;   // DST_NUMPOINTS
};

// Each decision is 1 (different), -1 (not different) or 0 (not tested).
struct FandT {
    double fDiff = 0, fCalc = 0, fTable = 0;
    double tDiff = 0, tCalc = 0, tTable = 0;
};

// All zero unless both standard deviations are non-zero and both counts above 1.
FandT GetFandT(const SetStatistics& first, const SetStatistics& second);

// The upper 5 per cent point of F; df1 the denominator, df2 the numerator degrees of freedom.
double GetTableF(int32_t df1, int32_t df2);

// A fitted approximation of the upper 5 per cent point of Student's t with nu degrees of freedom.
double TPoint(int32_t nu);

}  // namespace jxrep::stats
