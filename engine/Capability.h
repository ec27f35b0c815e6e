#pragma once
// The capability measures of a variable's statistics, from the unrounded standard deviation and mean.
// Each gives kMissingValue (-9999) when it does not apply to the variable.
#include "engine/Field.h"

namespace jxaccess {

// The share, in percent, of a normal distribution beyond the fixed specification limits.
double CalculateCOOL(double sd, double mean, const Field& field);
// Spread over tolerance.
double CalculateCR(double sd, double mean, const Field& field);
// The target z value ("V"), the warning band ("VT") or the target zone (-1, 0, 1).
double CalculateTZ(double sd, double mean, const Field& field);
double CalculateCPK(double sd, double mean, const Field& field);

// The limit flag that marks a fixed limit.
bool IsFixed(const std::string& flag);

}  // namespace jxaccess
