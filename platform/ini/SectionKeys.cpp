/*
 * Collects one section's keys into a map by parsing the whole text with the same line rules as a
 * file load.
 */
#include "platform/ini/SectionKeys.h"

#include "platform/fs/File.h"
#include "platform/ini/INIfile.h"
#include "platform/vb/Strings.h"

namespace ini {

SectionKeys SectionKeysOf(std::string_view text, std::string_view section) {
    INIlines lines;
    AddIniLines(text, lines);
    const std::string wanted = vb::UCase(section);
    SectionKeys keys;
    for (const INIline& line : lines) {
        // A header line has its own text in both fields and is skipped here; a section that occurs
        // twice is merged into one map.
        if (line.Group == wanted && line.Section != line.Group) keys[line.Section] = line.Value;
    }
    return keys;
}

SectionKeys ReadSectionKeys(std::string_view path, std::string_view section) {
    return SectionKeysOf(files::ReadText(path), section);
}

}  // namespace ini
