#pragma once
// An application's file set (template, data file, index, attributes) on disk, found without regard
// to letter case.
#include <string>

namespace jxaccess {
class RewriteLocks;
}

namespace jxmerge {

// Deletes every file of the set at `path` (a base path or a template path) that exists. Never fails.
// Only for sets the merge wrote itself.
void DeleteApplicationFiles(const std::string& path);
// Puts the set at `fromBase` in place of the set at `toBase` as one exchange, under the target's
// write lock `held`; a target file the new
// set lacks goes. Views and other files of the target stay. Raises when the exchange failed, with
// the target's files as they were.
void ReplaceApplicationFiles(const std::string& fromBase, const std::string& toBase,
                             const jxaccess::RewriteLocks& held);

}  // namespace jxmerge
