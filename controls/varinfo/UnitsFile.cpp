/*
 * Reads the units file from the system folder into entries and converts an entry to and from its
 * list item text. UnitOfItem undoes UnitItemText by cutting at the first bar.
 */
#include "controls/varinfo/UnitsFile.h"

#include "controls/varinfo/TextRoutines.h"
#include "platform/fs/File.h"
#include "platform/fs/Folders.h"
#include "platform/fs/Path.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxvarinfo {

std::vector<UnitEntry> ParseUnits(std::string_view text) {
    std::vector<UnitEntry> entries;
    size_t start = 0;
    // A line counts only when CR LF ends it; text after the last one is ignored.
    for (size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
        const std::string_view line = text.substr(start, end - start);
        start = end + 2;
        std::vector<std::string> fields;
        try {
            fields = SplitDelimitedLine(line);
        } catch (const vb::Error&) {
            continue;  // a lone quote: no unit, and the variable still loads
        }
        // Element 0 is the count, so three elements mean two fields.
        if (fields.size() < 3) continue;
        entries.push_back({fields[2], fields[1]});
    }
    // Closes the list with a blank entry, so even empty text gives one.
    entries.push_back({});
    return entries;
}

std::optional<std::vector<UnitEntry>> ReadUnitsFile() {
    const std::string path = files::resolve(files::SystemDirectory() + "/" + kUnitsFileName);
    // A missing file gives nothing, unlike an empty one.
    if (!files::exists(path) || files::isFolder(path)) return std::nullopt;
    return ParseUnits(files::ReadAllBytes(path));
}

std::string UnitItemText(const UnitEntry& entry) {
    if (vb::Trim(entry.Description).empty()) return entry.Unit;
    return entry.Unit + " | " + entry.Description;
}

std::string UnitOfItem(std::string_view item) {
    // "kg | Kilogram" gives "kg"; without a bar the whole item is trimmed.
    return vb::Trim(item.substr(0, item.find('|')));
}

}  // namespace jxvarinfo
