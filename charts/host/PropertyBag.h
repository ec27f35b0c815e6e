#pragma once
// The container's store of a control's saved properties: values under the property's name, in
// the order written. Names compare ignoring ASCII case. How a container keeps the bag on disk is
// its own business.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb/Variant.h"

namespace jxcharts {

class PropertyBag {
public:
    // The stored value, or defaultValue when the name is not in the bag.
    vb::Variant ReadProperty(std::string_view name, const vb::Variant& defaultValue = {}) const;
    // Stores value, replacing an earlier one of that name in its place.
    void WriteProperty(std::string_view name, const vb::Variant& value);
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    void Remove(std::string_view name);
    // Names in the order first written.
    std::vector<std::string> Names() const;
    bool Empty() const { return entries_.empty(); }

private:
    const vb::Variant* Find(std::string_view name) const;

    std::vector<std::pair<std::string, vb::Variant>> entries_;
};

}  // namespace jxcharts
