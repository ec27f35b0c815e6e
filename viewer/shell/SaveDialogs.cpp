#include "viewer/shell/SaveDialogs.h"

#include "platform/ui/Ui.h"
#include "viewer/shell/FileNames.h"

namespace viewer {
namespace {

constexpr const char* kApplicationFilter = "Jexline Application (*.JXT)|*.JXT";
constexpr const char* kReportFilter = "Comma Seperated Values (*.CSV)|*.CSV";
constexpr const char* kImageFilter = "Bitmap Image (*.BMP)|*.BMP|JPEG Image (*.JPG)|*.JPG";

std::string AskSaveName(uint64_t owner, const std::string& initialFolder, const std::string& initialFile,
                        const std::string& title, const char* filter, const char* defaultExt) {
    ui::FileDialogRequest request;
    request.owner = owner;
    request.filter = filter;
    request.filterIndex = 1;
    request.fileName = initialFile;
    request.initialDir = initialFolder;
    request.title = title;
    request.defaultExt = defaultExt;
    request.mustExist = false;
    request.overwritePrompt = true;
    std::optional<std::string> chosen = ui::GetSaveFileName(request);
    return chosen ? TrimNull(*chosen) : std::string();
}

}  // namespace

std::string GetSaveApplicationName(uint64_t owner, const std::string& initialFolder,
                                   const std::string& initialFile, const std::string& title) {
    return AskSaveName(owner, initialFolder, initialFile, title, kApplicationFilter, "JXT");
}

std::string GetSaveReportName(uint64_t owner, const std::string& initialFolder,
                              const std::string& initialFile, const std::string& title) {
    return AskSaveName(owner, initialFolder, initialFile, title, kReportFilter, "CSV");
}

std::string GetSaveImageName(uint64_t owner, const std::string& initialFolder, const std::string& initialFile,
                             const std::string& title) {
    return AskSaveName(owner, initialFolder, initialFile, title, kImageFilter, "BMP");
}

}  // namespace viewer
