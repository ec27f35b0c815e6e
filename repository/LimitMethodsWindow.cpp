// The record window of the Low/High Variation and Low/High Average limit methods. Every window's
// average and deviation are the doubles a loop over that window alone gives (its values added from
// the first on, then the squared distances from that average), so equal windows tie exactly and
// the first of them stays; the search only shares work where that leaves each double unchanged.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/vb/Rounding.h"
#include "repository/CalculationSteps.h"
#include "repository/stats/ControlChartConstants.h"

namespace jxrep {
namespace {

constexpr double NoMinimum = stats::kNoMinimum;

// The numeric cells of the field's own column in the record range, with their rows; rows outside
// the grid hold nothing.
void ReadOwnColumn(const JxRepository& repository, int32_t fieldIndex, int32_t start, int32_t end,
                   std::vector<double>& values, std::vector<int32_t>& rows) {
    double number = 0;
    for (int32_t row = std::max(start, 1); row <= std::min(end, repository.RecordCount()); ++row) {
        if (!repository.NumericCell(row, fieldIndex, number)) continue;
        values.push_back(number);
        rows.push_back(row);
    }
}

int32_t WindowSize(const JxRepository& repository, size_t count) {
    int32_t c = static_cast<int32_t>(count);
    int32_t w = static_cast<int32_t>(vb::RoundHalfEven(repository.LimitPercent() / 100 * c));
    // The later rule wins: LimitMax beats LimitMin, and the number of values beats both.
    if (w < repository.LimitMin()) w = repository.LimitMin();
    if (w > repository.LimitMax()) w = repository.LimitMax();
    if (w > c) w = c;
    return w;
}

bool Counted(double value) {
    return value != NullValue;
}

// Numbers and the positions [Begin, End) of the numbers each window covers: consecutive windows
// of one width, or the spans given for each.
struct Windows {
    std::span<const double> numbers;
    size_t count = 0;
    size_t width = 0;
    std::vector<size_t> begin, end;  // empty for consecutive windows

