#pragma once
// The design-time sample that a chart shows in a form designer: pseudo-random numbers from 0 up
// to 1 (one source per thread; tests seed it to get the same sample every time), and a private
// repository of random values from 100 up to 200.
#include <cstdint>
#include <string>

#include "repository/JxRepository.h"

namespace jxcharts {

double SampleRnd();
void SeedSampleRandom(uint32_t seed);

// Fields numeric, length 8, no decimals, each named Name; 50 records of Rnd x 100 + 100.
jxrep::JxRepositoryPtr BuildSampleRepository(const std::string& Name, int32_t FieldCount = 1);

}  // namespace jxcharts
