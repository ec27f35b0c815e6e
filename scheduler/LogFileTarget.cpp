/*
 * Applies the engine's check for unlinked output files to the log's path.
 */
#include "scheduler/LogFileTarget.h"

#include "engine/MemberTargets.h"

namespace sched {

void RefuseLogFile(const std::string& path) {
    jxaccess::RefuseUnlinkedOutputFile(kLogFileKey, path);
}

}  // namespace sched
