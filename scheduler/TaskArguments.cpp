#include "scheduler/TaskArguments.h"

#include "platform/process/CommandLine.h"
#include "platform/vb/Strings.h"

namespace sched {

std::vector<std::string> SplitParameterWords(const std::string& line) {
    // The line holds arguments only: an empty program word in front takes the splitter's first word.
    std::vector<std::string> words = process::SplitCommandLine("\"\" " + line);
    if (!words.empty()) words.erase(words.begin());
    return words;
}

namespace {

struct Piece {
    std::string text;
    bool literal;  // typed text, still open to later tokens; values are never searched again
};

void ReplaceIn(std::vector<Piece>& pieces, const std::string& token, const std::string& value) {
    std::vector<Piece> out;
    for (Piece& piece : pieces) {
        if (!piece.literal) {
            out.push_back(std::move(piece));
            continue;
        }
        const std::string folded = vb::UCase(piece.text);
        size_t from = 0;
        for (size_t at = folded.find(token); at != std::string::npos; at = folded.find(token, from)) {
            if (at > from) out.push_back({piece.text.substr(from, at - from), true});
            out.push_back({value, false});
            from = at + token.size();
        }
        if (from < piece.text.size()) out.push_back({piece.text.substr(from), true});
    }
    pieces = std::move(out);
}

}  // namespace

std::vector<std::string> ReplaceTokens(const std::vector<std::string>& words, const TokenValues& tokens) {
    std::vector<std::string> arguments;
    for (const std::string& word : words) {
        std::vector<Piece> pieces{{word, true}};
        for (const auto& [token, value] : tokens) ReplaceIn(pieces, token, value);
        bool onlyTokens = !word.empty();
        std::string argument;
        for (const Piece& piece : pieces) {
            onlyTokens = onlyTokens && !piece.literal;
            argument += piece.text;
        }
        if (argument.empty() && onlyTokens) continue;
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace sched
