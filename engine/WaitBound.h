#pragma once
// One bound for every wait of one operation. An add, an export or a move may meet several locks and
// exchanges of other programs on its way (the journal of its application, its lock, those of an
// archive); however many, it waits kWriteLockWait at most in all, counted from its first real wait,
// so that it is never silent for longer than that bound. The first bound made on a thread is the
// operation's; bounds made while it lives share its count. While a bound waits, the program shows
// what it waits for (ui::ShowWaiting), until the bound ends.
#include <chrono>
#include <optional>
#include <string_view>

namespace jxaccess {

class WaitBound {
public:
    WaitBound();
    ~WaitBound();
    WaitBound(const WaitBound&) = delete;
    WaitBound& operator=(const WaitBound&) = delete;

    // Asked before each pause of a wait for what `waitingFor` names ("the write lock of ..."): true
    // once the operation has waited its bound. The first ask of the operation begins the count.
    bool Expired(std::string_view waitingFor);
    // The operation's count begins again at its next wait: the time a user took to answer a
    // question the operation asked counts for none of its waits.
    void BeginAgain();

private:
    WaitBound* operation_;  // the thread's first bound, which keeps the count
    std::optional<std::chrono::steady_clock::time_point> until_;
    // When this bound last showed what it waits for; unset while it has shown nothing.
    std::optional<std::chrono::steady_clock::time_point> shown_;
};

}  // namespace jxaccess
