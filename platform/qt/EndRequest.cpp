#include "platform/qt/EndRequest.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace jxqt {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the signal handler, read on the event loop's thread.
int requestPipe[2] = {-1, -1};

void NoteRequest(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[1], &byte, 1);
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

void OnEndRequest(std::function<void()> end) {
    if (requestPipe[0] < 0) {
        if (::pipe2(requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    }
    auto* notifier = new QSocketNotifier(requestPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, end = std::move(end)] {
        char bytes[16];
        while (::read(requestPipe[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        SetHandlers(SIG_DFL);
        end();
    });
    SetHandlers(NoteRequest);
}

}  // namespace jxqt
