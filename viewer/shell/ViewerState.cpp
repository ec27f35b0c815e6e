/*
 * Keeps the viewer state and the version override in function-local statics, each made at its
 * first use, and derives the title and help file path from the version and the program folder.
 */
#include "viewer/shell/ViewerState.h"

#include <optional>

#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "repository/JxRepository.h"
#include "select/JXselect.h"

namespace viewer {
namespace {

constexpr const char* kHelpFileName = "jx50.hlp";

std::optional<ProgramVersion>& VersionOverride() {
    static std::optional<ProgramVersion> version;
    return version;
}

}  // namespace

ViewerState& TheViewerState() {
    static ViewerState state;
    return state;
}

// Assigns into the existing object, so references taken from TheViewerState stay valid while its
// shared pointers let go of the open application.
void ResetViewerState() {
    TheViewerState() = ViewerState{};
}

ProgramVersion Version() {
    if (VersionOverride()) return *VersionOverride();
    return {JX_VERSION_MAJOR, JX_VERSION_MINOR, JX_VERSION_REVISION};
}

void SetVersionForTesting(ProgramVersion version) {
    VersionOverride() = version;
}

std::string ProgramTitle() {
    return "JX " + std::to_string(Version().major);
}

std::string ProgramFolder() {
    return files::ProgramDirectory();
}

std::string HelpFile() {
    return files::WithTrailingSeparator(ProgramFolder()) + kHelpFileName;
}

}  // namespace viewer
