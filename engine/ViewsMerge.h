#pragma once
// A views directory written from a list an object read some time ago, while other programs may
// have written the directory meanwhile: what the object changed since it read the list (views
// added, removed, renamed or renumbered, the default) is applied to the directory as it is now, and
// what the others changed stays.
#include <cstdint>
#include <string>
#include <vector>

namespace jxaccess {

struct ViewEntry {
    std::string name;
    int16_t no = 0;
    bool operator==(const ViewEntry&) const = default;
};

struct ViewsListing {
    std::vector<ViewEntry> views;
    int16_t defaultView = 0;  // a position in `views`, 1-based; 0 for none
    bool operator==(const ViewsListing&) const = default;
};

// One entry of the merged directory and where it comes from: a place in the object's list, or
// one in the directory as it is now (-1 for none). An entry of the object's own keeps its place
// in the object's list.
struct MergedView {
    ViewEntry entry;
    int held = -1;
    int onDisk = -1;
};

struct MergedViews {
    std::vector<MergedView> views;
    int16_t defaultView = 0;
};

// `loaded`: the directory as the object last read or wrote it; `held`: its list now; `onDisk`: the
// directory as it is now (when nobody else wrote it, the same as `loaded`, and the merge is `held`).
// `held` in its order, less the views it had loaded that another program removed since, then the views
// the others added, in their order (one the object added alike is listed once). A view the object
// added under a number none of the loaded views had, which one the others added has now, gets the
// number after the highest listed. The default is the object's choice when it changed it, else
// the others' (0 when that view is no longer listed).
MergedViews MergeViews(const ViewsListing& loaded, const ViewsListing& held, const ViewsListing& onDisk);

}  // namespace jxaccess
