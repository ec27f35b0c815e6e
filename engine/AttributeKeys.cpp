// Which popup-code segments the attribute file carries: the segments of every popup variable, and of
// each group of lookup variables that look up through one code variable into one popup set, once.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/JXaccess.h"

namespace jxaccess {
namespace {

// Byte 128 of the attribute record is the deletion mark, so 83 keys fit before it.
constexpr size_t kMaxAttributeKeys = 83;

}  // namespace

void JXaccess::BuildAttributeKeys() {
    attrKeys_ = 0;
    if (header_.AttrUnits < 1) return;

    const int count = fields_->Count();
    auto field = [&](int n) { return fields_->Item(n); };
    // A lookup of 0 or less, or one that names no variable, has an empty type.
    auto lookupType = [&](const Field& f) {
        return f.Lookup() >= 1 && f.Lookup() <= count ? field(f.Lookup())->FieldType() : std::string();
    };
    std::vector<std::pair<int, int>> pairs;
    auto addSegments = [&](int n) {
        for (int s = 1; s <= field(n)->KeyID() && pairs.size() < kMaxAttributeKeys; ++s)
            pairs.emplace_back(n, s);
    };

    for (int i = 1; i <= count; ++i) {
        if (field(i)->FieldType() == "P") addSegments(i);
    }
    std::vector<bool> taken(static_cast<size_t>(count) + 1, false);
    for (int i = 1; i <= count; ++i) {
        const FieldPtr f = field(i);
        if (f->FieldType() != "L" || taken[static_cast<size_t>(i)]) continue;
        const int t = f->Lookup();
        if (t >= 1 && t <= count && field(t)->FieldType() == "P" && field(t)->Popup() == f->Popup()) continue;
        taken[static_cast<size_t>(i)] = true;
        int best = i;
        for (int j = 1; j <= count; ++j) {
            const FieldPtr g = field(j);
            const FieldPtr b = field(best);
            if (g->FieldType() != "L" || taken[static_cast<size_t>(j)] || g->Lookup() != b->Lookup() ||
                g->Popup() != b->Popup() || lookupType(*g) != lookupType(*b)) {
                continue;
            }
            taken[static_cast<size_t>(j)] = true;
            if (g->KeyID() > b->KeyID()) best = j;
        }
        addSegments(best);
    }

    std::sort(pairs.begin(), pairs.end());
    attrKeys_ = static_cast<int16_t>(pairs.size());
    for (size_t k = 0; k < pairs.size(); ++k) {
        attrKey_[k + 1] = static_cast<int16_t>(pairs[k].first);
        attrSeg_[k + 1] = static_cast<int16_t>(pairs[k].second);
    }
}

}  // namespace jxaccess
