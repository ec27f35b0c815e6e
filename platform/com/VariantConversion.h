#pragma once
// How a C++ value becomes a Variant and back, for member calls, script properties and property
// bags alike, so that every caller converts by the same rules:
//   bool CBool, uint8_t CByte, int16_t CInt, int32_t CLng (both halves to even; 6 out of range,
//   13 not a number, 94 Null), float CSng, double CDbl, std::string CStr (94 Null), vb::Currency,
//   vb::Date, vb::Variant as given, an enumeration as a Long, std::shared_ptr<X> for an object type X
//   (Nothing gives nullptr, another object 13).
// A library type that is none of these specializes com::VariantConversion<T> with
//   static T From(const vb::Variant&) and static vb::Variant To(const T&).
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace com {

template <class T>
struct VariantConversion;

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasVariantConversion = requires(const vb::Variant& v, const T& t) {
    {VariantConversion<T>::From(v)};
    {VariantConversion<T>::To(t)};
};

}  // namespace detail

template <class T>
T FromVariant(const vb::Variant& value) {
    if constexpr (detail::HasVariantConversion<T>) {
        return VariantConversion<T>::From(value);
    } else if constexpr (std::is_same_v<T, vb::Variant>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return vb::CBool(value);
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return vb::CByte(value);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        return vb::CInt(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return vb::CLng(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return vb::CSng(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return vb::CDbl(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return vb::CStr(value);
    } else if constexpr (std::is_same_v<T, vb::Currency>) {
        return vb::CCur(value);
    } else if constexpr (std::is_same_v<T, vb::Date>) {
        return vb::Date{vb::CDate(value)};
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(vb::CLng(value));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (!value.IsObject()) throw vb::Error(vb::err::TypeMismatch);
        vb::ObjectPtr object = value.AsObject();
        if (!object) return nullptr;
        auto typed = std::dynamic_pointer_cast<typename T::element_type>(object);
        if (!typed) throw vb::Error(vb::err::TypeMismatch);
        return typed;
    } else {
        static_assert(!sizeof(T), "no conversion from Variant to this type");
    }
}

template <class R>
vb::Variant ToVariant(R&& value) {
    using T = std::decay_t<R>;
    if constexpr (detail::HasVariantConversion<T>) {
        return VariantConversion<T>::To(value);
    } else if constexpr (std::is_same_v<T, vb::Variant>) {
        return std::forward<R>(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> ||
                         std::is_same_v<T, int16_t> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double> || std::is_same_v<T, vb::Currency> ||
                         std::is_same_v<T, vb::Date>) {
        return vb::Variant(value);
    } else if constexpr (std::is_enum_v<T>) {
        return vb::Variant(static_cast<int32_t>(value));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(int32_t)) {
        return vb::Variant(static_cast<int32_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return vb::Variant(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return vb::Variant(std::string(std::forward<R>(value)));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        return vb::Variant(vb::ObjectPtr(std::forward<R>(value)));
    } else if constexpr (std::is_same_v<T, std::vector<vb::Variant>>) {
        return vb::Variant::MakeArray(std::forward<R>(value));
    } else {
        static_assert(!sizeof(T), "no conversion from this type to Variant");
    }
}

}  // namespace com
