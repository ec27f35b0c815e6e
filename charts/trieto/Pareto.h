#pragma once
// The working list of the Trieto breakdown: the distinct values of one field, three sums per
// value and their grand totals, sorted by text or by a sum, with the extremes of each sum for
// scaling bars. The entries live in a table of the thread (entry 0 holds the totals) and only
// one list may live on a thread at a time.
#include <cstdint>
#include <string>

#include "platform/vb/Variant.h"

namespace jxcharts {

// A fixed-point sum: a count of ten-thousandths.
using ParetoAmount = int64_t;
inline constexpr ParetoAmount kParetoAmountScale = 10000;

inline constexpr const char* kParetoInstanceText = "Cannot have multiple instances of this class";

// 0 for a value that is empty, null or not numeric; a text that reads as a number counts.
double AmountOrZero(const vb::Variant& value);

// A view of the entry at one position of the table, whatever entry is there when it is used. A
// position outside 0..Count raises 9 at use; a write moves the totals by the change.
class ParetoItem {
public:
    explicit ParetoItem(int32_t position) : position_(position) {}

    const std::string& Value() const;
    void setValue(const std::string& value);
    ParetoAmount Amount1() const;
    ParetoAmount Amount2() const;
    ParetoAmount Amount3() const;
    void setAmount1(ParetoAmount value);
    void setAmount2(ParetoAmount value);
    void setAmount3(ParetoAmount value);

private:
    void SetAmount(int which, ParetoAmount value);
    int32_t position_;
};

enum ParetoSortKey : int16_t {
    ParetoByValue = 0,
    ParetoByAmount1 = 1,
    ParetoByAmount2 = 2,
    ParetoByAmount3 = 3
};

class Pareto {
public:
    // A second live list on the thread raises 429 kParetoInstanceText.
    Pareto();
    ~Pareto();
    Pareto(const Pareto&) = delete;
    Pareto& operator=(const Pareto&) = delete;

    ParetoItem Item(int32_t position) const { return ParetoItem(position); }
    int32_t Count() const;
    ParetoAmount Min1() const { return min_[0]; }
    ParetoAmount Max1() const { return max_[0]; }
    ParetoAmount Min2() const { return min_[1]; }
    ParetoAmount Max2() const { return max_[1]; }
    ParetoAmount Min3() const { return min_[2]; }
    ParetoAmount Max3() const { return max_[2]; }

    void Clear();
    // Adds the amounts to the entry whose text equals value exactly (case and blanks count),
    // made at the end when there is none, and to the totals; answers its position. A sum
    // beyond the amount's range raises 6.
    int32_t Add(const std::string& value, const vb::Variant& amount1, const vb::Variant& amount2,
                const vb::Variant& amount3);
    // Add for the entry already at `position` (1..Count), for a caller that knows where its value
    // went: the same sums without looking the value up again.
    void AddTo(int32_t position, const vb::Variant& amount1, const vb::Variant& amount2,
               const vb::Variant& amount3);
    // Order 0 descending, any other ascending; then finds the extremes.
    void Sort(int16_t key, int32_t order);

private:
    ParetoAmount min_[3] = {0, 0, 0};
    ParetoAmount max_[3] = {0, 0, 0};
};

}  // namespace jxcharts
