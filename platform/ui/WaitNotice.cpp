#include "platform/ui/WaitNotice.h"

#include <utility>

namespace ui {
namespace {

std::string& WaitingNow() {
    static std::string waiting;
    return waiting;
}

std::function<void(const std::string&)>& Notice() {
    static std::function<void(const std::string&)> notice;
    return notice;
}

}  // namespace

void ShowWaiting(std::string_view what) {
    WaitingNow() = what;
    if (Notice()) Notice()(WaitingNow());
}

const std::string& Waiting() {
    return WaitingNow();
}

void InstallWaitNotice(std::function<void(const std::string& what)> notice) {
    Notice() = std::move(notice);
}

}  // namespace ui
