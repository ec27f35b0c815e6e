/*
 * Keeps the median of a growing set from a sorted middle band and two counts. Restart builds the
 * band, Add places each number in it or counts it outside, and Narrow trims it when it has grown
 * large. Value indexes the band without a check, so Answers must have returned true since the last
 * change.
 */
#include "repository/stats/RunningMedian.h"

#include <algorithm>
#include <cmath>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {

bool RunningMedian::Admit(double x) {
    if (std::isnan(x)) orderable_ = false;
    if (x == 0) (std::signbit(x) ? negativeZero_ : positiveZero_) = true;
    if (positiveZero_ && negativeZero_) orderable_ = false;
    return orderable_;
}

void RunningMedian::Restart(std::vector<double> numbers) {
    band_.clear();
    below_ = above_ = 0;
    orderable_ = true;
    positiveZero_ = negativeZero_ = false;
    // NaN has to be found before any ordering, since it breaks the comparison the algorithms rely
    // on. Leaving here keeps the band empty and Answers false.
    for (double x : numbers)
        if (!Admit(x)) return;
    const size_t n = numbers.size(), half = n / 2;
    // For 10000 numbers the band holds positions 904 to 9095, with 904 numbers on each side. After
    // 8192 further numbers above the band the middle is position 9096, and Answers turns false.
    const size_t first = half > kReach ? half - kReach : 0;
    const size_t last = std::min(n, half + kReach);
    const auto begin = numbers.begin();
    if (first > 0) std::nth_element(begin, begin + static_cast<std::ptrdiff_t>(first), numbers.end());
    // The smallest numbers from `first` on: one look at most of them, against the largest kept.
    const auto from = begin + static_cast<std::ptrdiff_t>(first);
    band_.assign(from, from + static_cast<std::ptrdiff_t>(last - first));
    // A max-heap keeps the largest number of the band in front, where a smaller one from the rest
    // replaces it.
    std::make_heap(band_.begin(), band_.end());
    for (auto it = from + static_cast<std::ptrdiff_t>(last - first); it != numbers.end(); ++it) {
        if (!(*it < band_.front())) continue;
        std::pop_heap(band_.begin(), band_.end());
        band_.back() = *it;
        std::push_heap(band_.begin(), band_.end());
    }
    std::sort_heap(band_.begin(), band_.end());
    below_ = first;
    above_ = n - last;
}

void RunningMedian::Add(std::span<const double> numbers) {
    for (double x : numbers) {
        if (!Admit(x)) return;
        // A band that reaches the smallest or the largest number takes in those beyond it.
        if (!band_.empty() && x < band_.front() && below_ > 0) {
            ++below_;
        } else if (!band_.empty() && x > band_.back() && above_ > 0) {
            ++above_;
        } else {
            band_.insert(std::upper_bound(band_.begin(), band_.end(), x), x);
        }
    }
    // Narrow needs the middle inside the band; otherwise its subtraction of below_ could wrap
    // around.
    if (band_.size() > 4 * kReach && Answers()) Narrow();
}

void RunningMedian::Narrow() {
    const size_t middle = Count() / 2 - below_;
    const size_t first = middle > kReach ? middle - kReach : 0;
    const size_t last = std::min(band_.size(), middle + kReach);
    // Counted before the erase changes the size. The upper end goes first, so that the index
    // `first` still holds for the lower one.
    above_ += band_.size() - last;
    band_.erase(band_.begin() + static_cast<std::ptrdiff_t>(last), band_.end());
    band_.erase(band_.begin(), band_.begin() + static_cast<std::ptrdiff_t>(first));
    below_ += first;
}

bool RunningMedian::Answers() const {
    if (!orderable_) return false;
    const size_t n = Count();
    if (n == 0) return true;
    // Six numbers need positions 2 and 3, seven need position 3 alone.
    const size_t upper = n / 2, lower = n % 2 ? upper : upper - 1;
    return lower >= below_ && upper < below_ + band_.size();
}

double RunningMedian::Value() const {
    const size_t n = Count();
    if (n == 0) return kNoValue;
    const double upper = band_[n / 2 - below_];
    if (n % 2 == 1) return upper;
    const double lower = band_[n / 2 - 1 - below_];
    return (lower + upper) / 2;
}

}  // namespace jxrep::stats