    bool Consecutive() const { return begin.empty(); }
    size_t Begin(size_t s) const { return Consecutive() ? s : begin[s]; }
    size_t End(size_t s) const { return Consecutive() ? s + width : end[s]; }
};

// Adds term(parameter of the window, number) over the numbers of each window from its first
// number on, exactly as a loop over that window alone does.
template <class Term>
std::vector<double> FoldEach(const Windows& windows, std::span<const double> parameters, Term term) {
    std::vector<double> sums(windows.count, 0);
    for (size_t s = 0; s < windows.count; ++s)
        for (size_t i = windows.Begin(s); i < windows.End(s); ++i)
            sums[s] += term(parameters[s], windows.numbers[i]);
    return sums;
}

// The loops over consecutive windows are the search's hot path. They go in blocks of windows, the
// numbers' position outermost, so that neighbouring windows' sums are taken side by side; each
// window's sum still runs from its first number on. Wider vectors give the same doubles lane by
// lane, so the processor's widest is used where the compiler can pick it at run time.
#if defined(__GNUC__) && defined(__x86_64__)
#define JX_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define JX_WIDEST_VECTORS
#endif
constexpr size_t Block = 512;

JX_WIDEST_VECTORS void SumsOfConsecutive(const double* numbers, size_t count, size_t width, double* sums) {
    for (size_t first = 0; first < count; first += Block) {
        const size_t n = std::min(Block, count - first);
        double* sum = sums + first;
        for (size_t j = 0; j < width; ++j) {
            const double* x = numbers + first + j;
            for (size_t k = 0; k < n; ++k) sum[k] += x[k];
        }
    }
}

JX_WIDEST_VECTORS void SquaresOfConsecutive(const double* numbers, const double* averages, size_t count,
                                            size_t width, double* sums) {
    for (size_t first = 0; first < count; first += Block) {
        const size_t n = std::min(Block, count - first);
        double* sum = sums + first;
        const double* a = averages + first;
        for (size_t j = 0; j < width; ++j) {
            const double* x = numbers + first + j;
            for (size_t k = 0; k < n; ++k) {
                const double d = x[k] - a[k];
                sum[k] += d * d;
            }
        }
    }
}

// Each window's sum of its numbers.
std::vector<double> SumsOf(const Windows& windows) {
    if (!windows.Consecutive()) {
        const std::vector<double> none(windows.count, 0);
        return FoldEach(windows, none, [](double, double x) { return x; });
    }
    std::vector<double> sums(windows.count, 0);
    SumsOfConsecutive(windows.numbers.data(), windows.count, windows.width, sums.data());
    return sums;
}

// Each window's sum of the squared distances of its numbers from its average, as the population
// deviation adds them.
std::vector<double> SquaresAbout(const Windows& windows, std::span<const double> averages) {
    if (!windows.Consecutive()) {
        return FoldEach(windows, averages, [](double a, double x) {
            const double d = x - a;
            return d * d;
        });
    }
    std::vector<double> sums(windows.count, 0);
    SquaresOfConsecutive(windows.numbers.data(), averages.data(), windows.count, windows.width, sums.data());
    return sums;
}

// The exponent of the lowest set bit of a finite double other than 0.
int LowestBitExponent(double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t significand = bits & ((uint64_t{1} << 52) - 1);
    if (biased != 0) significand |= uint64_t{1} << 52;
    return std::max(biased, 1) - 1075 + std::countr_zero(significand);
}

// True when every sum of the counted values, in any order, is exact: all are whole multiples of
// one power of two, and their magnitudes add up to fewer than 2^53 of it.
bool SumsAreExact(std::span<const double> values) {
    int quantum = INT_MAX;
    for (double x : values) {
        if (!Counted(x) || x == 0) continue;
        if (!std::isfinite(x)) return false;
        quantum = std::min(quantum, LowestBitExponent(x));
    }
    if (quantum == INT_MAX) return true;
    // Past these the scale itself is no normal double; such values take the slow way.
    if (quantum < -1022 || quantum > 1022) return false;
    const double scale = std::ldexp(1.0, -quantum);
    constexpr double Limit = 9007199254740992.0;  // 2^53
    double total = 0;
    for (double x : values) {
        if (!Counted(x)) continue;
        total += std::abs(x) * scale;
        if (!(total < Limit)) return false;
    }
    return true;
}

double CountedValue(double x) {
    return Counted(x) ? x : 0.0;
}

// Bounds that hold each window's sum as adding up that window alone gives it. They come from
// running sums restarted at every multiple of the width, so that a window spans at most two
// blocks. A sum of n values is off by less than about n units in the last place of the sum of
// their magnitudes; the margin here is several times what the window's own sum and the running
// sums can be off together.
class SumBounds {
public:
    // None where values are not finite or so large that sums could overflow.
    static std::optional<SumBounds> Of(std::span<const double> values, size_t width) {
        SumBounds bounds;
        bounds.width_ = width;
        bounds.running_.resize(values.size());
        bounds.magnitude_.assign(values.size() / width + 2, 0);
        for (size_t i = 0; i < values.size(); ++i) {
            const double x = CountedValue(values[i]);
            if (!std::isfinite(x)) return std::nullopt;
            bounds.running_[i] = (i % width ? bounds.running_[i - 1] : 0) + x;
            bounds.magnitude_[i / width] += std::abs(x);
        }
        constexpr double Largest = 1e300;
        if (*std::max_element(bounds.magnitude_.begin(), bounds.magnitude_.end()) > Largest)
            return std::nullopt;
        bounds.margin_ = 16 * static_cast<double>(width + 1) * std::numeric_limits<double>::epsilon();
        return bounds;
    }
    // The lowest and highest sum window s can have.
    std::pair<double, double> Around(size_t s) const {
        const size_t block = s / width_;
        const size_t last = s + width_ - 1;
        // An aligned window is one whole block; any other ends in the next block.
        const double sum = s % width_ == 0
                               ? running_[last]
                               : (running_[(block + 1) * width_ - 1] - running_[s - 1]) + running_[last];
        const double off = margin_ * (magnitude_[block] + magnitude_[block + 1]);
        return {sum - off, sum + off};
    }

private:
    size_t width_ = 0;
    double margin_ = 0;
    std::vector<double> running_, magnitude_;
};

// The averages of the High and Low Average methods where sums round: only the windows whose
// bounds reach the best bound are added up on their own, the others get `loses`, which never wins.
std::vector<double> CandidateAverages(const Windows& windows, std::span<const int32_t> counts,
                                      const SumBounds& bounds, bool high, double loses) {
    // The bounds of window s's average.
    auto around = [&](size_t s) {
        const auto [low, top] = bounds.Around(s);
        const double n = static_cast<double>(counts[s]);
        return std::pair<double, double>{low / n, top / n};
    };
    double threshold =
        high ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (size_t s = 0; s < windows.count; ++s) {
        if (counts[s] == 0) continue;
        const auto [low, top] = around(s);
        threshold = high ? std::max(threshold, low) : std::min(threshold, top);
    }
    Windows candidates{windows.numbers, 0, 0, {}, {}};
    std::vector<size_t> window;
    for (size_t s = 0; s < windows.count; ++s) {
        if (counts[s] == 0) continue;
        const auto [low, top] = around(s);
        if (high ? top < threshold : low > threshold) continue;
        window.push_back(s);
        candidates.begin.push_back(windows.Begin(s));
        candidates.end.push_back(windows.End(s));
    }
    candidates.count = window.size();
    std::vector<double> averages(windows.count, loses);
    if (candidates.count == 0) return averages;
    const std::vector<double> none(candidates.count, 0);
    const std::vector<double> sums =
        FoldEach(candidates, none, [](double, double x) { return CountedValue(x); });
    for (size_t i = 0; i < candidates.count; ++i)
        averages[window[i]] = sums[i] / static_cast<double>(counts[window[i]]);
    return averages;
}

// Each window's average a = sum / count of its counted values; 0 for a window without any, which
// is passed over. Where all sums are exact, differences of running sums give each window's sum;
// otherwise each window is added up on its own, for the average methods only where it can win.
std::vector<double> WindowAverages(const Windows& windows, std::span<const int32_t> counts,
                                   jxLimitMethodConstants method) {
    const std::span<const double> values = windows.numbers;
    std::vector<double> sums(windows.count);
    if (SumsAreExact(values)) {
        std::vector<double> running(values.size() + 1, 0);
        for (size_t i = 0; i < values.size(); ++i) running[i + 1] = running[i] + CountedValue(values[i]);
        for (size_t s = 0; s < windows.count; ++s)
            sums[s] = running[windows.End(s)] - running[windows.Begin(s)];
    } else {
        const bool high = method == jxLimitsBasedOnHighAverage;
        if (high || method == jxLimitsBasedOnLowAverage) {
            if (std::optional<SumBounds> bounds = SumBounds::Of(values, windows.width))
                return CandidateAverages(windows, counts, *bounds, high, high ? NullValue : NoMinimum);
        }
        // Adding 0 in place of a value that does not count leaves every sum as it is.
        std::vector<double> summands(values.size());
        std::transform(values.begin(), values.end(), summands.begin(), CountedValue);
        sums = SumsOf(Windows{summands, windows.count, windows.width, {}, {}});
    }
    for (size_t s = 0; s < windows.count; ++s)
        sums[s] = counts[s] ? sums[s] / static_cast<double>(counts[s]) : 0;
    return sums;
}

// The numbers the deviation of a window reads: the member columns of every row from the window's
// first row to its last, rows outermost. A field without members reads its own values.
Windows DeviationWindows(const JxRepository& repository, const jxDataField& field, int32_t fieldIndex,
                         const Windows& own, std::span<const int32_t> rows, std::vector<double>& storage) {
    const ColumnSpan columns = ColumnsOf(field, fieldIndex);
    if (columns.first == fieldIndex && columns.last == fieldIndex) return own;
    const int32_t firstRow = rows.front(), lastRow = rows.back();
    std::vector<size_t> rowBegin(static_cast<size_t>(lastRow - firstRow) + 2, 0);
    double number = 0;
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        for (int32_t column = columns.first; column <= columns.last; ++column)
            if (repository.NumericCell(row, column, number)) storage.push_back(number);
        rowBegin[static_cast<size_t>(row - firstRow) + 1] = storage.size();
    }
    Windows windows{storage, own.count, 0, std::vector<size_t>(own.count), std::vector<size_t>(own.count)};
    for (size_t s = 0; s < own.count; ++s) {
        windows.begin[s] = rowBegin[static_cast<size_t>(rows[s] - firstRow)];
        windows.end[s] = rowBegin[static_cast<size_t>(rows[s + own.width - 1] - firstRow) + 1];
    }
    return windows;
}

}  // namespace

