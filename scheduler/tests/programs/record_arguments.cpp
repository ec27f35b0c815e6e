// Test program: writes its working folder and each argument, one per line, to the file named by
// the environment variable JX_RECORD_FILE.
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    const char* target = std::getenv("JX_RECORD_FILE");
    if (!target) return 2;
    std::ofstream out(target, std::ios::binary);
    out << std::filesystem::current_path().string() << '\n';
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    return 0;
}
