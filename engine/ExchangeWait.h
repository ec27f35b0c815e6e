#pragma once
// Waiting for another program's exchange of an application's files, so that a writer meeting one
// adds its record to the files the exchange leaves in place instead of failing or losing it.
#include <chrono>
#include <string>

namespace jxaccess {

// True once no program runs an exchange of the application at `base`: one that a program ended
// mid-way is finished or undone on the way. False when one still runs once the operation's wait
// (WaitBound) is over.
bool WaitForExchangeEnd(const std::string& base);

}  // namespace jxaccess
