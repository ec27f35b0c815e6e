#include "setup/appl/SaveFileOps.h"

#include <memory>

#include "platform/fs/File.h"
#include "platform/vb/Error.h"

namespace jxappl::savefiles {
namespace {

constexpr const char* kSource = "mJXT_Engine";
constexpr int32_t kPermissionDenied = 70;

FaultPredicate& Fault() {
    static FaultPredicate fault;
    return fault;
}

int& Count() {
    static int count = 0;
    return count;
}

void Step(std::string_view kind, const std::string& path) {
    ++Count();
    if (Fault() && Fault()(kind, path)) throw vb::Error(kPermissionDenied, kSource, "Permission denied");
}

}  // namespace

void Copy(const std::string& from, const std::string& to) {
    Step("copy", to);
    files::copyFile(from, to, true, kSource);
    files::File file = files::File::Open(to, files::OpenMode::Read, kSource);
    file.Flush();
    file.Close();
}

void Move(const std::string& from, const std::string& to) {
    Step("move", from);
    files::moveFile(from, to, kSource);
}

void Delete(const std::string& path) {
    if (!files::exists(path)) return;
    Step("delete", path);
    files::deleteFile(path, kSource);
}

bool Exists(const std::string& path) {
    return files::exists(path);
}

void SetFaultForTesting(FaultPredicate fails) {
    Fault() = std::move(fails);
}

void FailOneOperationForTesting(int operationsBefore) {
    auto left = std::make_shared<int>(operationsBefore);
    SetFaultForTesting([left](std::string_view, const std::string&) { return (*left)-- == 0; });
}

int OperationCountForTesting() {
    return Count();
}

void ResetOperationCountForTesting() {
    Count() = 0;
}

}  // namespace jxappl::savefiles
