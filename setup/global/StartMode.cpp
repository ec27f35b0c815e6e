/*
 * Turns the start argument into a mode, and keeps the window placement in the registry as decimal
 * text. Reading and writing both clip to 16 bits, so a written value reads back unchanged, and a
 * registry error raised as vb::Error never reaches the caller.
 */
#include "setup/global/StartMode.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxglobal {
namespace {

constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kHeight = "Height";
constexpr std::string_view kState = "State";

// Placement values are kept in 16 bits: a larger one stands at the nearest end of the range, as
// the other programs that share the key keep it.
int Clip16(long value) {
    return static_cast<int>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// Accepts leading blanks, one sign and then digits, and stops at the first other character: "
// -12x" gives -12.
int ValueOf(const registry::Key& key, std::string_view name) {
    const std::optional<std::string> text = key.QueryString(name);
    if (!text) return 0;
    const std::string value = text->substr(0, text->find('\0'));
    size_t at = 0;
    while (at < value.size() && value[at] == ' ') ++at;
    const bool negative = at < value.size() && value[at] == '-';
    if (negative || (at < value.size() && value[at] == '+')) ++at;
    long number = 0;
    // The limit keeps number from overflowing on long digit strings: it never passes 999999, which
    // is already beyond 16 bits and so clips to the same end. The cast matters because isdigit is
    // undefined for negative char values.
    for (; at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])) && number < 100000; ++at)
        number = number * 10 + (value[at] - '0');
    return Clip16(negative ? -number : number);
}

}  // namespace

Mode ModeFromCommandLine(std::string_view commandLine) {
    // Only the case is evened out; a trailing blank after "@RULES" gives None.
    const std::string mode = vb::UCase(commandLine);
    if (mode == "@RULES") return Mode::Rules;
    if (mode == "@SECURITY") return Mode::Security;
    if (mode == "@UNITS") return Mode::Units;
    return Mode::None;
}

WindowInfo ReadRegWindowInfo() {
    WindowInfo info;
    try {
        const std::optional<registry::Key> key = registry::OpenKey(kWindowKey);
        if (!key) return info;
        info.keyFound = true;
        info.height = ValueOf(*key, kHeight);
        info.width = ValueOf(*key, kWidth);
        info.top = ValueOf(*key, kTop);
        info.left = ValueOf(*key, kLeft);
        info.state = ValueOf(*key, kState);
    } catch (const vb::Error&) {
        // Values read before the error may remain in info, so keyFound tells whether the reading
        // was complete.
        info.keyFound = false;
    }
    return info;
}

void WriteRegWindowInfo(const WindowInfo& info) {
    const auto text = [](int value) { return std::to_string(Clip16(value)); };
    try {
        const registry::Key key = registry::CreateKey(kWindowKey);
        key.SetString(kHeight, text(info.height));
        key.SetString(kLeft, text(info.left));
        key.SetString(kTop, text(info.top));
        key.SetString(kWidth, text(info.width));
        key.SetString(kState, text(info.state));
    } catch (const vb::Error&) {
        // The placement is a convenience; a store that cannot be written costs only that.
    }
}

}  // namespace jxglobal
