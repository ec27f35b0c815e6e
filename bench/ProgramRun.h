#pragma once
// One run of a program as a user starts it: its wall-clock seconds, the processor seconds it used
// (which other work on the machine changes less) and its peak memory. The last two are counted by
// GNU time, which starts the program from its own small process: a program started
// straight from a benchmark that holds a large application in memory would be counted from the
// benchmark's size on.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Seconds.h"
#include "platform/fs/File.h"
#include "platform/process/Process.h"

namespace jxbench {

struct ProgramRun {
    double seconds = 0;
    double processorSeconds = 0;  // user and system
    double peakBytes = 0;
};

// Each figure the least of the two runs', so that one slow run does not decide a ratio.
inline ProgramRun Best(const ProgramRun& a, const ProgramRun& b) {
    return {std::min(a.seconds, b.seconds), std::min(a.processorSeconds, b.processorSeconds),
            std::min(a.peakBytes, b.peakBytes)};
}
inline constexpr ProgramRun kNoRunYet{1e300, 1e300, 1e300};

// Runs `program` with `arguments` to its end; an exit status other than 0 raises.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string countsFile = (std::filesystem::temp_directory_path() / "jx_bench_peak.txt").string();
    std::vector<std::string> timed{"-f", "%U %S %M", "-o", countsFile, program};
    timed.insert(timed.end(), arguments.begin(), arguments.end());
    ProgramRun run;
    int status = 0;
    run.seconds = Seconds([&] {
        const auto started = process::Start("/usr/bin/time", timed);
        started->Wait();
        status = started->ExitCode();
    });
    if (status != 0) throw std::runtime_error(program + " ended with status " + std::to_string(status));
    std::istringstream counted(files::ReadAllBytes(countsFile));
    double user = 0, system = 0, kilobytes = 0;
    if (!(counted >> user >> system >> kilobytes)) throw std::runtime_error("GNU time counted nothing");
    run.processorSeconds = user + system;
    run.peakBytes = kilobytes * 1024;
    return run;
}

}  // namespace jxbench
