// The settings file: the header row, date column and time column chosen last time.
#include "engine/TextConventions.h"
#include "import/xltojx/ComboRules.h"
#include "import/xltojx/Importer.h"
#include "platform/fs/File.h"
#include "platform/vb/Error.h"

namespace xltojx {
namespace {

inline constexpr const char* kSection = "[JXXLTOJX]";
inline constexpr const char* kHeaderRowKey = "HEADERROW";
inline constexpr const char* kDateColKey = "DATECOL";
inline constexpr const char* kTimeColKey = "TIMECOL";

}  // namespace

void Importer::ReadINIfile(const std::string& path) {
    iniHeaderRow = iniDateCol = iniTimeCol = 0;
    if (!jxaccess::PathExists(path)) return;
    std::string text;
    try {
        text = files::ReadAllBytes(path);
    } catch (const vb::Error&) {
        return;  // unreadable: as if absent
    }
    std::string section;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const jxaccess::IniLine line =
            jxaccess::ParseIniLine(std::string_view(text).substr(start, end - start));
        if (line.key.empty()) continue;
        if (line.key.starts_with("[")) {
            section = line.key;
            continue;
        }
        if (section != kSection) continue;
        if (line.key == kHeaderRowKey)
            iniHeaderRow = LeadingWholeNumber(line.value);
        else if (line.key == kDateColKey)
            iniDateCol = LeadingWholeNumber(line.value);
        else if (line.key == kTimeColKey)
            iniTimeCol = LeadingWholeNumber(line.value);
    }
}

void Importer::SaveINIfile(const std::string& path) {
    iniHeaderRow = mHeaderRow;
    iniDateCol = mDateCol;
    iniTimeCol = mTimeCol;
    const std::string text = std::string(kSection) + "\r\n" +
                             jxaccess::FormatIniLine(kHeaderRowKey, std::to_string(iniHeaderRow)) +
                             jxaccess::FormatIniLine(kDateColKey, std::to_string(iniDateCol)) +
                             jxaccess::FormatIniLine(kTimeColKey, std::to_string(iniTimeCol));
    try {
        files::replaceFile(path, text);
    } catch (const vb::Error&) {
        // A settings file that cannot be written is not reported.
    }
}

}  // namespace xltojx
