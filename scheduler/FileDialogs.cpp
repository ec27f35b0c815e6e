/*
 * Builds a dialog request, shows it through the platform layer and turns the chosen paths into a
 * folder and names. Open and save share two remembered values that last as long as the program:
 * the first path chosen and the filter. A cancel changes neither and gives a default-constructed
 * result.
 */
#include "scheduler/FileDialogs.h"

#include <optional>

#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"

namespace sched {

namespace {

constexpr size_t kMostNames = 200;

std::string& LastChosen() {
    static std::string chosen;
    return chosen;
}

// The filter the user chose last, offered first by the next dialog.
int& LastFilter() {
    static int filter = 1;
    return filter;
}

// Asks through `ask` with the last filter offered, and keeps the one the user chose.
template <typename Ask>
auto WithFilterMemory(ui::FileDialogRequest& request, Ask ask) {
    // Starts at 0 so that a dialog reporting no filter leaves the remembered one alone. If the
    // user picks filter 3 while saving, the next open dialog starts with filter 3 too.
    int chosen = 0;
    request.filterIndex = LastFilter();
    request.chosenFilter = &chosen;
    auto answer = ask(request);
    if (answer && chosen > 0) LastFilter() = chosen;
    return answer;
}

ui::FileDialogRequest RequestOf(uint64_t owner, const std::string& title, const std::string& folder,
                                const std::string& filter, const std::string& defaultExt, bool centre) {
    ui::FileDialogRequest request;
    request.owner = owner;
    request.title = title;
    request.initialDir = folder;
    request.filter = filter;
    request.defaultExt = defaultExt;
    request.centreOnOwner = centre;
    return request;
}

FileDialogResult ResultOf(const std::vector<std::string>& paths) {
    FileDialogResult result = ui::ResultOfChosenPaths(paths, ui::SeveralNamesFolder::WithoutSeparator);
    // Only the first of several paths is remembered, in full, because it becomes the file box text
    // of the next open dialog.
    if (!paths.empty()) LastChosen() = paths.front();
    return result;
}

}  // namespace

FileDialogResult ShowOpen(uint64_t OwnerWindow, const std::string& Title, const std::string& InitialDir,
                          const std::string& Filter, const std::string& DefaultExt, bool CenterOnOwner) {
    ui::FileDialogRequest request =
        RequestOf(OwnerWindow, Title, InitialDir, Filter, DefaultExt, CenterOnOwner);
    request.fileName = LastChosen();
    std::optional<std::vector<std::string>> paths = WithFilterMemory(request, ui::GetOpenFileNames);
    if (!paths) return {};
    // The cut comes before the result is built: of 250 chosen names the first 200 go on and the
    // rest are dropped without a message.
    if (paths->size() > kMostNames) paths->resize(kMostNames);
    return ResultOf(*paths);
}

FileDialogResult ShowSave(uint64_t OwnerWindow, const std::string& FileName, const std::string& Title,
                          const std::string& InitialDir, const std::string& Filter,
                          const std::string& DefaultExt, bool CenterOnOwner) {
    ui::FileDialogRequest request =
        RequestOf(OwnerWindow, Title, InitialDir, Filter, DefaultExt, CenterOnOwner);
    // The caller's name fills the box here, not the remembered one, though a confirmed save still
    // replaces the remembered path.
    request.fileName = FileName;
    // A save may name a file that does not exist yet.
    request.mustExist = false;
    request.overwritePrompt = true;
    const std::optional<std::string> path = WithFilterMemory(request, ui::GetSaveFileName);
    return path ? ResultOf({*path}) : FileDialogResult{};
}

}  // namespace sched
