/*
 * Turns key paths into lookups and edits on the shared settings tree. Reads go through
 * CurrentTree, which picks up changes on disk, and writes go through ChangeTree, which edits a
 * freshly read copy and saves it. A Key carries only its path, so each method looks its entry up
 * anew and no pointer into the tree is kept between calls. Static initialization also hands the
 * file layer the callbacks through which it asks this store for its folders.
 */
#include "platform/registry/Registry.h"

#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/registry/Store.h"
#include "platform/vb/Error.h"

namespace registry {

namespace {

// The result points into `tree`, so use it before the next CurrentTree or ChangeTree call, which
// may replace that tree.
const KeyData* FindKey(const Tree& tree, const std::string& normalizedPath) {
    const auto it = tree.find(FoldedKeyPath(normalizedPath));
    return it == tree.end() ? nullptr : &it->second;
}

// Joining first and normalizing afterwards tidies stray backslashes at the seam. An empty relative
// path therefore names the key itself.
std::string Below(const std::string& path, std::string_view relativePath) {
    return NormalizedKeyPath(path + "\\" + std::string(relativePath));
}

// The file layer's folder settings come from here (see Folders.h). Installing them where the store
// lives means every program that keeps settings also maps drives through them.
[[maybe_unused]] const bool folderSettingsInstalled = [] {
    // Opens the key on every call, so the answer follows the store as it is then. A missing key, a
    // missing value and a DWord value all give nothing.
    auto platformValue = [](std::string_view key, std::string_view name) -> std::optional<std::string> {
        const auto opened = OpenKey(key);
        return opened ? opened->QueryString(name) : std::nullopt;
    };
    files::InstallFolderSettings({
        [=](std::string_view drive) { return platformValue(DrivesKey, drive); },
        [=] { return platformValue(PlatformKey, "SystemDirectory"); },
        [=] { return platformValue(PlatformKey, "ProgramDirectory"); },
    });
    return true;
}();

}  // namespace

std::optional<Key> OpenKey(std::string_view path) {
    std::string normalized = NormalizedKeyPath(path);
    // A root opens even when the tree has no entry for it, because FormatStore leaves roots
    // without values out of the file.
    if (IsRoot(normalized)) return Key(std::move(normalized));
    const KeyData* key = FindKey(CurrentTree(), normalized);
    if (!key) return std::nullopt;
    return Key(key->path);
}

Key CreateKey(std::string_view path) {
    const std::string normalized = NormalizedKeyPath(path);
    if (IsRoot(normalized)) return Key(normalized);
    // An existing key is answered from memory, without taking the lock or rewriting the file.
    if (const KeyData* key = FindKey(CurrentTree(), normalized)) return Key(key->path);
    std::string spelled;
    ChangeTree([&](Tree& tree) {
        // Asked again on the freshly read tree, and before CreateKeyIn adds the key: another
        // process may have created it since the look above. The false result then saves a needless
        // write.
        const bool added = !FindKey(tree, normalized);
        spelled = CreateKeyIn(tree, normalized).path;
        return added;
    });
    return Key(spelled);
}

bool DeleteKey(std::string_view path) {
    const std::string normalized = NormalizedKeyPath(path);
    if (IsRoot(normalized)) throw vb::Error(vb::err::InvalidProcedureCall);
    return ChangeTree([&](Tree& tree) { return DeleteKeyIn(tree, normalized); });
}

std::optional<Value> Key::QueryValue(std::string_view name) const {
    const KeyData* key = FindKey(CurrentTree(), path_);
    if (!key) return std::nullopt;
    for (const auto& entry : key->values) {
        if (files::EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

std::optional<std::string> Key::QueryString(std::string_view name) const {
    auto value = QueryValue(name);
    if (!value || value->type != ValueType::String) return std::nullopt;
    return std::move(value->text);
}

std::optional<uint32_t> Key::QueryDWord(std::string_view name) const {
    const auto value = QueryValue(name);
    if (!value || value->type != ValueType::DWord) return std::nullopt;
    return value->number;
}

void Key::SetValue(std::string_view name, const Value& value) const {
    ChangeTree([&](Tree& tree) {
        // CreateKeyIn instead of a lookup brings back a key deleted since it was opened, together
        // with its parents. The change always returns true, so setting an equal value still
        // rewrites the file.
        SetValueIn(CreateKeyIn(tree, path_), {std::string(name), value});
        return true;
    });
}

bool Key::DeleteValue(std::string_view name) const {
    return ChangeTree([&](Tree& tree) {
        const auto it = tree.find(FoldedKeyPath(path_));
        // A missing key or value gives false, and ChangeTree then leaves the file untouched.
        return it != tree.end() && DeleteValueIn(it->second, name);
    });
}

std::vector<std::string> Key::EnumKeys() const {
    std::vector<std::string> names;
    for (const KeyData* key : SubKeysIn(CurrentTree(), path_)) {
        // Keeps the last component in its stored spelling: "HKEY_USERS\Abc\Def" gives "Def".
        names.push_back(key->path.substr(key->path.rfind('\\') + 1));
    }
    return names;
}

std::vector<NamedValue> Key::EnumValues() const {
    const KeyData* key = FindKey(CurrentTree(), path_);
    return key ? key->values : std::vector<NamedValue>{};
}

size_t Key::CountValues() const {
    const KeyData* key = FindKey(CurrentTree(), path_);
    return key ? key->values.size() : 0;
}

std::optional<Key> Key::OpenSubKey(std::string_view relativePath) const {
    return OpenKey(Below(path_, relativePath));
}

Key Key::CreateSubKey(std::string_view relativePath) const {
    return CreateKey(Below(path_, relativePath));
}

bool Key::DeleteSubKey(std::string_view relativePath) const {
    return DeleteKey(Below(path_, relativePath));
}

}  // namespace registry
