#include "platform/device/Device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/registry/Tree.h"
#include "platform/vb/Error.h"

namespace device {

namespace {
namespace fs = std::filesystem;

struct Search {
    std::vector<FindData> entries;
    size_t next = 0;
};

struct State {
    uint32_t lastError = 0;
    bool vanished = false;
    bool deleteFails = false;
    bool readFails = false;
    int64_t shortWrite = -1;
    int nextHandle = 1;
    std::map<int, Search> searches;
    std::map<int, files::File> files;
    std::map<int, std::vector<registry::NamedValue>> keys;
};

State& S() {
    static State state;
    return state;
}

bool Fail(uint32_t code) {
    S().lastError = code;
    return false;
}

int FailHandle(uint32_t code) {
    S().lastError = code;
    return kInvalidHandle;
}

std::string Root() {
    const char* root = std::getenv(kDeviceEnv);
    return root ? root : "";
}

// The device answers while its folder is there and no test has made it vanish.
bool Present() {
    const std::string root = Root();
    if (S().vanished || root.empty() || !files::isFolder(root)) return Fail(error::NotReady);
    return true;
}

// The folder path of a device path; nothing for one that leaves the device.
std::optional<std::string> Native(std::string_view path) {
    std::string relative;
    size_t from = 0;
    while (from <= path.size()) {
        size_t end = path.find('\\', from);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(from, end - from);
        if (part == ".." || part.find('/') != std::string_view::npos) return std::nullopt;
        if (!part.empty() && part != ".") relative += "/" + std::string(part);
        from = end + 1;
    }
    return files::resolve(Root() + relative);
}

// A path that the device answers for, or false with the error set.
bool Resolve(std::string_view path, std::string& native) {
    if (!Present()) return false;
    const std::optional<std::string> found = Native(path);
    if (!found) return Fail(error::InvalidName);
    native = *found;
    return true;
}

bool ParentExists(const std::string& native) {
    return files::isFolder(fs::path(native).parent_path().string());
}

int NewHandle() {
    return S().nextHandle++;
}
}  // namespace

bool Connect(int /*timeoutMs*/) {
    return Present() && files::isFolder(Root() + "/Windows");
}

void Uninit() {
    State& s = S();
    s.searches.clear();
    s.files.clear();
    s.keys.clear();
}

uint32_t LastError() {
    return S().lastError;
}

int FindFirst(std::string_view pattern, FindData& found) {
    const size_t cut = pattern.rfind('\\');
    const std::string_view folder =
        cut == std::string_view::npos ? std::string_view() : pattern.substr(0, cut);
    const std::string_view names = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
    std::string native;
    if (!Resolve(folder, native)) return kInvalidHandle;
    if (!files::isFolder(native)) return FailHandle(error::PathNotFound);
    const bool atRoot = fs::equivalent(native, Root());
    Search search;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(native, ignored)) {
        const std::string name = entry.path().filename().string();
        if (atRoot && name == kRegistryFileName) continue;
        if (!files::MatchesPattern(name, names)) continue;
        search.entries.push_back({name, entry.is_directory(ignored) ? kFolderAttribute : 0u});
    }
    std::sort(search.entries.begin(), search.entries.end(),
              [](const FindData& a, const FindData& b) { return a.name < b.name; });
    if (search.entries.empty()) return FailHandle(error::NoMoreFiles);
    found = search.entries[0];
    search.next = 1;
    const int handle = NewHandle();
    S().searches[handle] = std::move(search);
    return handle;
}

bool FindNext(int handle, FindData& found) {
    if (!Present()) return false;
    const auto it = S().searches.find(handle);
    if (it == S().searches.end() || it->second.next >= it->second.entries.size())
        return Fail(error::NoMoreFiles);
    found = it->second.entries[it->second.next++];
    return true;
}

void FindClose(int handle) {
    S().searches.erase(handle);
}

int OpenRead(std::string_view path) {
    std::string native;
    if (!Resolve(path, native)) return kInvalidHandle;
    if (!files::exists(native) || files::isFolder(native))
        return FailHandle(ParentExists(native) ? error::FileNotFound : error::PathNotFound);
    try {
        const int handle = NewHandle();
        S().files[handle] = files::File::Open(native, files::OpenMode::Read);
        return handle;
    } catch (const vb::Error&) {
        return FailHandle(error::AccessDenied);
    }
}

int64_t FileSize(int handle) {
    if (!Present()) return -1;
    const auto it = S().files.find(handle);
    return it == S().files.end() ? -1 : it->second.Size();
}

std::string Read(int handle, size_t count) {
    if (!Present()) return {};
    const auto it = S().files.find(handle);
    if (it == S().files.end()) return {};
    if (S().readFails) {
        Fail(error::AccessDenied);
        return {};
    }
    try {
        return it->second.Read(count);
    } catch (const vb::Error&) {
        Fail(error::AccessDenied);
        return {};
    }
}

int CreateWrite(std::string_view path) {
    std::string native;
    if (!Resolve(path, native)) return kInvalidHandle;
    if (!ParentExists(native)) return FailHandle(error::PathNotFound);
    try {
        const int handle = NewHandle();
        S().files[handle] = files::File::Open(native, files::OpenMode::CreateTruncate);
        return handle;
    } catch (const vb::Error&) {
        return FailHandle(error::AccessDenied);
    }
}

