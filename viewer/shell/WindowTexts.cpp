/*
 * Builds the caption and the record text from the open application's state; asking for the caption
 * also refreshes the stored view name.
 */
#include "viewer/shell/WindowTexts.h"

#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {

std::string WindowCaption(ViewerState& viewer) {
    const std::string title = ProgramTitle();
    try {
        if (!viewer.select) return title;
        viewer.viewName = viewer.select->CurrentViewName();
        std::string caption = title + " - " + viewer.appTitle;
        if (!viewer.viewName.empty()) caption += " [" + viewer.viewName + "]";
        return caption;
    } catch (...) {
        return title;
    }
}

std::optional<std::string> RecordInfoText(const ViewerState& viewer, int32_t currentRecord) {
    if (!viewer.repository) return std::nullopt;
    // The number is printed as given, without a check against the count: 0 with an empty
    // repository reads "Record 0 of 0".
    return "Record " + std::to_string(currentRecord) + " of " +
           std::to_string(viewer.repository->RecordCount());
}

}  // namespace viewer
