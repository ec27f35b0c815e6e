/*
 * Checks the name before writing: RefuseOutputFileName can be called early by itself, and
 * ReplaceOutputFile repeats the check before it hands over the bytes.
 */
#include "viewer/shell/OutputFile.h"

#include "engine/MemberTargets.h"
#include "platform/fs/File.h"

namespace viewer {
namespace {

constexpr std::string_view kSavedFileKey = "Output file";

}  // namespace

void RefuseOutputFileName(const std::string& path) {
    jxaccess::RefuseOutputFile(kSavedFileKey, path);
}

void ReplaceOutputFile(const std::string& path, std::string_view bytes, std::string_view source) {
    RefuseOutputFileName(path);
    files::replaceFile(path, bytes, source);
}

}  // namespace viewer
