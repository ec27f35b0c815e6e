/*
 * Keeps the lines in file order and sends each 1-based index through one range check.
 */
#include "platform/ini/INIlines.h"

#include "platform/vb/Error.h"

namespace ini {

INIline& INIlines::Add(std::string group, std::string section, std::string value) {
    lines_.push_back(
        std::make_unique<INIline>(INIline{std::move(group), std::move(section), std::move(value)}));
    return *lines_.back();
}

size_t INIlines::PositionOf(int32_t index) const {
    // Checked before the cast, so 0 or a negative index cannot wrap to a huge offset; on an empty
    // list every index raises.
    if (index < 1 || index > Count()) throw vb::Error(vb::err::SubscriptOutOfRange);
    return static_cast<size_t>(index - 1);
}

INIline& INIlines::Item(int32_t index) {
    return *lines_[PositionOf(index)];
}

const INIline& INIlines::Item(int32_t index) const {
    return *lines_[PositionOf(index)];
}

void INIlines::Remove(int32_t index) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(PositionOf(index)));
}

}  // namespace ini
