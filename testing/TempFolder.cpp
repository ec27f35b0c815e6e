/*
 * Creates a folder under a random name in the system's temporary directory and, when isolating,
 * points three environment variables into it. The variables belong to the whole process, so of two
 * isolated folders alive together the later one's paths win, and the first one destroyed unsets
 * them for both.
 */
#include "testing/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace jxtest {

TempFolder::TempFolder(bool isolateSettings) : isolated_(isolateSettings) {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("jxtest_" + std::to_string(rd()));
        // False means the name is already taken, so another number is drawn; other failures throw.
        if (std::filesystem::create_directory(path_)) break;
    }
    if (isolated_) {
        std::filesystem::create_directories(path_ / "system");
        std::filesystem::create_directories(path_ / "program");
        setenv("JX_SYSTEM_DIR", (path_ / "system").c_str(), 1);
        setenv("JX_PROGRAM_DIR", (path_ / "program").c_str(), 1);
        setenv("JX_REGISTRY", (path_ / "registry.txt").c_str(), 1);
    }
}

TempFolder::~TempFolder() {
    if (isolated_) {
        unsetenv("JX_SYSTEM_DIR");
        unsetenv("JX_PROGRAM_DIR");
        unsetenv("JX_REGISTRY");
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return p;
}

std::string TempFolder::Read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path_ / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace jxtest
