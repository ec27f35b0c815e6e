// Listing applications and popup sets without opening them: title, record count, data-file time.
#include <cmath>

#include "engine/ApplicationSet.h"
#include "engine/DateText.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"
#include "engine/TextConventions.h"
#include "platform/fs/File.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Rounding.h"

namespace jxaccess {
namespace {

int LittleEndian16(const std::string& bytes, size_t offset) {
    if (bytes.size() < offset + 2) return 0;
    return static_cast<unsigned char>(bytes[offset]) | static_cast<unsigned char>(bytes[offset + 1]) << 8;
}

}  // namespace

void JXaccess::CheckJXTfile(const std::string& filename, std::string& title, int32_t& recordCount,
                            std::string& dateTime) const {
    Trace("CheckJXTfile", filename);
    title.clear();
    recordCount = 0;
    dateTime.clear();
    const std::string base = ApplicationBaseOf(filename);
    if (!PathExists(base + ".jxt")) return;
    int32_t recordLength = 0;
    std::string section;
    for (const std::string& text : ReadTextLines(base + ".jxt")) {
        const ini::IniLine line = ini::ParseIniLine(text);
        if (line.key.empty()) continue;
        if (line.key.front() == '[') {
            section = line.key;
        } else if (section == "[GENERAL]" && line.key == "TITLE") {
            title = line.value;
        } else if (section == "[SYSTEM]" && line.key == "RECORDLEN") {
            recordLength = RaisingAsEngine([&] { return vb::CLng(TextToNumber(line.value)); });
            break;
        }
    }
    const std::string data = base + ".jxd";
    if (!PathExists(data)) return;
    if (recordLength > 0) {
        recordCount =
            CountRecords(files::File::Open(data, files::OpenMode::Read, kErrorSource), recordLength);
    }
    dateTime = DateTimeText(files::lastWriteTime(data));
}

void JXaccess::CheckYPTfile(const std::string& filename, std::string& title, int32_t& recordCount,
                            std::string& dateTime) const {
    Trace("CheckYPTfile", filename);
    title.clear();
    recordCount = 0;
    dateTime.clear();
    const std::string base = CutExtension(filename, {".YPT", ".YPD", ".YPI"});
    if (!PathExists(base + ".ypt")) return;
    const std::vector<std::string> lines = ReadTextLines(base + ".ypt");
    if (!lines.empty()) {
        const std::string& first = lines.front();
        title = first.starts_with('"') ? first.substr(1, first.size() >= 2 ? first.size() - 2 : 0) : first;
    }
    const std::string table = base + ".ypd";
    if (!PathExists(table)) return;
    const files::File file = files::File::Open(table, files::OpenMode::Read, kErrorSource);
    const std::string header = file.ReadAt(0, 32);
    const int headerLength = LittleEndian16(header, 8);
    const int recordLength = LittleEndian16(header, 10);
    if (recordLength >= 1 && recordLength <= 32767) {
        const double records = static_cast<double>(file.Size() - headerLength - 1) / recordLength;
        recordCount = static_cast<int32_t>(vb::RoundHalfEven(records));
    }
    dateTime = DateTimeText(files::lastWriteTime(table));
}

}  // namespace jxaccess
