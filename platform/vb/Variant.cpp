/*
 * Implements deep copying for a tagged value, array construction, and the mapping from stored
 * alternative to script type number. Copying clones an array, while an object stays shared through
 * its pointer. Elements are themselves such values, so copying an array clones nested arrays too.
 * Type() depends on the order of the alternatives in Storage, and the numeric test builds on it.
 */
#include "platform/vb/Variant.h"

namespace vb {

namespace {
Variant::Storage CopyStorage(const Variant::Storage& s) {
    // A null ArrayPtr has nothing to clone and falls through to the plain copy.
    if (auto a = std::get_if<Variant::ArrayPtr>(&s); a && *a) {
        return Variant::ArrayPtr(std::make_shared<SafeArray>(**a));
    }
    return s;
}
}  // namespace

Variant::Variant(const Variant& other) : v_(other.v_) {
    // The initializer has only shared the pointer; replacing it here separates the two arrays.
    if (auto a = std::get_if<ArrayPtr>(&v_); a && *a) *a = std::make_shared<SafeArray>(**a);
}

Variant& Variant::operator=(const Variant& other) {
    if (this == &other) return *this;
    // What this holds may own `other` (an element of its array, a member of its object): copy first,
    // then let the old value go.
    const bool mayOwnOther = std::holds_alternative<ArrayPtr>(v_) || std::holds_alternative<ObjectPtr>(v_);
    // CopyStorage returns a finished temporary, so v_ gives up its old value only after `other`
    // has been read.
    if (mayOwnOther || std::holds_alternative<ArrayPtr>(other.v_))
        v_ = CopyStorage(other.v_);
    else
        v_ = other.v_;
    return *this;
}

Variant Variant::MakeArray(std::vector<Variant> values) {
    auto a = std::make_shared<SafeArray>();
    a->bounds.push_back({0, static_cast<int32_t>(values.size())});
    a->data = std::move(values);
    return Variant(std::move(a));
}

Variant Variant::MakeArray(const std::vector<SafeArray::Bound>& bounds) {
    auto a = std::make_shared<SafeArray>();
    a->bounds = bounds;
    // Starting at 1 lets the counts multiply: counts 3 and 2 give 6 elements. No bounds, or a
    // count of zero or less, gives none.
    size_t n = bounds.empty() ? 0 : 1;
    for (const auto& b : bounds) n *= static_cast<size_t>(b.count > 0 ? b.count : 0);
    a->data.resize(n);
    return Variant(std::move(a));
}

VarType Variant::Type() const {
    switch (v_.index()) {
        case 0: return VarType::Empty;
        case 1: return VarType::Null;
        case 2: return VarType::Integer;
        case 3: return VarType::Long;
        case 4: return VarType::Single;
        case 5: return VarType::Double;
        case 6: return VarType::Currency;
        case 7: return VarType::Date;
        case 8: return VarType::String;
        case 9: return VarType::Object;
        case 10: return VarType::Error;
        case 11: return VarType::Boolean;
        case 12: return VarType::Byte;
        // Bytes report 0x2000 | 17 = 0x2011; the default branch reports 0x2000 | 12 = 0x200C for
        // ArrayPtr.
        case 13:
            return static_cast<VarType>(static_cast<int>(VarType::Array) | static_cast<int>(VarType::Byte));
        default:
            return static_cast<VarType>(static_cast<int>(VarType::Array) |
                                        static_cast<int>(VarType::Variant));
    }
}

bool Variant::IsMissing() const {
    auto e = std::get_if<ErrorValue>(&v_);
    return e && e->scode == DISP_E_PARAMNOTFOUND;
}

bool Variant::IsNumericType() const {
    switch (Type()) {
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double:
        case VarType::Currency:
        case VarType::Byte:
        case VarType::Boolean: return true;
        default: return false;
    }
}

ObjectPtr Variant::AsObject() const {
    auto o = std::get_if<ObjectPtr>(&v_);
    return o ? *o : nullptr;
}

SafeArray* Variant::AsArray() const {
    auto a = std::get_if<ArrayPtr>(&v_);
    return a ? a->get() : nullptr;
}

}  // namespace vb
