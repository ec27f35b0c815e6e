#include "viewer/shell/RecentList.h"

#include <algorithm>

#include "dialogs/DialogSettings.h"
#include "platform/vb/Strings.h"

namespace viewer {
namespace {

// The dialog's list of application templates.
constexpr int kTemplateList = 0;

}  // namespace

void PutRecentFirst(std::vector<std::string>& list, const std::string& file) {
    const std::string wanted = vb::UCase(file);
    const auto same = std::find_if(
        list.begin(), list.end(), [&wanted](const std::string& entry) { return vb::UCase(entry) == wanted; });
    if (same != list.end()) list.erase(same);
    list.insert(list.begin(), file);
}

void KeepRecent(std::vector<std::string>& list, size_t count) {
    if (list.size() > count) list.resize(count);
}

std::vector<std::string> ReadRecentList() {
    jxdlg::RecentFiles recent;
    jxdlg::ReadRecentFiles(recent, kTemplateList);
    std::vector<std::string> files;
    for (const auto& entry : recent) files.push_back(entry->FileName());
    return files;
}

std::string RecentMenuCaption(size_t i, const std::string& file) {
    return "&" + std::to_string(i) + " " + file;
}

}  // namespace viewer
