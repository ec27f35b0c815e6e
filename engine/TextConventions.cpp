#include "engine/TextConventions.h"

#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxaccess {

std::vector<std::string> ReadTextLines(std::string_view path) {
    return files::SplitLines(files::ReadText(path), files::LineEnds::CrLfOnly);
}

std::vector<std::string> SplitDelimitedLine(std::string_view line) {
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t at = line.find(separator, start);
        fields.push_back(UnquoteField(line.substr(start, at == std::string_view::npos ? at : at - start)));
        if (at == std::string_view::npos) return fields;
        start = at + 1;
    }
}

std::string UnquoteField(std::string_view field) {
    if (!field.empty() && field.front() == '"' && field.back() == '"') {
        if (field.size() == 1) throw vb::Error(vb::err::InvalidProcedureCall);
        field = field.substr(1, field.size() - 2);
    }
    return vb::Trim(field);
}

double TextToNumber(std::string_view text) {
    return vb::Val(text);
}

bool PathExists(std::string_view path) {
    return files::exists(path);
}

std::string CutExtension(std::string_view name, std::initializer_list<std::string_view> extensions) {
    const size_t nameStart = name.find_last_of("/\\") + 1;  // 0 without a separator
    const std::string upper = vb::UCase(name.substr(nameStart));
    for (std::string_view extension : extensions) {
        const size_t at = upper.find(extension);
        if (at != std::string::npos) return std::string(name.substr(0, nameStart + at));
    }
    return std::string(name);
}

}  // namespace jxaccess
