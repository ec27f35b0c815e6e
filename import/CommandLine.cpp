#include "import/CommandLine.h"

#include "platform/vb/Strings.h"

namespace jxadd {
namespace {

std::string Unquoted(std::string_view piece) {
    std::string s = vb::Trim(piece);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

CommandLine ParseCommandLine(std::string_view text) {
    CommandLine line;
    if (text.empty()) return line;
    std::vector<std::string> pieces = vb::Split(text, ",");
    line.appFilename = Unquoted(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) line.parms.push_back(Unquoted(pieces[i]));
    return line;
}

}  // namespace jxadd
