#include "charts/trieto/Pareto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "charts/trieto/TextPositions.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"

namespace jxcharts {

namespace {

struct ParetoEntry {
    std::string Value;
    std::array<ParetoAmount, 3> Amounts = {0, 0, 0};
};

// The thread's entry table, with an index from value to its first position that Add keeps and
// anything moving entries or changing their text drops.
struct ParetoTable {
    std::vector<ParetoEntry> entries{ParetoEntry{}};
    TextPositions index;
    bool indexed = true;
    int instances = 0;

    void Reset() {
        entries.assign(1, ParetoEntry{});
        index.Clear();
        indexed = true;
    }
    ParetoEntry& At(int32_t position) {
        if (position < 0 || static_cast<size_t>(position) >= entries.size()) throw vb::Error(9);
        return entries[static_cast<size_t>(position)];
    }
    int32_t Find(const std::string& value) {
        if (!indexed) {
            index.Clear();
            for (size_t p = 1; p < entries.size(); ++p)
                if (index.Find(entries[p].Value) == 0)
                    index.Insert(entries[p].Value, static_cast<int32_t>(p));
            indexed = true;
        }
        return index.Find(value);
    }
};

thread_local ParetoTable table;

ParetoAmount Sum(ParetoAmount a, ParetoAmount b) {
    ParetoAmount sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw vb::Error(6);
    return sum;
}

ParetoAmount Difference(ParetoAmount a, ParetoAmount b) {
    ParetoAmount difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) throw vb::Error(6);
    return difference;
}

// Whole numbers, what a breakdown mostly adds, need no rounding to four decimals.
constexpr double kWholeAmountLimit = 9.0e14;

ParetoAmount ToAmount(const vb::Variant& value) {
    // A count of 1 per record is the common amount: whole numbers skip the numeric-text tests.
    if (value.holds<int32_t>()) return static_cast<ParetoAmount>(value.get<int32_t>()) * kParetoAmountScale;
    if (value.holds<int16_t>()) return static_cast<ParetoAmount>(value.get<int16_t>()) * kParetoAmountScale;
    const double number = AmountOrZero(value);
    if (std::fabs(number) < kWholeAmountLimit && number == std::floor(number))
        return static_cast<ParetoAmount>(number) * kParetoAmountScale;
    return vb::CCur(vb::Variant(number)).scaled;
}

// Negative when a sorts before b on the key, 0 when equal.
int Compare(const ParetoEntry& a, const ParetoEntry& b, int16_t key) {
    if (key == ParetoByValue) {
        const int c = a.Value.compare(b.Value);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const ParetoAmount x = a.Amounts[static_cast<size_t>(key - 1)];
    const ParetoAmount y = b.Amounts[static_cast<size_t>(key - 1)];
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

double AmountOrZero(const vb::Variant& value) {
    if (value.IsEmpty() || value.IsNull() || !vb::IsNumeric(value)) return 0;
    return vb::CDbl(value);
}

const std::string& ParetoItem::Value() const {
    return table.At(position_).Value;
}

void ParetoItem::setValue(const std::string& value) {
    table.At(position_).Value = value;
    table.indexed = false;
}

ParetoAmount ParetoItem::Amount1() const {
    return table.At(position_).Amounts[0];
}
ParetoAmount ParetoItem::Amount2() const {
    return table.At(position_).Amounts[1];
}
ParetoAmount ParetoItem::Amount3() const {
    return table.At(position_).Amounts[2];
}
void ParetoItem::setAmount1(ParetoAmount value) {
    SetAmount(0, value);
}
void ParetoItem::setAmount2(ParetoAmount value) {
    SetAmount(1, value);
}
void ParetoItem::setAmount3(ParetoAmount value) {
    SetAmount(2, value);
}

void ParetoItem::SetAmount(int which, ParetoAmount value) {
    ParetoAmount& amount = table.At(position_).Amounts[static_cast<size_t>(which)];
    ParetoAmount& total = table.entries[0].Amounts[static_cast<size_t>(which)];
    const ParetoAmount moved = Sum(total, Difference(value, amount));
    total = moved;
    amount = value;
}

Pareto::Pareto() {
    if (table.instances > 0) throw vb::Error(429, {}, kParetoInstanceText);
    table.instances = 1;
    Clear();
}

Pareto::~Pareto() {
    table.Reset();
    --table.instances;
}

int32_t Pareto::Count() const {
    return static_cast<int32_t>(table.entries.size()) - 1;
}

void Pareto::Clear() {
    table.Reset();
    std::fill(std::begin(min_), std::end(min_), 0);
    std::fill(std::begin(max_), std::end(max_), 0);
}

namespace {

// Entry 0 and the entry at position (0: a new one holding value) gain the amounts, or neither does.
int32_t AddAmounts(int32_t position, const std::string* value, const vb::Variant& amount1,
                   const vb::Variant& amount2, const vb::Variant& amount3) {
    const std::array<ParetoAmount, 3> amounts = {ToAmount(amount1), ToAmount(amount2), ToAmount(amount3)};
    ParetoTable& own = table;  // the thread's, looked up once
    ParetoEntry& totals = own.entries[0];
    std::array<ParetoAmount, 3> newTotals{};
    for (size_t k = 0; k < 3; ++k) newTotals[k] = Sum(totals.Amounts[k], amounts[k]);
    if (position > 0) {
        ParetoEntry& entry = own.At(position);
        std::array<ParetoAmount, 3> sums{};
        for (size_t k = 0; k < 3; ++k) sums[k] = Sum(entry.Amounts[k], amounts[k]);
        entry.Amounts = sums;
    } else {
        own.entries.push_back({*value, amounts});
        position = static_cast<int32_t>(own.entries.size()) - 1;
        own.index.Insert(*value, position);
    }
    own.entries[0].Amounts = newTotals;
    return position;
}

}  // namespace

int32_t Pareto::Add(const std::string& value, const vb::Variant& amount1, const vb::Variant& amount2,
                    const vb::Variant& amount3) {
    return AddAmounts(table.Find(value), &value, amount1, amount2, amount3);
}

void Pareto::AddTo(int32_t position, const vb::Variant& amount1, const vb::Variant& amount2,
                   const vb::Variant& amount3) {
    if (position < 1) throw vb::Error(9);
    AddAmounts(position, nullptr, amount1, amount2, amount3);
}

// The Shell sort with halving gaps: each pass is an insertion sort of every gap chain, in which a
// descending pass moves each entry ahead of its equals and an ascending one keeps them in order.
// So a pass is a stable sort of each chain, of the chain reversed when descending: the same
// order as swapping entries pair by pair, without its quadratic cost on equal keys.
void Pareto::Sort(int16_t key, int32_t order) {
    const int32_t count = Count();
    auto& e = table.entries;
    const bool descending = order == 0;
    std::vector<int32_t> place(static_cast<size_t>(count) + 1);  // place[p]: the entry now at p
    for (int32_t p = 0; p <= count; ++p) place[static_cast<size_t>(p)] = p;
    auto before = [&](int32_t a, int32_t b) {
        const int c = Compare(e[static_cast<size_t>(a)], e[static_cast<size_t>(b)], key);
        return descending ? c > 0 : c < 0;
    };
    std::vector<int32_t> chain;
    for (int32_t gap = count / 2; gap > 0; gap /= 2) {
        for (int32_t start = 1; start <= gap; ++start) {
            chain.clear();
            for (int32_t p = start; p <= count; p += gap) chain.push_back(place[static_cast<size_t>(p)]);
            if (descending) std::reverse(chain.begin(), chain.end());
            std::stable_sort(chain.begin(), chain.end(), before);
            size_t i = 0;
            for (int32_t p = start; p <= count; p += gap) place[static_cast<size_t>(p)] = chain[i++];
        }
    }
    std::vector<ParetoEntry> sorted;
    sorted.reserve(e.size());
    for (int32_t p = 0; p <= count; ++p)
        sorted.push_back(std::move(e[static_cast<size_t>(place[static_cast<size_t>(p)])]));
    e = std::move(sorted);
    table.indexed = false;
    if (count == 0) return;
    for (size_t k = 0; k < 3; ++k) min_[k] = max_[k] = e[1].Amounts[k];
    for (size_t p = 2; p < e.size(); ++p) {
        for (size_t k = 0; k < 3; ++k) {
            min_[k] = std::min(min_[k], e[p].Amounts[k]);
            max_[k] = std::max(max_[k], e[p].Amounts[k]);
        }
    }
}

}  // namespace jxcharts
