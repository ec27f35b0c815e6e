/*
 * Turns a list of index file names into numbered lines and back; the reader accepts more than the
 * writer produces, ignoring case and blanks around the key and skipping lines it does not know,
 * the section line among them.
 */
#include "platform/dbase/IndexList.h"

#include <map>

#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace dbase {
namespace {
constexpr std::string_view kSection = "[dBase III]";
constexpr std::string_view kKeyPrefix = "NDX";
}  // namespace

std::string IndexListText(const std::vector<std::string>& indexFiles) {
    std::vector<std::string> lines{std::string(kSection), ""};
    for (size_t i = 0; i < indexFiles.size(); ++i) {
        lines.push_back(std::string(kKeyPrefix) + std::to_string(i + 1) + "=" + indexFiles[i]);
    }
    return files::JoinLines(lines);
}

void WriteIndexList(std::string_view path, const std::vector<std::string>& indexFiles) {
    files::replaceFile(path, IndexListText(indexFiles), "dBase");
}

std::vector<std::string> ReadIndexList(std::string_view path) {
    if (!files::exists(path)) return {};
    // Orders the names by number, not by line. A repeated number keeps its last name, and gaps
    // close up: NDX1 and NDX3 give two names.
    std::map<int, std::string> byNumber;
    for (const std::string& line : files::ReadLines(path, files::LineEnds::CrLfOrLf, "dBase")) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = vb::UCase(vb::Trim(line.substr(0, equals)));
        if (!key.starts_with(kKeyPrefix)) continue;
        const std::string number = key.substr(kKeyPrefix.size());
        // At most four digits, all decimal, so std::stoi below can neither fail nor overflow.
        if (number.empty() || number.size() > 4 ||
            number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        byNumber[std::stoi(number)] = vb::Trim(line.substr(equals + 1));
    }
    std::vector<std::string> names;
    for (auto& [n, name] : byNumber) names.push_back(name);
    return names;
}

}  // namespace dbase
