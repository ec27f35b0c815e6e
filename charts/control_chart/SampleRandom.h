#pragma once
// The pseudo-random numbers of the design-time sample chart, from 0 up to 1. One source per
// thread; tests seed it to get the same sample every time.
#include <cstdint>

namespace jxcharts {

double SampleRnd();
void SeedSampleRandom(uint32_t seed);

}  // namespace jxcharts