size_t Write(int handle, std::string_view bytes) {
    if (!Present()) return 0;
    const auto it = S().files.find(handle);
    if (it == S().files.end()) return 0;
    if (S().shortWrite >= 0)
        bytes = bytes.substr(0, std::min(bytes.size(), static_cast<size_t>(S().shortWrite)));
    try {
        it->second.Write(bytes);
        return bytes.size();
    } catch (const vb::Error&) {
        Fail(error::AccessDenied);
        return 0;
    }
}

bool Close(int handle) {
    const auto it = S().files.find(handle);
    if (it == S().files.end()) return Fail(error::AccessDenied);
    S().files.erase(it);
    return Present();
}

bool DeleteFile(std::string_view path) {
    std::string native;
    if (!Resolve(path, native)) return false;
    if (S().deleteFails) return Fail(error::AccessDenied);
    if (!files::exists(native) || files::isFolder(native))
        return Fail(ParentExists(native) ? error::FileNotFound : error::PathNotFound);
    std::error_code failed;
    return fs::remove(native, failed) || Fail(error::AccessDenied);
}

bool MoveFile(std::string_view from, std::string_view to) {
    std::string source, target;
    if (!Resolve(from, source) || !Resolve(to, target)) return false;
    if (!files::exists(source)) return Fail(error::FileNotFound);
    if (files::exists(target)) return Fail(error::AlreadyExists);
    if (!ParentExists(target)) return Fail(error::PathNotFound);
    std::error_code failed;
    fs::rename(source, target, failed);
    return !failed || Fail(error::AccessDenied);
}

bool CreateDirectory(std::string_view path) {
    std::string native;
    if (!Resolve(path, native)) return false;
    if (files::exists(native)) return Fail(error::AlreadyExists);
    if (!ParentExists(native)) return Fail(error::PathNotFound);
    std::error_code failed;
    return fs::create_directory(native, failed) || Fail(error::AccessDenied);
}

bool RemoveDirectory(std::string_view path) {
    std::string native;
    if (!Resolve(path, native)) return false;
    if (!files::isFolder(native)) return Fail(error::PathNotFound);
    std::error_code failed;
    if (!fs::is_empty(native, failed)) return Fail(error::DirNotEmpty);
    return fs::remove(native, failed) || Fail(error::AccessDenied);
}

bool RegOpenKeyEx(uintptr_t root, std::string_view subKey, int& key) {
    if (!Present()) return false;
    if (root != HKEY_LOCAL_MACHINE) return Fail(error::FileNotFound);
    const std::string store = Root() + "/" + kRegistryFileName;
    try {
        const registry::Tree tree =
            registry::ParseStore(files::exists(store) ? files::ReadAllBytes(store) : "");
        const std::string path = registry::FoldedKeyPath(
            registry::NormalizedKeyPath("HKEY_LOCAL_MACHINE\\" + std::string(subKey)));
        const auto found = tree.find(path);
        if (found == tree.end()) return Fail(error::FileNotFound);
        key = NewHandle();
        S().keys[key] = found->second.values;
        return true;
    } catch (const vb::Error&) {
        return Fail(error::FileNotFound);
    }
}

namespace {
std::string DataOf(const registry::Value& value) {
    if (value.type == registry::ValueType::DWord) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<size_t>(i)] = static_cast<char>(value.number >> (8 * i) & 0xFF);
        return bytes;
    }
    return files::Windows1252ToUtf16Le(value.text, false) + std::string(2, '\0');
}
}  // namespace

bool RegQueryInfoKey(int key, uint32_t& valueCount, uint32_t& maxDataSize) {
    if (!Present()) return false;
    const auto it = S().keys.find(key);
    if (it == S().keys.end()) return Fail(error::FileNotFound);
    valueCount = static_cast<uint32_t>(it->second.size());
    maxDataSize = 0;
    for (const registry::NamedValue& v : it->second)
        maxDataSize = std::max(maxDataSize, static_cast<uint32_t>(DataOf(v.value).size()));
    return true;
}

bool RegEnumValue(int key, uint32_t index, uint32_t dataCapacity, std::string& name, uint32_t& type,
                  std::string& data) {
    if (!Present()) return false;
    const auto it = S().keys.find(key);
    if (it == S().keys.end()) return Fail(error::FileNotFound);
    if (index >= it->second.size()) return Fail(error::NoMoreFiles);
    const registry::NamedValue& value = it->second[index];
    std::string bytes = DataOf(value.value);
    if (bytes.size() > dataCapacity) return Fail(error::MoreData);
    name = value.name;
    type = value.value.type == registry::ValueType::DWord ? REG_DWORD : REG_SZ;
    data = std::move(bytes);
    return true;
}

void RegCloseKey(int key) {
    S().keys.erase(key);
}

void SetVanishedForTesting(bool vanished) {
    S().vanished = vanished;
}
void SetReadFailsForTesting(bool fails) {
    S().readFails = fails;
}

void SetDeleteFailsForTesting(bool fails) {
    S().deleteFails = fails;
}
void SetShortWriteForTesting(int64_t maxBytes) {
    S().shortWrite = maxBytes;
}

}  // namespace device
