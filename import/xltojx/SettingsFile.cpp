// The settings file: the header row, date column and time column chosen last time.
#include "engine/TextConventions.h"
#include "import/xltojx/ComboRules.h"
#include "import/xltojx/Importer.h"
#include "platform/fs/File.h"
#include "platform/ini/IniLine.h"
#include "platform/ini/SectionKeys.h"
#include "platform/vb/Error.h"

namespace xltojx {
namespace {

inline constexpr const char* kSection = "[JXXLTOJX]";
inline constexpr const char* kHeaderRowKey = "HEADERROW";
inline constexpr const char* kDateColKey = "DATECOL";
inline constexpr const char* kTimeColKey = "TIMECOL";

}  // namespace

// Leaves the three stored choices at 0, meaning none, unless the file supplies them. They are not
// checked against a sheet here; ReadActiveSheet drops any that lie beyond the used block.
void Importer::ReadINIfile(const std::string& path) {
    iniHeaderRow = iniDateCol = iniTimeCol = 0;
    if (!jxaccess::PathExists(path)) return;
    ini::SectionKeys keys;
    try {
        keys = ini::ReadSectionKeys(path, kSection);
    } catch (const vb::Error&) {
        return;  // unreadable: as if absent
    }
    // A missing key gives 0, so a partly filled section still loads the keys it has.
    const auto number = [&keys](const char* key) {
        const auto found = keys.find(key);
        return found == keys.end() ? 0 : LeadingWholeNumber(found->second);
    };
    iniHeaderRow = number(kHeaderRowKey);
    iniDateCol = number(kDateColKey);
    iniTimeCol = number(kTimeColKey);
}

void Importer::SaveINIfile(const std::string& path) {
    // The stored choices change before the write, so the next ReadActiveSheet in this run starts
    // from them even if the file cannot be written.
    iniHeaderRow = mHeaderRow;
    iniDateCol = mDateCol;
    iniTimeCol = mTimeCol;
    // The text is built whole, with this section alone; nothing is merged from what the file held
    // before.
    const std::string text = std::string(kSection) + "\r\n" +
                             ini::FormatIniLine(kHeaderRowKey, std::to_string(iniHeaderRow)) +
                             ini::FormatIniLine(kDateColKey, std::to_string(iniDateCol)) +
                             ini::FormatIniLine(kTimeColKey, std::to_string(iniTimeCol));
    try {
        files::replaceFile(path, text);
    } catch (const vb::Error&) {
        // A settings file that cannot be written is not reported.
    }
}

}  // namespace xltojx
