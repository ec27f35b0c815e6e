// The settings store file, parsed and written back as every program's settings are.
#include "fuzz/FuzzInput.h"
#include "platform/registry/Tree.h"

namespace jxfuzz {

std::vector<std::string> Seeds() {
    registry::Tree tree;
    registry::KeyData& key = registry::CreateKeyIn(
        tree, registry::NormalizedKeyPath("HKEY_LOCAL_MACHINE\\SOFTWARE\\Jexline\\Settings"));
    registry::SetValueIn(key, {"Folder", registry::Value::String("C:\\Apps \"quoted\"\t")});
    registry::SetValueIn(key, {"Count", registry::Value::DWord(42)});
    return {registry::FormatStore(tree)};
}

void Feed(std::string_view bytes) {
    const registry::Tree tree = registry::ParseStore(bytes);
    // What was read is written the same way and reads back the same.
    const std::string text = registry::FormatStore(tree);
    if (registry::FormatStore(registry::ParseStore(text)) != text) __builtin_trap();
}

}  // namespace jxfuzz
