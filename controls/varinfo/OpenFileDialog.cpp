/*
 * Fills a dialog request, shows it and turns the chosen paths into one folder plus bare file
 * names. The preset name is process-wide state: each successful call rewrites it for the next one,
 * so calls influence each other.
 */
#include "controls/varinfo/OpenFileDialog.h"

#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"

namespace jxvarinfo {
namespace {

std::string& Preset() {
    static std::string preset;
    return preset;
}

bool EndsWithSeparator(const std::string& folder) {
    return !folder.empty() && files::IsSeparator(folder.back());
}

}  // namespace

OpenFileResult ShowOpenFile(uint64_t owner, const std::string& title, const std::string& folder,
                            const std::string& filter, const std::string& defaultExtension,
                            bool centreOverOwner) {
    ui::FileDialogRequest request;
    request.title = title;
    request.initialDir = folder;
    request.filter = filter;
    request.defaultExt = defaultExtension;
    request.fileName = Preset();
    request.owner = owner;
    request.centreOnOwner = centreOverOwner;
    const auto chosen = ui::GetOpenFileNames(request);
    OpenFileResult result;
    // Cancelling returns the default result, with Cancelled true, and leaves the preset as it was.
    if (!chosen || chosen->empty()) return result;

    result.Folder = files::FolderOf(chosen->front());
    // Makes Folder plus a name a full path.
    if (!EndsWithSeparator(result.Folder)) result.Folder += '\\';
    for (const std::string& path : *chosen) {
        // Files beyond the limit are dropped without a message; the limit also keeps Count within
        // 16 bits.
        if (result.Files.size() == kMaxChosenFiles) break;
        result.Files.push_back(files::FileNameOf(path));
    }
    result.Count = static_cast<int16_t>(result.Files.size());
    result.Cancelled = false;
    // One file presets its full path next time; several leave their folder, as the dialog's
    // buffer then begins with it.
    if (result.Count == 1) {
        Preset() = chosen->front();
    } else {
        // Leaves out the closing separator: "C:\data\" is kept as "C:\data".
        Preset() = result.Folder.substr(0, result.Folder.size() - 1);
    }
    return result;
}

void ResetOpenFilePresetForTesting() {
    Preset().clear();
}

}  // namespace jxvarinfo
