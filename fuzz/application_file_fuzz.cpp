// One file of an application (JX_FUZZ_FILE: its extension) holds the input; the others are as
// the writer made them.
#include <map>

#include "fuzz/Application.h"
#include "fuzz/FuzzInput.h"
#include "platform/fs/File.h"

namespace jxfuzz {
namespace {

constexpr const char* kExtensions[] = {".jxt", ".jxd", ".jxi", ".jxa", ".jxn"};
constexpr int kReadLimit = 64;

// The application's files as the writer left them, restored before each run.
const std::map<std::string, std::string>& Written() {
    static const std::map<std::string, std::string> written = [] {
        const std::string base = MakeApplication();
        std::map<std::string, std::string> files;
        for (const char* e : kExtensions)
            files[e] = files::exists(base + e) ? files::ReadAllBytes(base + e) : std::string();
        return files;
    }();
    return written;
}

}  // namespace

std::vector<std::string> Seeds() {
    return {Written().at(JX_FUZZ_FILE)};
}

void Feed(std::string_view bytes) {
    for (const auto& [extension, content] : Written())
        Put("app" + extension, extension == JX_FUZZ_FILE ? bytes : std::string_view(content));
    ReadAndAppend(InFolder("app"), kReadLimit);
}

}  // namespace jxfuzz
