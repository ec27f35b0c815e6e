/*
 * Keeps the hub's last folder and window placement as registry texts. Reading turns each placement
 * text into a 16-bit number through LeadingNumber, and writing clips to the same range, so a
 * stored value reads back unchanged. Placement errors fall back to the defaults in memory or are
 * dropped. The folder functions never create the product key, because GetLastFolder takes its
 * absence as the sign of a broken installation.
 */
#include "setup/hub/SetupRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/fs/Path.h"
#include "platform/registry/Registry.h"
#include "platform/trace/Trace.h"
#include "platform/vb/Error.h"

namespace jxsetup {
namespace {

constexpr std::string_view kSetupRegistryModule = "mRegistryEdit";
constexpr std::string_view kLastFolder = "LastFolder";
constexpr std::string_view kHeight = "Height";
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kLeft = "Left";
constexpr int kMinimised = 1;

// Limits rather than wraps: 40000 becomes 32767, where a plain cast to 16 bits would turn it
// negative.
int Clip16(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

void WriteLastFolderValue(std::string_view folder) {
    try {
        // Opens and does not create the key; creating it here would hide a broken installation
        // from GetLastFolder.
        if (const std::optional<registry::Key> key = registry::OpenKey(kProductKey))
            key->SetString(kLastFolder, folder);
    } catch (const vb::Error&) {
        // Not kept: the next start opens the program's folder.
    }
}

int ValueOf(const registry::Key& key, std::string_view name) {
    const std::optional<std::string> text = key.QueryString(name);
    return text ? LeadingNumber(*text) : 0;
}

}  // namespace

// Skips leading spaces, takes one optional sign and stops at the first character that is no digit:
// "  -12px" gives -12, "abc" gives 0.
int LeadingNumber(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative || (at < text.size() && text[at] == '+')) ++at;
    long long number = 0;
    // The cap at 1,000,000 keeps a long run of digits from overflowing, yet lies far enough
    // outside 16 bits that Clip16 still returns the limit.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        number = std::min<long long>(number * 10 + (text[at] - '0'), 1'000'000);
    return Clip16(negative ? -number : number);
}

std::optional<std::string> GetLastFolder(std::string_view programFolder) {
    std::optional<registry::Key> key;
    try {
        key = registry::OpenKey(kProductKey);
    } catch (const vb::Error&) {
        // A key that can't be opened is treated like a missing one.
        key.reset();
    }
    if (!key) return std::nullopt;
    std::optional<std::string> folder = key->QueryString(kLastFolder);
    if (!folder) {
        ClearLastFolder();
        folder = std::string();
    }
    std::string text = folder->substr(0, folder->find('\0'));
    // An empty value means no folder was saved yet. With "/srv/jx" as the program folder the
    // result is "/srv/jx/"; a text already ending in a separator is left alone, and two empty
    // texts give an empty result.
    if (text.empty()) text = programFolder;
    if (!text.empty() && !files::IsSeparator(text.back())) text = files::WithTrailingSeparator(text);
    return text;
}

void SaveLastFolder(std::string_view folder) {
    WriteLastFolderValue(folder);
}

void ClearLastFolder() {
    WriteLastFolderValue("");
}

void WriteDefaultWindowInfo() {
    const WindowValues defaults;
    try {
        const registry::Key key = registry::CreateKey(kWindowKey);
        key.SetString(kHeight, std::to_string(defaults.height));
        key.SetString(kLeft, std::to_string(defaults.left));
        key.SetString(kTop, std::to_string(defaults.top));
        key.SetString(kWidth, std::to_string(defaults.width));
        key.SetString(kStateValue, std::to_string(defaults.state));
    } catch (const vb::Error&) {
        // The defaults are used from memory when the store can't take them.
    }
}

WindowValues ReadWindowValues(std::string_view formName) {
    trace::DebugPrint(kSetupRegistryModule, "ReadRegWindowInfo",
                      "Reading Registry Window Settings for: " + std::string(formName));
    WindowValues values;
    try {
        std::optional<registry::Key> key = registry::OpenKey(kWindowKey);
        if (!key) {
            WriteDefaultWindowInfo();
            // Opened again because the defaults may not have been written; if the key is still
            // missing, the defaults in memory are returned.
            key = registry::OpenKey(kWindowKey);
        }
        if (!key) return values;
        values.height = ValueOf(*key, kHeight);
        values.width = ValueOf(*key, kWidth);
        values.top = ValueOf(*key, kTop);
        values.left = ValueOf(*key, kLeft);
        values.state = ValueOf(*key, kStateValue);
    } catch (const vb::Error&) {
        // A fresh set, since `values` may already hold some stored numbers and a mix of stored and
        // default sizes must not get out.
        return WindowValues{};
    }
    return values;
}

void WriteWindowValues(std::string_view formName, WindowValues values) {
    trace::DebugPrint(kSetupRegistryModule, "WriteRegWindowInfo",
                      "Writting Registry Window Settings for: " + std::string(formName));
    // Keeps the next start from opening the window minimised.
    if (values.state == kMinimised) values.state = 0;
    const auto text = [](int value) { return std::to_string(Clip16(value)); };
    try {
        const registry::Key key = registry::CreateKey(kWindowKey);
        key.SetString(kHeight, text(values.height));
        key.SetString(kLeft, text(values.left));
        key.SetString(kTop, text(values.top));
        key.SetString(kWidth, text(values.width));
        key.SetString(kStateValue, text(values.state));
    } catch (const vb::Error&) {
        // The placement is a convenience; a store that refuses it costs only that.
    }
}

}  // namespace jxsetup
