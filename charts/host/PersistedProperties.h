#pragma once
// A control lists each saved property once: its key, how to read it, how to store a restored
// value and its default. Saving writes the keys in list order and leaves out every value equal
// to its default; restoring reads a missing key as that same default.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/host/PropertyBag.h"
#include "charts/host/StdFont.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts {

template <class T>
vb::Variant ToBagValue(const T& value) {
    if constexpr (std::is_same_v<T, StdFont>)
        return FontVariant(value);
    else
        return vb::Variant(value);
}

template <class T>
T FromBagValue(const vb::Variant& value) {
    if constexpr (std::is_same_v<T, StdFont>)
        return FontOf(value);
    else if constexpr (std::is_same_v<T, bool>)
        return vb::CBool(value);
    else if constexpr (std::is_same_v<T, int16_t>)
        return vb::CInt(value);
    else if constexpr (std::is_same_v<T, int32_t>)
        return vb::CLng(value);
    else if constexpr (std::is_same_v<T, float>)
        return vb::CSng(value);
    else if constexpr (std::is_same_v<T, double>)
        return vb::CDbl(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return vb::CStr(value);
    else
        static_assert(sizeof(T) == 0, "no bag conversion for this type");
}

template <class Control>
class PersistedProperties {
public:
    // get(control) -> T, store(control, T), defaultOf(control) -> T.
    template <class T, class Get, class Store, class DefaultOf>
    PersistedProperties& KeyWithDefault(std::string name, Get get, Store store, DefaultOf defaultOf) {
        Entry entry;
        entry.name = std::move(name);
        entry.write = [get, defaultOf, key = entry.name](const Control& c, PropertyBag& bag) {
            const T value = get(c);
            if (!(value == static_cast<T>(defaultOf(c)))) bag.WriteProperty(key, ToBagValue<T>(value));
        };
        entry.read = [store, defaultOf, key = entry.name](Control& c, const PropertyBag& bag) {
            store(c,
                  bag.Contains(key) ? FromBagValue<T>(bag.ReadProperty(key)) : static_cast<T>(defaultOf(c)));
        };
        entries_.push_back(std::move(entry));
        return *this;
    }

    template <class T, class Get, class Store>
    PersistedProperties& Key(std::string name, Get get, Store store, T defaultValue) {
        return KeyWithDefault<T>(std::move(name), get, store,
                                 [defaultValue](const Control&) { return defaultValue; });
    }

    void Write(const Control& control, PropertyBag& bag) const {
        for (const Entry& entry : entries_) entry.write(control, bag);
    }

    // Reads the keys in readOrder (list order when empty). The first error stops the reading
    // silently: the keys not yet read keep their values. Answers whether every key was read.
    bool Read(Control& control, const PropertyBag& bag,
              const std::vector<std::string_view>& readOrder = {}) const {
        try {
            if (readOrder.empty()) {
                for (const Entry& entry : entries_) entry.read(control, bag);
            } else {
                for (std::string_view name : readOrder) Find(name).read(control, bag);
            }
            return true;
        } catch (const vb::Error&) {
            return false;
        }
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Entry& entry : entries_) keys.push_back(entry.name);
        return keys;
    }

private:
    struct Entry {
        std::string name;
        std::function<void(const Control&, PropertyBag&)> write;
        std::function<void(Control&, const PropertyBag&)> read;
    };

    const Entry& Find(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.name == name) return entry;
        throw vb::Error(vb::err::InvalidProcedureCall);
    }

    std::vector<Entry> entries_;
};

}  // namespace jxcharts
