#pragma once
// How the filter's conditions are joined: innermost parentheses first, AND before OR, each merged
// from the right. A join other than AND or OR merges nothing, so only what reaches entry 1 decides.
// The merges depend on the joins and parentheses only, so they are worked out once per filter and
// then applied to the results of many records at a time.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Filter.h"

namespace jxaccess {

// One condition's place in the joining tables.
struct JoinEntry {
    bool result = false;
    int16_t join = Logic_NONE;
    bool opens = false;
    bool closes = false;
};

class JoinPlan {
public:
    explicit JoinPlan(std::vector<JoinEntry> entries);

    // `results` holds `count` results, 0 or 1, of each entry in turn (entry k's from k * count). The
    // merges are made in place; returns the row that then holds the verdicts, null without entries.
    const uint8_t* Apply(uint8_t* results, size_t count) const;

private:
    struct Merge {
        size_t into, from;
        bool isAnd;
    };

    void MergeGroup(std::vector<JoinEntry>& t, std::vector<size_t>& ids, size_t first, size_t last);
    void MergeJoined(std::vector<JoinEntry>& t, std::vector<size_t>& ids, size_t first, size_t& last,
                     int16_t join);

    std::vector<Merge> merges_;
    size_t verdict_ = 0;  // the entry that holds the verdict at the end
    bool empty_ = true;
};

// The verdict for the entries' own results.
bool JoinResults(const std::vector<JoinEntry>& entries);

}  // namespace jxaccess
