/*
 * Loads and saves a window's position, size and state as values of one key. Reading accepts DWord
 * values as well as decimal text, while writing produces text only. A vb::Error from the store
 * ends here, so callers see empty fields or a plain return.
 */
#include "platform/registry/WindowPlacement.h"

#include <charconv>
#include <string>

#include "platform/registry/Registry.h"
#include "platform/vb/Error.h"

namespace registry {
namespace {

std::optional<int> WholeNumber(const Key& key, std::string_view name) {
    std::optional<Value> value = key.QueryValue(name);
    if (!value) return std::nullopt;
    // The bits are taken over as a signed number, so 0xFFFFFFFF reads as -1.
    if (value->type == ValueType::DWord) return static_cast<int>(value->number);
    // Text from the first NUL on is ignored; without a NUL, find returns npos and the whole text
    // stays.
    std::string text = value->text.substr(0, value->text.find('\0'));
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text and fit an int: "120" is accepted, "12.5" and "120 " are not.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

}  // namespace

StoredPlacement ReadStoredPlacement(std::string_view keyPath, std::string_view stateName) {
    try {
        std::optional<Key> key = OpenKey(keyPath);
        if (!key) return {};
        return {WholeNumber(*key, "Left"), WholeNumber(*key, "Top"), WholeNumber(*key, "Width"),
                WholeNumber(*key, "Height"), WholeNumber(*key, stateName)};
    } catch (const vb::Error&) {
        return {};
    }
}

void WriteStoredPlacement(std::string_view keyPath, const PlacementValues& values,
                          std::string_view stateName) {
    try {
        Key key = CreateKey(keyPath);
        // Each SetString rewrites the file by itself, so another process can see some of the new
        // values before the rest.
        key.SetString("Height", std::to_string(values.height));
        key.SetString("Left", std::to_string(values.left));
        key.SetString("Top", std::to_string(values.top));
        key.SetString("Width", std::to_string(values.width));
        key.SetString(stateName, std::to_string(values.state));
    } catch (const vb::Error&) {
        // Left as it was.
    }
}

}  // namespace registry
