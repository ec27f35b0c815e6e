/*
 * Draws numbers from a per-thread generator and fills a new repository with them.
 */
#include "charts/chart_module/SampleData.h"

#include <random>

namespace jxcharts {

using namespace jxrep;

namespace {
constexpr int32_t kSampleRecords = 50;

std::minstd_rand& Source() {
    // Created on a thread's first call, so seeding on one thread leaves the samples of other
    // threads alone.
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

JxRepositoryPtr BuildSampleRepository(const std::string& Name, int32_t FieldCount) {
    auto repository = std::make_shared<JxRepository>();
    for (int32_t f = 1; f <= FieldCount; ++f) repository->Fields()->Add(Name, jxNumeric, 8, 0);
    // One number is drawn per cell, record by record, so a seed repeats a sample only while this
    // loop order and the field count stay the same.
    for (int32_t i = 1; i <= kSampleRecords; ++i)
        for (int32_t f = 1; f <= FieldCount; ++f) {
            DataValueType cell;
            cell.Value = vb::Variant(static_cast<float>(SampleRnd() * 100 + 100));
            repository->SetValue(i, f, cell);
        }
    return repository;
}

}  // namespace jxcharts
