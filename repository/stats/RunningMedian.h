#pragma once
// The median of numbers that keep coming: the lower half in a max-heap, the upper half in a
// min-heap, so that each new number costs a logarithm of the count. It answers with the very
// doubles an ordering of all the numbers picks; where the order of equal numbers could show
// (a NaN, or zeros of both signs) it gives up and the caller orders the numbers itself.
#include <span>
#include <vector>

namespace jxrep::stats {

class RunningMedian {
public:
    // Starts afresh from these numbers (reordered).
    void Restart(std::span<double> numbers);
    void Add(std::span<const double> numbers);
    // Whether Value answers for every number added.
    bool Exact() const { return exact_; }
    // The middle number, or the mean of the two middle ones; the no-value mark for none.
    double Value() const;

private:
    void Add(double x);
    bool Admit(double x);

    std::vector<double> lower_;  // max-heap: the smallest count / 2 numbers
    std::vector<double> upper_;  // min-heap: the others
    bool exact_ = true;
    bool positiveZero_ = false;
    bool negativeZero_ = false;
};

}  // namespace jxrep::stats
