#include "viewer/shell/WindowTexts.h"

#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {

std::string WindowCaption() {
    const std::string title = ProgramTitle();
    try {
        ViewerState& g = TheViewerState();
        if (!g.select) return title;
        g.viewName = g.select->CurrentViewName();
        std::string caption = title + " - " + g.appTitle;
        if (!g.viewName.empty()) caption += " [" + g.viewName + "]";
        return caption;
    } catch (...) {
        return title;
    }
}

std::optional<std::string> RecordInfoText(int32_t currentRecord) {
    if (!TheViewerState().repository) return std::nullopt;
    return "Record " + std::to_string(currentRecord) + " of " +
           std::to_string(TheViewerState().repository->RecordCount());
}

}  // namespace viewer
