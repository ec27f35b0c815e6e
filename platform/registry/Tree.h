#pragma once
// The settings store in memory, and its text file form.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"

namespace registry {

struct KeyData {
    std::string path;  // spelled as created
    std::vector<NamedValue> values;
};

// Keys by their case-folded path. Every key's parents are present too, roots excepted.
using Tree = std::map<std::string, KeyData>;

// A key path with separators tidied and its root checked; raises error 5 when it is not a valid path.
std::string NormalizedKeyPath(std::string_view path);
std::string FoldedKeyPath(std::string_view normalizedPath);
bool IsRoot(std::string_view normalizedPath);

// The key, created with any missing parents; existing keys on the way keep their spelling.
KeyData& CreateKeyIn(Tree& tree, const std::string& normalizedPath);

// Value names compare ignoring case; a set value keeps its place, a new one goes last.
void SetValueIn(KeyData& key, NamedValue entry);
bool DeleteValueIn(KeyData& key, std::string_view name);
// Removes the key and everything below it; false when it was not there.
bool DeleteKeyIn(Tree& tree, const std::string& normalizedPath);
// Direct subkeys, in the tree's order.
std::vector<const KeyData*> SubKeysIn(const Tree& tree, const std::string& normalizedPath);

// The file: "[key path]" lines, each followed by its values as "name"="text" or "name"=dword:hex.
// Quotes, backslashes and control characters inside quotes are escaped (\" \\ \xHH). Lines the
// reader does not understand are skipped, so a damaged line costs that line only.
Tree ParseStore(std::string_view text);
std::string FormatStore(const Tree& tree);

}  // namespace registry
