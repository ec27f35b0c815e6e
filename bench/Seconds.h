#pragma once
// The wall-clock seconds one piece of work takes, for figures a benchmark compares in one run.
#include <chrono>

namespace jxbench {

template <class Work>
double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

}  // namespace jxbench
