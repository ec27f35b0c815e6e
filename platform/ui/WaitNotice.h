#pragma once
// What a program waits for while another program holds what it needs (a write lock, an exchange of
// an application's files). Core code tells it when the wait begins and again now and then while it
// lasts, and with an empty text once it is over; a window program installs a notice that shows it.
// Without one the text is only kept, so that headless runs and tests can read it back.
#include <functional>
#include <string>
#include <string_view>

namespace ui {

// "" ends the wait.
void ShowWaiting(std::string_view what);
// What the program waits for now; "" when it waits for nothing.
const std::string& Waiting();
// Called after the text is kept; nullptr keeps the text alone again.
void InstallWaitNotice(std::function<void(const std::string& what)> notice);

}  // namespace ui
