/*
 * Sorts the trimmed command line into a kind of start by its leading "@" and its last character,
 * and splits off the folder.
 */
#include "setup/appl/StartCommand.h"

#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"

namespace jxappl {

StartCommand ParseStartCommand(std::string_view commandLine) {
    std::string line = vb::Trim(std::string(commandLine));
    StartCommand command;
    if (line.empty() || line.front() != '@') return command;
    command.file = line.substr(1);
    command.folder = GetFilePath(command.file);
    // Must come first: back() in the next test needs a non-empty string.
    if (command.file.empty()) {
        command.kind = StartCommand::EmptyWindow;
    } else if (command.file.back() == '\\' || command.file.back() == '/') {
        command.kind = StartCommand::NewApplication;
    } else {
        command.kind = StartCommand::OpenApplication;
    }
    return command;
}

}  // namespace jxappl
