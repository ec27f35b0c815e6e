#include "repository/stats/RunningMedian.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "repository/stats/StatValues.h"

namespace jxrep::stats {

bool RunningMedian::Admit(double x) {
    if (std::isnan(x)) exact_ = false;
    if (x == 0) (std::signbit(x) ? negativeZero_ : positiveZero_) = true;
    if (positiveZero_ && negativeZero_) exact_ = false;
    return exact_;
}

void RunningMedian::Restart(std::span<double> numbers) {
    lower_.clear();
    upper_.clear();
    exact_ = true;
    positiveZero_ = negativeZero_ = false;
    for (double x : numbers)
        if (!Admit(x)) return;
    const auto middle = numbers.begin() + static_cast<std::ptrdiff_t>(numbers.size() / 2);
    std::nth_element(numbers.begin(), middle, numbers.end());
    lower_.assign(numbers.begin(), middle);
    upper_.assign(middle, numbers.end());
    std::make_heap(lower_.begin(), lower_.end());
    std::make_heap(upper_.begin(), upper_.end(), std::greater<>());
}

void RunningMedian::Add(std::span<const double> numbers) {
    for (double x : numbers) {
        if (!Admit(x)) {
            lower_ = {};
            upper_ = {};
            return;
        }
        Add(x);
    }
}

void RunningMedian::Add(double x) {
    if (!lower_.empty() && x < lower_.front()) {
        lower_.push_back(x);
        std::push_heap(lower_.begin(), lower_.end());
    } else {
        upper_.push_back(x);
        std::push_heap(upper_.begin(), upper_.end(), std::greater<>());
    }
    const size_t half = (lower_.size() + upper_.size()) / 2;
    while (lower_.size() > half) {
        std::pop_heap(lower_.begin(), lower_.end());
        upper_.push_back(lower_.back());
        lower_.pop_back();
        std::push_heap(upper_.begin(), upper_.end(), std::greater<>());
    }
    while (lower_.size() < half) {
        std::pop_heap(upper_.begin(), upper_.end(), std::greater<>());
        lower_.push_back(upper_.back());
        upper_.pop_back();
        std::push_heap(lower_.begin(), lower_.end());
    }
}

double RunningMedian::Value() const {
    if (upper_.empty()) return kNoValue;
    if ((lower_.size() + upper_.size()) % 2 == 1) return upper_.front();
    return (lower_.front() + upper_.front()) / 2;
}

}  // namespace jxrep::stats
