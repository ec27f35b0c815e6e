#pragma once
// The declared types of the engine's properties: how a let converts the value it is given and how
// a get hands the stored value back. Property tables name a kind per member.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace jxaccess {

// The component named in the errors the engine's members raise.
inline constexpr std::string_view kErrorSource = "JXaccessClass";

// Runs `step`; an error it raises reaches the caller with the engine as its source.
template <class Step>
decltype(auto) RaisingAsEngine(Step&& step) {
    try {
        return step();
    } catch (const vb::Error& e) {
        if (!e.Source().empty()) throw;
        throw vb::Error(e.Number(), std::string(kErrorSource), e.Description());
    }
}

// Text: Null is an invalid use of Null (94); everything else takes its text form.
struct TextKind {
    using type = std::string;
    static type From(const vb::Variant& v) {
        if (v.IsNull()) throw vb::Error(vb::err::InvalidUseOfNull, std::string(kErrorSource));
        return vb::CStr(v);
    }
    static vb::Variant To(const type& v) { return vb::Variant(v); }
};

// Integer: 16 bits, halves to even; 6 out of range, 13 not a number, 94 Null.
struct IntegerKind {
    using type = int16_t;
    static type From(const vb::Variant& v) { return vb::CInt(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
};

// Long: 32 bits, same rules as Integer.
struct LongKind {
    using type = int32_t;
    static type From(const vb::Variant& v) { return vb::CLng(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
};

// Double: 13 for a value that is not a number.
struct DoubleKind {
    using type = double;
    static type From(const vb::Variant& v) { return vb::CDbl(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
};

// A limit value: anything that is no number stores 0; never fails.
struct NumberOrZeroKind {
    using type = double;
    static type From(const vb::Variant& v) { return vb::NumberOrZero(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
};

// Any value, stored and returned as given.
struct VariantKind {
    using type = vb::Variant;
    static type From(const vb::Variant& v) { return v; }
    static vb::Variant To(const type& v) { return v; }
};

struct BooleanKind {
    using type = bool;
    static type From(const vb::Variant& v) { return vb::CBool(v); }
    static vb::Variant To(type v) { return vb::Variant(v); }
};

// How a member's value is written in a template and read back from it.
enum class TemplateForm {
    None,        // not kept in the template
    Text,        // trimmed text
    UpperText,   // trimmed text, stored upper-cased
    Path,        // relative to the application folder when inside it
    Number,      // plain decimal; integers rounded half to even by the member's let
    Bounded,     // MAX and MIN: the field's own mask
    LimitFlag,   // first character of a limit line
    LimitValue,  // the number after a limit line's flag
};

// A property that scripts and the template reach by name.
template <class Owner>
struct Property {
    std::string_view name;
    std::string_view key;  // template or file key; empty when none
    TemplateForm form;
    vb::Variant (*get)(const Owner&);
    void (*let)(Owner&, const vb::Variant&);
};

}  // namespace jxaccess

namespace jxaccess {

// The property of that script name (any case); 438 when the class has none.
template <class Owner>
const Property<Owner>& FindProperty(std::span<const Property<Owner>> table, std::string_view name) {
    for (const auto& p : table) {
        if (p.name.size() == name.size() && vb::StrComp(p.name, name, vb::vbTextCompare) == 0) return p;
    }
    throw vb::Error(vb::err::ObjectDoesntSupportMember, std::string(kErrorSource));
}

template <class Owner>
vb::Variant GetProperty(std::span<const Property<Owner>> table, const Owner& owner, std::string_view name) {
    return FindProperty(table, name).get(owner);
}

template <class Owner>
void LetProperty(std::span<const Property<Owner>> table, Owner& owner, std::string_view name,
                 const vb::Variant& value) {
    const auto& p = FindProperty(table, name);
    if (!p.let) throw vb::Error(vb::err::PropertyIsReadOnly, std::string(kErrorSource));
    RaisingAsEngine([&] { p.let(owner, value); });
}

}  // namespace jxaccess

namespace jxaccess {

// The kind of a stored C++ type, for tables that list members by name only.
template <class T>
struct KindOf;
template <>
struct KindOf<std::string> {
    using type = TextKind;
};
template <>
struct KindOf<int16_t> {
    using type = IntegerKind;
};
template <>
struct KindOf<int32_t> {
    using type = LongKind;
};
template <>
struct KindOf<double> {
    using type = DoubleKind;
};
template <>
struct KindOf<bool> {
    using type = BooleanKind;
};

}  // namespace jxaccess
