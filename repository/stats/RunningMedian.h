#pragma once
// The median of numbers that keep coming: a sorted band of the numbers around the middle, with
// how many lie below and above it, so that each new number costs no more than a search in the
// band. It answers with the very doubles an ordering of all the numbers picks; once the middle
// walks out of the band, or where the order of equal numbers could show (a NaN, or zeros of both
// signs), it answers nothing and the caller starts it afresh or orders the numbers itself.
#include <cstddef>
#include <span>
#include <vector>

namespace jxrep::stats {

class RunningMedian {
public:
    // Starts afresh from these numbers.
    void Restart(std::vector<double> numbers);
    void Add(std::span<const double> numbers);
    // Whether Value answers for every number added.
    bool Answers() const;
    // Whether starting afresh would answer: no number that makes the order of equal ones show.
    bool Orderable() const { return orderable_; }
    // The middle number, or the mean of the two middle ones; the no-value mark for none.
    double Value() const;

    // The band's numbers on each side of the middle when it starts.
    static constexpr size_t kReach = 4096;

private:
    bool Admit(double x);
    // The band cut back to its reach on each side of the middle.
    void Narrow();
    size_t Count() const { return below_ + band_.size() + above_; }

    std::vector<double> band_;  // sorted: the numbers at positions below_.. of the ordering
    size_t below_ = 0;
    size_t above_ = 0;
    bool orderable_ = true;
    bool positiveZero_ = false;
    bool negativeZero_ = false;
};

}  // namespace jxrep::stats
