#include "utilities/SourceStamp.h"

#include <filesystem>
#include <utility>

#include "platform/fs/Path.h"

namespace jxutil {
namespace {

SourceStamp::File FileStamp(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code sizeError, timeError;
    const fs::path native = files::resolve(path);
    const auto size = fs::file_size(native, sizeError);
    const auto written = fs::last_write_time(native, timeError);
    if (sizeError || timeError) return {};
    return {static_cast<int64_t>(size), static_cast<int64_t>(written.time_since_epoch().count())};
}

std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

SourceStamp StampOf(const std::string& base) {
    return {FileStamp(base + ".jxd"), FileStamp(base + ".jxi")};
}

void SetBeforeExchangeHookForTesting(std::function<void()> hook) {
    Hook() = std::move(hook);
}

void RunBeforeExchangeHook() {
    if (Hook()) Hook()();
}

}  // namespace jxutil
