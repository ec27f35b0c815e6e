/*
 * Merges three listings of the same directory by comparing whole entries, name and number
 * together. Matches pairs equal entries between listings; MergeViews then takes the object's list,
 * appends what others added, renumbers clashes and finally places the default. The order counts:
 * renumbering and the default both rely on the held and onDisk places recorded while the list was
 * built. A renamed or renumbered view equals no loaded entry, so it counts as one removed and
 * another added.
 */
#include "engine/ViewsMerge.h"

#include <algorithm>
#include <optional>
#include <set>

namespace jxaccess {
namespace {

// For each entry of `list`, the place of an equal entry of `pool` (each entry of the pool taken
// once, in order), or -1 when none is left.
std::vector<int> Matches(const std::vector<ViewEntry>& list, const std::vector<ViewEntry>& pool) {
    // Equal entries are paired one to one: a list of A, A against a pool of one A gives 0, -1.
    std::vector<bool> taken(pool.size(), false);
    std::vector<int> matches;
    for (const ViewEntry& entry : list) {
        int found = -1;
        for (size_t p = 0; p < pool.size() && found < 0; ++p)
            if (!taken[p] && pool[p] == entry) found = static_cast<int>(p);
        if (found >= 0) taken[static_cast<size_t>(found)] = true;
        matches.push_back(found);
    }
    return matches;
}

std::optional<ViewEntry> DefaultOf(const ViewsListing& listing) {
    if (listing.defaultView < 1 || static_cast<size_t>(listing.defaultView) > listing.views.size())
        return std::nullopt;
    return listing.views[static_cast<size_t>(listing.defaultView) - 1];
}

// The 1-based place of the first merged entry that `from` picks; 0 when none does.
template <typename Pick>
int16_t PlaceOf(const std::vector<MergedView>& merged, Pick from) {
    for (size_t k = 0; k < merged.size(); ++k)
        if (from(merged[k])) return static_cast<int16_t>(k + 1);
    return 0;
}

}  // namespace

MergedViews MergeViews(const ViewsListing& loaded, const ViewsListing& held, const ViewsListing& onDisk) {
    MergedViews merged;
    const std::vector<int> heldInLoaded = Matches(held.views, loaded.views);
    const std::vector<int> loadedOnDisk = Matches(loaded.views, onDisk.views);
    const std::vector<int> diskInLoaded = Matches(onDisk.views, loaded.views);

    std::vector<ViewEntry> heldAdded;
    for (size_t i = 0; i < held.views.size(); ++i) {
        const int loadedAt = heldInLoaded[i];
        if (loadedAt < 0) {
            heldAdded.push_back(held.views[i]);
            // No disk place yet; the pass over the others' additions fills it in when they added
            // an equal entry.
            merged.views.push_back({held.views[i], static_cast<int>(i), -1});
        } else if (const int diskAt = loadedOnDisk[static_cast<size_t>(loadedAt)]; diskAt >= 0) {
            merged.views.push_back({held.views[i], static_cast<int>(i), diskAt});
        }
    }
    std::vector<ViewEntry> othersAdded;
    std::vector<int> othersAddedAt;
    for (size_t j = 0; j < onDisk.views.size(); ++j) {
        // Listed when the object last read: either merged above already, or removed or changed by
        // the object, so it is not added back.
        if (diskInLoaded[j] >= 0) continue;
        othersAdded.push_back(onDisk.views[j]);
        othersAddedAt.push_back(static_cast<int>(j));
    }
    // A view both added alike is the object's entry, which now stands on disk too.
    const std::vector<int> alike = Matches(othersAdded, heldAdded);
    std::set<int16_t> othersNumbers;
    for (size_t a = 0; a < othersAdded.size(); ++a) {
        if (alike[a] >= 0) {
            for (MergedView& view : merged.views)
                if (view.onDisk < 0 && view.held >= 0 && view.entry == othersAdded[a]) {
                    view.onDisk = othersAddedAt[a];
                    break;
                }
            continue;
        }
        merged.views.push_back({othersAdded[a], -1, othersAddedAt[a]});
        othersNumbers.insert(othersAdded[a].no);
    }

    // New numbers of the object's that another program's new view took meanwhile.
    std::set<int16_t> loadedNumbers;
    for (const ViewEntry& entry : loaded.views) loadedNumbers.insert(entry.no);
    int16_t highest = 0;
    for (const MergedView& view : merged.views) highest = std::max(highest, view.entry.no);
    // Counts also entries the object removed but the disk still lists, so a new number never
    // equals one of theirs.
    for (const ViewEntry& entry : onDisk.views) highest = std::max(highest, entry.no);
    for (MergedView& view : merged.views) {
        const bool ownNew =
            view.held >= 0 && view.onDisk < 0 && heldInLoaded[static_cast<size_t>(view.held)] < 0;
        // A number already in the loaded list is kept, as for a renamed view. Otherwise, if both
        // sides added a view 3 and 3 is the highest, the object's becomes 4.
        if (!ownNew || loadedNumbers.contains(view.entry.no) || !othersNumbers.contains(view.entry.no))
            continue;
        if (highest == INT16_MAX) continue;
        view.entry.no = ++highest;
    }

    // Compares the entries the defaults name, not their positions: loaded A, B with default 2 and
    // held B with default 1 both mean B, so the object changed nothing and the disk's default is
    // followed.
    if (DefaultOf(held) != DefaultOf(loaded)) {
        const int chosen = held.defaultView - 1;
        merged.defaultView =
            held.defaultView < 1
                ? int16_t{0}
                : PlaceOf(merged.views, [&](const MergedView& v) { return v.held == chosen; });
    } else {
        const int chosen = onDisk.defaultView - 1;
        merged.defaultView =
            onDisk.defaultView < 1
                ? int16_t{0}
                : PlaceOf(merged.views, [&](const MergedView& v) { return v.onDisk == chosen; });
    }
    return merged;
}

}  // namespace jxaccess
