#include "engine/JoinPlan.h"

namespace jxaccess {

// Merges every entry from `last` down to `first` + 1 whose join is `join` into the one before it.
// `ids` are the entries' original places.
void JoinPlan::MergeJoined(std::vector<JoinEntry>& t, std::vector<size_t>& ids, size_t first, size_t& last,
                           int16_t join) {
    for (size_t k = last; k > first; --k) {
        if (t[k].join != join) continue;
        merges_.push_back({ids[k - 1], ids[k], join == Logic_AND});
        t.erase(t.begin() + static_cast<std::ptrdiff_t>(k));
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(k));
        --last;
    }
}

void JoinPlan::MergeGroup(std::vector<JoinEntry>& t, std::vector<size_t>& ids, size_t first, size_t last) {
    MergeJoined(t, ids, first, last, Logic_AND);
    MergeJoined(t, ids, first, last, Logic_OR);
}

JoinPlan::JoinPlan(std::vector<JoinEntry> t) {
    if (t.empty()) return;
    empty_ = false;
    std::vector<size_t> ids(t.size());
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = i;
    for (;;) {
        size_t open = t.size();
        for (size_t k = t.size(); k-- > 0;) {
            if (t[k].opens) {
                open = k;
                break;
            }
        }
        if (open == t.size()) break;
        size_t close = t.size();
        for (size_t k = open; k < t.size(); ++k) {
            if (t[k].closes) {
                close = k;
                break;
            }
        }
        t[open].opens = false;
        if (close == t.size()) continue;  // an unmatched "(" is dropped
        t[close].closes = false;
        if (close > open) MergeGroup(t, ids, open, close);
    }
    MergeGroup(t, ids, 0, t.size() - 1);
    verdict_ = ids.front();
}

const uint8_t* JoinPlan::Apply(uint8_t* results, size_t count) const {
    if (empty_) return nullptr;
    for (const Merge& m : merges_) {
        uint8_t* into = results + m.into * count;
        const uint8_t* from = results + m.from * count;
        if (m.isAnd) {
            for (size_t i = 0; i < count; ++i) into[i] &= from[i];
        } else {
            for (size_t i = 0; i < count; ++i) into[i] |= from[i];
        }
    }
    return results + verdict_ * count;
}

bool JoinResults(const std::vector<JoinEntry>& entries) {
    std::vector<uint8_t> results;
    for (const JoinEntry& e : entries) results.push_back(e.result ? 1 : 0);
    const uint8_t* verdict = JoinPlan(entries).Apply(results.data(), 1);
    return !verdict || *verdict != 0;
}

}  // namespace jxaccess
