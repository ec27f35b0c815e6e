#pragma once
// The pre- and post-process commands of a template, started as a program with its arguments and
// waited for while the message loop runs. The command never reaches a shell: it is split into
// words first and the tokens are put into each word, so that a substituted path is always part
// of one argument and none of its characters is interpreted.
#include <string>
#include <vector>

#include "controls/update/EntryState.h"

namespace jxupdate {

inline constexpr const char* kCommandFailed = "Error Executing the Following Statement:";
inline constexpr const char* kCommandFailedTitle = "Jexline";

// The values of "~A" (the action number), "~P" (the application's folder) and "~F" (a file name).
struct CommandTokens {
    std::string action;
    std::string path;
    std::string file;
};

// The words of a command line split at blanks outside double quotes, the quotes removed.
std::vector<std::string> SplitCommandWords(const std::string& command);
// The line as the events, traces and messages show it: the tokens replaced without regard to case.
std::string SubstitutedCommand(const std::string& command, const CommandTokens& tokens);
// The program (first) and its arguments, each word with its tokens replaced; paths in native form.
std::vector<std::string> CommandArguments(const std::string& command, const CommandTokens& tokens);

// Raises ScriptStart, starts the program, polls every 200 ms with the message loop running until
// it has ended, and raises ScriptEnd. A program that cannot be started is reported in a warning.
void RunCommandAndWait(EntryState& state, const std::string& command, const CommandTokens& tokens);

}  // namespace jxupdate