MethodWindow CalcMethodWindow(JxRepository& repository, int32_t fieldIndex, int32_t start, int32_t end,
                              jxLimitMethodConstants method) {
    MethodWindow result;
    if (repository.RecordCount() == 0) return result;
    std::vector<double> v;
    std::vector<int32_t> r;
    ReadOwnColumn(repository, fieldIndex, start, end, v, r);
    if (v.empty()) return result;
    const int32_t w = WindowSize(repository, v.size());
    if (w < 1) return result;
    const size_t width = static_cast<size_t>(w);

    const jxDataFieldPtr field = repository.FieldAt(fieldIndex);
    const bool variation = method == jxLimitsBasedOnLowVariation || method == jxLimitsBasedOnHighVariation;
    const Windows windows{v, v.size() - width + 1, width, {}, {}};
    const size_t count = windows.count;
    std::vector<int32_t> upTo(v.size() + 1, 0);
    for (size_t i = 0; i < v.size(); ++i) upTo[i + 1] = upTo[i] + Counted(v[i]);
    std::vector<int32_t> counts(count);
    for (size_t s = 0; s < count; ++s) counts[s] = upTo[s + width] - upTo[s];
    const std::vector<double> averages = WindowAverages(windows, counts, method);

    std::vector<double> squares, storage;
    Windows deviations;
    if (variation) {
        deviations = DeviationWindows(repository, *field, fieldIndex, windows, r, storage);
        squares = SquaresAbout(deviations, averages);
    }

    double bestAverage = method == jxLimitsBasedOnLowAverage ? NoMinimum : NullValue;
    double bestSD = method == jxLimitsBasedOnLowVariation ? NoMinimum : NullValue;
    double averageOfBestSD = bestSD;
    // Comparisons are strict, so of equal windows the first stays.
    for (size_t s = 0; s < count; ++s) {
        if (counts[s] == 0) continue;
        const double a = averages[s];
        bool better = false;
        if (variation) {
            const auto n = static_cast<int64_t>(deviations.End(s) - deviations.Begin(s));
            const double d = a == NullValue ? NullValue : PopulationSDFromSquares(squares[s], n, *field);
            better = method == jxLimitsBasedOnHighVariation ? d > bestSD : d < bestSD;
            if (better) {
                bestSD = d;
                averageOfBestSD = a;
            }
        } else {
            better = method == jxLimitsBasedOnHighAverage ? a > bestAverage : a < bestAverage;
            if (better) bestAverage = a;
        }
        if (better) {
            result.first = r[s];
            result.last = r[s + width - 1];
        }
    }

    if (variation) {
        result.sd = bestSD == NoMinimum ? NullValue : bestSD;
        result.average = averageOfBestSD == NoMinimum ? NullValue : averageOfBestSD;
    } else {
        result.average = bestAverage == NoMinimum ? NullValue : bestAverage;
        result.sd = result.first != 0 && result.last != 0
                        ? repository.GetPopulationSD(fieldIndex, result.first, result.last, result.average)
                        : NullValue;
    }
    return result;
}

}  // namespace jxrep
