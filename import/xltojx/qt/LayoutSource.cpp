/*
 * Maps grid records to the layout lines that are not hidden; the map is a snapshot, so Refresh
 * must follow each change of the layout.
 */
#include "import/xltojx/qt/LayoutSource.h"

namespace xltojx::qt {

void LayoutSource::Refresh() {
    visible_.clear();
    visible_.reserve(static_cast<size_t>(std::max(layout_.Lines() - 1, 0)));
    for (int32_t line = 1; line < layout_.Lines(); ++line)
        if (!layout_.Hidden(line)) visible_.push_back(line);
}

std::string LayoutSource::Data(int field, int record) const {
    if (record < 0 || static_cast<size_t>(record) >= visible_.size()) return {};
    return layout_.Text(visible_[static_cast<size_t>(record)], field);
}

}  // namespace xltojx::qt
