/*
 * Creates, resizes and indexes the arrays of the script language. Upper bounds become zero-based
 * dimensions, and Element turns a list of subscripts into one offset in the array's flat data.
 * ReDimension builds its replacement through MakeArray and relies on the same element order as
 * Element when it keeps values.
 */
#include "platform/script/vbs/Arrays.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace vbs {

namespace {
std::vector<vb::SafeArray::Bound> BoundsOf(const std::vector<int32_t>& upperBounds) {
    std::vector<vb::SafeArray::Bound> bounds;
    for (int32_t upper : upperBounds) {
        // An upper bound of -1 is allowed and gives a dimension with no elements; 3 gives four.
        if (upper < -1) throw vb::Error(vb::err::SubscriptOutOfRange);
        bounds.push_back({0, upper + 1});
    }
    return bounds;
}
}  // namespace

vb::Variant MakeArray(const std::vector<int32_t>& upperBounds, bool fixed) {
    vb::Variant v = vb::Variant::MakeArray(BoundsOf(upperBounds));
    v.AsArray()->fixed = fixed;
    return v;
}

void ReDimension(vb::Variant& target, const std::vector<int32_t>& upperBounds, bool preserve) {
    vb::SafeArray* old = target.AsArray();
    if (old && old->fixed) throw vb::Error(vb::err::ArrayFixedOrLocked);
    vb::Variant fresh = MakeArray(upperBounds, false);
    if (preserve && old && !old->bounds.empty()) {
        vb::SafeArray& now = *fresh.AsArray();
        // The shape is checked before any element is moved, so a refused ReDim Preserve leaves the
        // old array whole.
        if (old->bounds.size() != now.bounds.size()) throw vb::Error(vb::err::SubscriptOutOfRange);
        for (size_t d = 0; d + 1 < now.bounds.size(); ++d)
            if (old->bounds[d].count != now.bounds[d].count) throw vb::Error(vb::err::SubscriptOutOfRange);
        // Only the last dimension changes and the first index varies fastest: the kept elements are
        // a common prefix.
        size_t keep = std::min(old->data.size(), now.data.size());
        for (size_t i = 0; i < keep; ++i) now.data[i] = std::move(old->data[i]);
    }
    // A new array rather than a resized one: references to elements of the old one stay valid.
    target = std::move(fresh);
}

int32_t Subscript(const vb::Variant& v) {
    return vb::CLng(v);
}

vb::Variant& Element(vb::SafeArray& array, const vb::Variant* const* subscripts, size_t count) {
    if (count != array.bounds.size() || count == 0) throw vb::Error(vb::err::SubscriptOutOfRange);
    size_t offset = 0;
    size_t stride = 1;
    for (size_t d = 0; d < count; ++d) {
        const auto& b = array.bounds[d];
        // Widened to 64 bits so that subtracting the lower bound cannot overflow.
        int64_t i = static_cast<int64_t>(Subscript(*subscripts[d])) - b.lower;
        if (i < 0 || i >= b.count) throw vb::Error(vb::err::SubscriptOutOfRange);
        // For Dim a(2, 3) the strides are 1 and 3, so a(1, 2) is at 1 + 2 * 3 = 7.
        offset += static_cast<size_t>(i) * stride;
        stride *= static_cast<size_t>(b.count);
    }
    return array.data[offset];
}

}  // namespace vbs
