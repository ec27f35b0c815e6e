// Writes each argument on a line of its own into the file named by JX_ARGUMENTS_FILE, then waits
// JX_ARGUMENTS_DELAY_MS milliseconds, so that a test sees what a started program received and
// when it ended.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    const char* path = std::getenv("JX_ARGUMENTS_FILE");
    if (const char* delay = std::getenv("JX_ARGUMENTS_DELAY_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    if (!path) return 2;
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    return 0;
}
