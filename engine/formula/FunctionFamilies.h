/*
 * Gives every handler the same signature, so that one table of Handler pointers can hold them and
 * a caller can run any of them knowing only the name. A handler takes its arguments, the
 * variables' facts and the record values from the FunctionCall it is given and hands back a plain
 * double. Where a call has no answer, that double is the missing value, which callers must test
 * for before they calculate with it.
 */
#pragma once
// The handlers of the @-functions, one family per source file.
#include "engine/formula/FunctionCall.h"

namespace formula::functions {

using Handler = double (*)(const FunctionCall&);

// Arithmetic, list, limit and out-of-limit families.
double Abs(const FunctionCall&);
// Rounds towards minus infinity, so -2.5 gives -3.
double Int(const FunctionCall&);
double Sgn(const FunctionCall&);
double Mod(const FunctionCall&);
double Sqrt(const FunctionCall&);
double Log(const FunctionCall&);
double Ln(const FunctionCall&);
double Exp(const FunctionCall&);
double Sin(const FunctionCall&);
double Cos(const FunctionCall&);
double Tan(const FunctionCall&);
double Atan(const FunctionCall&);
double Pi(const FunctionCall&);
double Sum(const FunctionCall&);
// An argument list without values gives 0 here, whereas MovingCount gives the missing value for an
// empty window.
double Count(const FunctionCall&);
double Min(const FunctionCall&);
double Max(const FunctionCall&);
double Average(const FunctionCall&);
double Range(const FunctionCall&);
double Sd(const FunctionCall&);
// This and the next four look at the first argument only, which must refer to a variable.
double Usl(const FunctionCall&);
double Ucl(const FunctionCall&);
double Target(const FunctionCall&);
double Lcl(const FunctionCall&);
double Lsl(const FunctionCall&);
double OutOfSpec(const FunctionCall&);
// Divides by the variables that have a limit, whether or not they have a value.
double OutOfSpecPercent(const FunctionCall&);
double OutOfControl(const FunctionCall&);
double OutOfControlPercent(const FunctionCall&);
double ComplySpecPercent(const FunctionCall&);
double ComplyControlPercent(const FunctionCall&);

// Conditional family.
double If(const FunctionCall&);
double Choose(const FunctionCall&);
double Case(const FunctionCall&);
double Na(const FunctionCall&);
double IsNa(const FunctionCall&);

// Record date and time, time difference and fraction text.
double Year(const FunctionCall&);
double Month(const FunctionCall&);
double Day(const FunctionCall&);
double Hour(const FunctionCall&);
double Minute(const FunctionCall&);
double Second(const FunctionCall&);
double DayOfWeek(const FunctionCall&);
double Julian(const FunctionCall&);
double TimeDiff(const FunctionCall&);
double Fraction(const FunctionCall&);

// Moving, capability and rule families.
double MovingAverage(const FunctionCall&);
double MovingSum(const FunctionCall&);
double MovingCount(const FunctionCall&);
double MovingMin(const FunctionCall&);
double MovingMax(const FunctionCall&);
double MovingRange(const FunctionCall&);
double MovingSd(const FunctionCall&);
double MovingPrevious(const FunctionCall&);
double MovingObservedOutOfLimits(const FunctionCall&);
double MovingTargetZ(const FunctionCall&);
double MovingCapabilityRatio(const FunctionCall&);
double MovingCpk(const FunctionCall&);
double MovingCalculatedOutOfLimits(const FunctionCall&);
double RuleCount(const FunctionCall&);
double RulePercent(const FunctionCall&);

}  // namespace formula::functions
