#include "utilities/ProcedureFile.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/MemberTargets.h"
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/ini/IniLine.h"
#include "platform/vb/Strings.h"

namespace jxutil {
namespace {

constexpr std::string_view kProcedureFileKey = "Procedure file";

}  // namespace

ProcedureKeys ReadProcedureSection(std::string_view path, std::string_view section) {
    return ini::ReadSectionKeys(path, section);
}

void WriteProcedureFile(std::string_view path, std::string_view section,
                        const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = std::string(section) + "\r\n";
    for (const auto& [name, value] : keys) text += ini::FormatIniLine(name, value, ini::kKeysAsWritten);
    try {
        jxaccess::RefuseOutputFile(kProcedureFileKey, std::string(path));
        files::replaceFile(path, text);
    } catch (const std::exception&) {
        // Saving a procedure has no failure message: the wizard goes on with its settings.
    }
}

int32_t ProcedureNumber(std::string_view value) {
    const double number = std::nearbyint(jxaccess::TextToNumber(value));
    if (!(number >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (number > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(number);
}

bool ProcedureBoolean(std::string_view value) {
    return vb::UCase(value) == "TRUE";
}

std::string ProcedureBooleanText(bool value) {
    return value ? "True" : "False";
}

std::string KeyText(const ProcedureKeys& keys, const char* key, const std::string& fallback) {
    const auto found = keys.find(key);
    return found == keys.end() ? fallback : found->second;
}

int32_t KeyNumber(const ProcedureKeys& keys, const char* key, int32_t fallback) {
    const auto found = keys.find(key);
    return found == keys.end() ? fallback : ProcedureNumber(found->second);
}

}  // namespace jxutil
