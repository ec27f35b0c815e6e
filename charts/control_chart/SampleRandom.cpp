/*
 * Draws from a generator that each thread seeds at random on first use; SeedSampleRandom affects
 * only the calling thread's own.
 */
#include "charts/control_chart/SampleRandom.h"

#include <random>

namespace jxcharts {

namespace {
std::minstd_rand& Source() {
    thread_local std::minstd_rand source(std::random_device{}());
    return source;
}
}  // namespace

double SampleRnd() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(Source());
}

void SeedSampleRandom(uint32_t seed) {
    Source().seed(seed);
}

}  // namespace jxcharts
