#pragma once
// Least-squares trends of a field's values against the record index over record range 2, with
// their mean moving range; limits that follow the trend record by record; and a value's distance
// from the trend in sigma units. The forecast charts use them.
#include <cstdint>

#include "repository/JxRepository.h"

namespace jxcharts {

// Errors are shown in message boxes; M, B and MRBar are then 0.
void CalcLinearStats(jxrep::JxRepository& Repository, int32_t FieldIndex, double& M, double& B,
                     double& MRBar);
// Fitted on base-10 logarithms. Errors are shown; M, B and MRBar are then left as they were, and
// also when the range holds no number.
void CalcExponentialStats(jxrep::JxRepository& Repository, int32_t FieldIndex, double& M, double& B,
                          double& MRBar);
// Replace the seven limits of every record of the field; errors reach the caller.
void SetLinearLimits(jxrep::JxRepository& Repository, int32_t FieldIndex, double M, double B, double MRBar);
void SetExponentialLimits(jxrep::JxRepository& Repository, int32_t FieldIndex, double M, double B,
                          double MRBar);
// 0 when the distance cannot be computed.
double GetLinearZ(int32_t Index, double Value, double B, double M, double MRBar);
double GetExponentialZ(int32_t Index, double Value, double B, double M, double MRBar);
double GetLog10(double X);

}  // namespace jxcharts
