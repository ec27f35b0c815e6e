#include "viewer/shell/ImageExport.h"

#include "platform/vb/Strings.h"
#include "select/ViewSettings.h"

namespace viewer {

std::string ImageFileName(const std::string& applicationFile, int32_t screen) {
    switch (screen) {
        case jxselect::scrLogSheet: return applicationFile + " - Log Sheet";
        case jxselect::scrPrioritize: return applicationFile + " - Prioritize";
        case jxselect::scrControl: return applicationFile + " - Control";
        case jxselect::scrRelate: return applicationFile + " - Relate";
        case jxselect::scrCompare: return applicationFile + " - Compare";
        case jxselect::scrReport: return applicationFile + " - Report";
        case jxselect::scrSummary: return applicationFile + " - Summary";
        case jxselect::scrTrieto: return applicationFile + " - Trieto";
        default: return applicationFile;
    }
}

bool IsBitmapName(const std::string& path) {
    return vb::UCase(vb::Right(path, 4)) == ".BMP";
}

}  // namespace viewer
