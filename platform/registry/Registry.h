#pragma once
// The settings store: a tree of keys with named, typed values, addressed by the system's own key
// paths ("HKEY_LOCAL_MACHINE\SOFTWARE\Tarvenic\Products\JX50\Options"). Key and value names are
// compared ignoring letter case and keep the spelling they were created with.
//
// The store is one text file: env JX_REGISTRY, else $XDG_CONFIG_HOME/jexline/registry.txt
// (~/.config/jexline/registry.txt). It is read on first use and again whenever it changed on disk;
// every change re-reads the file, applies itself and replaces the file, so two processes that change
// different values both keep theirs. Failures to read or write the file raise vb::Error from the
// file layer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace registry {

enum class ValueType { String, DWord };

struct Value {
    ValueType type = ValueType::String;
    std::string text;     // String values
    uint32_t number = 0;  // DWord values

    static Value String(std::string text) { return {ValueType::String, std::move(text), 0}; }
    static Value DWord(uint32_t number) { return {ValueType::DWord, {}, number}; }
    bool operator==(const Value&) const = default;
};

struct NamedValue {
    std::string name;
    Value value;
};

// An open key. Like a handle it names a key rather than holding it, so a const Key still changes
// the store. It names a path; it stays usable when another process deletes the key, and a value
// set through it then creates the key again.
class Key {
public:
    // The key path as the store spells it.
    const std::string& Path() const { return path_; }

    std::optional<Value> QueryValue(std::string_view name) const;
    // The text of a String value / the number of a DWord value; nothing when the value is missing
    // or of the other type.
    std::optional<std::string> QueryString(std::string_view name) const;
    std::optional<uint32_t> QueryDWord(std::string_view name) const;

    void SetValue(std::string_view name, const Value& value) const;
    void SetString(std::string_view name, std::string_view text) const {
        SetValue(name, Value::String(std::string(text)));
    }
    void SetDWord(std::string_view name, uint32_t number) const { SetValue(name, Value::DWord(number)); }
    // False when there was no such value.
    bool DeleteValue(std::string_view name) const;

    // Names of the direct subkeys, sorted ignoring case.
    std::vector<std::string> EnumKeys() const;
    // The values in the order they were first set.
    std::vector<NamedValue> EnumValues() const;
    size_t CountValues() const;

    // Subkeys relative to this key ("Options\Window").
    std::optional<Key> OpenSubKey(std::string_view relativePath) const;
    Key CreateSubKey(std::string_view relativePath) const;
    // Deletes a subkey with everything below it; false when it did not exist.
    bool DeleteSubKey(std::string_view relativePath) const;

private:
    friend std::optional<Key> OpenKey(std::string_view);
    friend Key CreateKey(std::string_view);
    explicit Key(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

// Root names: HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, HKEY_USERS,
// HKEY_CURRENT_CONFIG. Another root, an empty name or a name holding a control character raises
// error 5 (invalid procedure call). Leading, trailing and repeated backslashes do not count.
// Opening fails (nothing) when the key does not exist.
std::optional<Key> OpenKey(std::string_view path);
// Opens the key, creating it and any missing parents.
Key CreateKey(std::string_view path);
// Deletes the key with everything below it; false when it did not exist. A root cannot be deleted.
bool DeleteKey(std::string_view path);

// Keys of the platform's own settings, read by the file layer (Folders.h): values "SystemDirectory"
// and "ProgramDirectory" under PlatformKey, one value per drive ("C", "D", ..., "UNC") under DrivesKey,
// each naming a folder of this machine.
inline constexpr std::string_view PlatformKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Platform";
inline constexpr std::string_view DrivesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvenic\\Platform\\Drives";

// The store's file (native path).
std::string StoreFile();
// Uses another file from now on (tests, tools); an empty path goes back to the default.
void UseStoreFile(std::string_view path);

}  // namespace registry
