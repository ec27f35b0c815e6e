#include "viewer/shell/WindowTexts.h"

#include "repository/JxRepository.h"
#include "select/JXselect.h"
#include "viewer/shell/Globals.h"

namespace viewer {

std::string WindowCaption() {
    const std::string title = ProgramTitle();
    try {
        Globals& g = G();
        if (!g.gobjSelect) return title;
        g.gstrViewName = g.gobjSelect->CurrentViewName();
        std::string caption = title + " - " + g.gstrAppTitle;
        if (!g.gstrViewName.empty()) caption += " [" + g.gstrViewName + "]";
        return caption;
    } catch (...) {
        return title;
    }
}

std::optional<std::string> RecordInfoText(int32_t currentRecord) {
    if (!G().gobjRepository) return std::nullopt;
    return "Record " + std::to_string(currentRecord) + " of " +
           std::to_string(G().gobjRepository->RecordCount());
}

}  // namespace viewer
