#include "import/CommandLine.h"

#include "platform/fs/Encoding.h"
#include "platform/vb/Strings.h"

namespace jxadd {
namespace {

std::string Unquoted(std::string_view piece) {
    std::string s = vb::Trim(piece);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

// A parameter as the files hold text. A shell passes UTF-8, converted as typed text is, a character
// the code page lacks becoming "?"; a program of the system passes its stored text as it is, which is
// no UTF-8 and is kept.
std::string StoredText(std::string piece) {
    return files::IsUtf8(piece) ? files::Utf8ToWindows1252(piece) : piece;
}

}  // namespace

CommandLine ParseCommandLine(std::string_view text) {
    CommandLine line;
    if (text.empty()) return line;
    std::vector<std::string> pieces = vb::Split(text, ",");
    line.appFilename = Unquoted(pieces.front());
    for (size_t i = 1; i < pieces.size(); ++i) line.parms.push_back(StoredText(Unquoted(pieces[i])));
    return line;
}

}  // namespace jxadd
