#include "merge/ApplicationFiles.h"

#include "engine/FileSetExchange.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr int kPathFileAccessError = 75;

}  // namespace

std::string ApplicationBase(const std::string& path) {
    if (path.size() >= 4 && files::EqualsIgnoreCase(path.substr(path.size() - 4), ".jxt"))
        return path.substr(0, path.size() - 4);
    return path;
}

void DeleteApplicationFiles(const std::string& path) {
    jxaccess::DeleteMembers(ApplicationBase(path), jxaccess::MemberScope::RecordFiles);
}

void ReplaceApplicationFiles(const std::string& fromBase, const std::string& toBase) {
    const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(
        jxaccess::PlanSetExchange(toBase, fromBase, jxaccess::MemberScope::RecordFiles));
    if (!result.done)
        throw vb::Error(kPathFileAccessError, "jxMerge",
                        result.failure.description + ": " + result.failure.path);
}

}  // namespace jxmerge
