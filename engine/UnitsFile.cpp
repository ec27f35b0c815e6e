/*
 * Converts between the units list and its comma-separated text, and reads or replaces the file
 * that holds it. Reading runs from bytes through decoding to ParseUnits, which leaves out lines it
 * cannot split; writing builds the whole text first and hands it to replaceFile in one call. The
 * list keeps the order of the lines.
 */
#include "engine/UnitsFile.h"

#include "engine/TextConventions.h"
#include "platform/fs/Encoding.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"

namespace jxaccess {
namespace {

constexpr std::string_view kUnitsFile = "JXUNITS.SYS";
constexpr std::string_view kSource = "Write_Units";

}  // namespace

std::string UnitsFilePath() {
    return files::WithTrailingSeparator(files::SystemDirectory()) + std::string(kUnitsFile);
}

std::vector<UnitOfMeasure> ParseUnits(std::string_view text) {
    std::vector<UnitOfMeasure> units;
    for (const std::string& line : files::SplitLines(text, files::LineEnds::CrLfOnly)) {
        std::vector<std::string> fields;
        try {
            fields = SplitDelimitedLine(line);
        } catch (const vb::Error&) {
            continue;  // a lone quote: no usable fields
        }
        // UnitOfMeasure holds the unit first, the reverse of the line: "Kilogram,kg" becomes unit
        // "kg" with description "Kilogram".
        units.push_back({fields.size() > 1 ? fields[1] : std::string(), fields[0]});
    }
    return units;
}

std::vector<UnitOfMeasure> ReadUnitsFile(std::string_view path) {
    if (!PathExists(path)) return {};
    return ParseUnits(files::DecodeFileText(files::ReadAllBytes(path)));
}

std::string UnitsFileText(const std::vector<UnitOfMeasure>& units) {
    std::string text;
    for (const UnitOfMeasure& u : units) text += u.description + "," + u.unit + "\r\n";
    return text;
}

void WriteUnitsFile(std::string_view path, const std::vector<UnitOfMeasure>& units) {
    files::replaceFile(path, UnitsFileText(units), kSource);
}

}  // namespace jxaccess
