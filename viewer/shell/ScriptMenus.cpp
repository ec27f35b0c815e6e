#include "viewer/shell/ScriptMenus.h"

#include <algorithm>

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace viewer {
namespace {

constexpr const char* kMenuPrefix = "MENU";
constexpr size_t kCaptionStart = 5;

}  // namespace

std::vector<ScriptMenuEntry> ScriptMenuEntries(const vb::Variant& modules) {
    std::vector<ScriptMenuEntry> entries;
    const vb::SafeArray* list = modules.AsArray();
    if (!list || list->data.empty()) return entries;
    const size_t count =
        std::min(static_cast<size_t>(std::max<int32_t>(0, vb::CLng(list->data[0]))), list->data.size() - 1);
    for (size_t i = 1; i <= count; ++i) {
        const std::string name = vb::CStr(list->data[i]);
        if (vb::UCase(name.substr(0, 4)) != kMenuPrefix) continue;
        const std::string rest = name.size() > kCaptionStart ? name.substr(kCaptionStart) : std::string();
        entries.push_back({vb::Trim(rest), name});
    }
    return entries;
}

}  // namespace viewer
