#pragma once
// A program's outermost frame: nothing that escapes its body ends it without a word.
#include <functional>
#include <string_view>

namespace ui {

inline constexpr int kEscapedFailureStatus = 1;

// Runs `body` and returns its status. An error that escapes it is written to standard error as
// "<program>: Error <number>: <description>" (or the exception's text) and gives status 1.
int GuardedMain(std::string_view program, const std::function<int()>& body);

}  // namespace ui
