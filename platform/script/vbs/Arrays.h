#pragma once
// Array subscripts as the language has them: bounds per dimension, 9 outside them.
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/vb/Variant.h"

namespace vbs {

// Dim a(2, 3): upper bounds -> an array with lower bounds 0.
vb::Variant MakeArray(const std::vector<int32_t>& upperBounds, bool fixed);
// ReDim [Preserve]: 10 for a fixed array; Preserve keeps elements and may change only the last
// dimension (9 otherwise).
void ReDimension(vb::Variant& target, const std::vector<int32_t>& upperBounds, bool preserve);
// The element the subscripts name; 9 when out of bounds or of the wrong count.
vb::Variant& Element(vb::SafeArray& array, const vb::Variant* const* subscripts, size_t count);
// A subscript as an index (rounded half to even; 13 for no number).
int32_t Subscript(const vb::Variant& v);

}  // namespace vbs
