/*
 * Maps the merge's file operations onto the engine's file-set functions, limited to the
 * RecordFiles scope, and turns a failed exchange into a raised error.
 */
#include "merge/ApplicationFiles.h"

#include "engine/FileSetExchange.h"
#include "platform/vb/Error.h"

namespace jxmerge {
namespace {

constexpr int kPathFileAccessError = 75;

}  // namespace

void DeleteApplicationFiles(const std::string& path) {
    jxaccess::DeleteMembers(jxaccess::ApplicationBaseOf(path), jxaccess::MemberScope::RecordFiles);
}

void ReplaceApplicationFiles(const std::string& fromBase, const std::string& toBase,
                             const jxaccess::RewriteLocks& held) {
    // The plan takes the target first and the new set second, the reverse of this function's own
    // parameters.
    const jxaccess::ExchangeResult result = jxaccess::ExchangeFiles(
        jxaccess::PlanSetExchange(toBase, fromBase, jxaccess::MemberScope::RecordFiles), held);
    if (!result.done)
        throw vb::Error(kPathFileAccessError, "jxMerge",
                        result.failure.description + ": " + result.failure.path);
}

}  // namespace jxmerge
