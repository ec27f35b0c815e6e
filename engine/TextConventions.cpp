#include "engine/TextConventions.h"

#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"

namespace jxaccess {

std::vector<std::string> ReadTextLines(std::string_view path) {
    return files::SplitLines(files::ReadText(path), files::LineEnds::CrLfOnly);
}

IniLine ParseIniLine(std::string_view line) {
    std::string cleaned(line);
    for (char& c : cleaned) {
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    }
    cleaned = vb::Trim(cleaned);
    IniLine result;
    if (cleaned.empty()) return result;
    if (cleaned.front() == '[') {
        result.key = vb::UCase(cleaned);
        return result;
    }
    const size_t equals = cleaned.find('=');
    if (equals == std::string::npos) return result;
    result.key = vb::UCase(vb::RTrim(cleaned.substr(0, equals)));
    result.value = vb::Trim(cleaned.substr(equals + 1));
    return result;
}

double TextToNumber(std::string_view text) {
    return vb::Val(text);
}

bool PathExists(std::string_view path) {
    return files::exists(path);
}

std::string CutExtension(std::string_view name, std::initializer_list<std::string_view> extensions) {
    const std::string upper = vb::UCase(name);
    for (std::string_view extension : extensions) {
        const size_t at = upper.find(extension);
        if (at != std::string::npos) return std::string(name.substr(0, at));
    }
    return std::string(name);
}

}  // namespace jxaccess
