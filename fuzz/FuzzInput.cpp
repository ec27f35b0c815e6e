#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Strings.h"

namespace jxfuzz {

const std::string& Folder() {
    // Never destroyed: the exit handler below still needs it.
    static const std::string& folder = *[] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/jxfuzz.XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        for (const char* sub : {"/system", "/program", "/home"})
            std::filesystem::create_directories(pattern + sub);
        setenv("JX_SYSTEM_DIR", (pattern + "/system").c_str(), 1);
        setenv("JX_PROGRAM_DIR", (pattern + "/program").c_str(), 1);
        setenv("JX_REGISTRY", (pattern + "/registry.txt").c_str(), 1);
        setenv("JX_LIVE_SERVER", (pattern + "/liveserver.ini").c_str(), 1);
        // The user's own folders (the recycle bin, settings) are this process's too.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            setenv(name, (pattern + "/home").c_str(), 1);
        unsetenv("JX_TRACE");
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return new std::string(pattern);
    }();
    return folder;
}

std::string InFolder(std::string_view name) {
    return Folder() + "/" + std::string(name);
}

void Put(std::string_view name, std::string_view bytes) {
    files::WriteAllBytes(InFolder(name), bytes);
}

namespace {

bool LexicallyInside(const std::string& path, std::string_view folder) {
    const std::string normal = std::filesystem::path(path).lexically_normal().string();
    return normal.size() > folder.size() && normal.starts_with(folder) && normal[folder.size()] == '/';
}

}  // namespace

std::string WithFolder(std::string_view input) {
    return vb::Replace(input, kFolderToken, Folder());
}

std::string WithToken(std::string_view text) {
    return vb::Replace(text, Folder(), kFolderToken);
}

bool Inside(std::string_view path, std::string_view folder) {
    // The system's calls end a path at a NUL byte: what is left could name a folder above.
    if (path.find('\0') != std::string_view::npos) return false;
    return LexicallyInside(std::string(path), folder) && LexicallyInside(files::NativePath(path), folder);
}

}  // namespace jxfuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ui::headless::SetQuiet(true);
    jxfuzz::Folder();
    // JX_FUZZ_SEEDS=<folder>: write the seed inputs there and end (scripts/fuzz.sh fills each corpus so).
    if (const char* seeds = std::getenv("JX_FUZZ_SEEDS")) {
        std::filesystem::create_directories(seeds);
        int n = 0;
        for (const std::string& seed : jxfuzz::Seeds())
            files::WriteAllBytes(std::string(seeds) + "/seed" + std::to_string(++n), seed);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        jxfuzz::Feed(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        // The reader refused the input with its error: a sound answer.
    }
    ui::headless::Clear();  // messages shown are logged; the log would grow run after run
    return 0;
}
