/*
 * Wraps the settings store so that every exception becomes an empty handle or False. A handle
 * comes from one of the two open functions, goes to the read or write function and is emptied by
 * CloseKey.
 */
#include "viewer/shell/basRegistry.h"

#include "viewer/shell/FileNames.h"

namespace viewer {
namespace {

constexpr size_t kLongestValue = 259;

}  // namespace

KeyHandle OpenKeyForWrite(const std::string& path) {
    try {
        return registry::CreateKey(path);
    } catch (...) {
        return std::nullopt;
    }
}

KeyHandle OpenKeyForRead(const std::string& path) {
    try {
        return registry::OpenKey(path);
    } catch (...) {
        return std::nullopt;
    }
}

bool CloseKey(KeyHandle& handle) {
    // Noted before the reset empties the handle; closing a second time therefore answers False.
    const bool open = handle.has_value();
    handle.reset();
    return open;
}

bool WriteStringValue(const KeyHandle& handle, const std::string& name, const std::string& text) {
    if (!handle) return false;
    try {
        handle->SetString(name, text);
        return true;
    } catch (...) {
        return false;
    }
}

bool ReadStringValue(const KeyHandle& handle, const std::string& name, std::string& text) {
    text.clear();
    if (!handle) return false;
    try {
        std::optional<std::string> stored = handle->QueryString(name);
        // The whole stored length counts, before the cut at a NUL: 259 characters pass, 260 do
        // not.
        if (!stored || stored->size() > kLongestValue) return false;
        text = TrimNull(*stored);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace viewer
