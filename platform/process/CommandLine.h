#pragma once
// Command lines as the system's programs receive them, turned into a program and its arguments so
// that no shell ever reads them.
#include <string>
#include <vector>

namespace process {

// The words of a command line: blanks and tabs separate them outside double quotes; 2n backslashes
// before a quote give n and the quote toggles quoting, 2n + 1 give n and a literal quote, other
// backslashes stay; "" inside quotes is a literal quote. The program (first word) takes no
// backslash rules: a quoted one runs to the next quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The program of a command line as this machine finds it: a name with a folder found ignoring
// case, a ".exe" that names no file dropped; a bare name stays for the search path.
std::string LocateProgram(const std::string& program);

}  // namespace process
