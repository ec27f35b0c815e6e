#pragma once
// What the one command-line argument the setup hub passes asks the editor to do.
#include <string>
#include <string_view>

namespace jxappl {

inline constexpr std::string_view kStartFromHubMessage = "Please start the program by using JXSetup";

struct StartCommand {
    enum Kind { Refused, EmptyWindow, NewApplication, OpenApplication };
    Kind kind = Refused;
    std::string folder;  // up to and including the last "\"
    std::string file;    // the text after "@"
};

// Trimmed first; "@" + folder ending "\" is a new application there, "@" + any other path opens it,
// "@" alone an empty window, anything else is refused.
StartCommand ParseStartCommand(std::string_view commandLine);

}  // namespace jxappl
