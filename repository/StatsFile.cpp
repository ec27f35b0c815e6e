/*
 * Turns the statistic definitions into blocks of KEY=value lines and back. Reading cuts the text
 * into lines, has SplitSysLine sort each one, and carries two things from line to line: the
 * section it is in and the definition picked by the last ID. Settings go to that definition, so ID
 * has to come before the other keys of its block, as WriteStatsFile puts it. Errors from reading
 * or replacing the file do not reach the caller.
 */
#include "repository/StatsFile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Rounding.h"
#include "platform/vb/Strings.h"
#include "repository/basConstants.h"

namespace jxrep {
namespace {

constexpr std::string_view StatisticSection = "[STATISTIC]";
constexpr std::string_view FileName = "jxstats.sys";

// Lines end with CR LF, CR or LF.
std::vector<std::string_view> SplitAnyLineEnd(std::string_view text) {
    // The pieces are views into `text`, which has to outlive them.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, so "A", CR, LF, "B" gives two lines and not an empty
        // one between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without a line end still counts; a text that ends with one adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool SameText(std::string_view a, std::string_view b) {
    return vb::UCase(a) == vb::UCase(b);
}

// The code an ID line names, rounded half to even; nothing when the value is no number.
std::optional<int32_t> CodeOf(const std::string& value) {
    std::optional<double> number;
    try {
        number = vb::ParseNumber(value);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
    if (!number) return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4.
    double rounded = vb::RoundHalfEven(*number);
    // Negated so that NaN, which fails the comparison, is turned away too; the bound keeps the
    // cast below within int32_t.
    if (!(std::abs(rounded) <= std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(rounded);
}

const char* FlagText(bool flag) {
    return flag ? "TRUE" : "FALSE";
}

}  // namespace

std::string StatsFilePath() {
    // The folder's own kind of separator, so that a path shown to the user reads as one path.
    const std::string folder = basConstants::GetSystemDir();
    return (folder.empty() ? std::string("\\") : files::WithTrailingSeparator(folder)) +
           std::string(FileName);
}

SysLine SplitSysLine(std::string_view line) {
    SysLine result;
    std::string trimmed = vb::Trim(line);
    // Tested before the equals sign, so a line such as [A=B] is a section and not a key.
    if (!trimmed.empty() && trimmed.front() == '[') {
        result.kind = SysLine::Section;
        result.section = trimmed;
        return result;
    }
    // The first equals sign divides the line, so a description may hold more of them:
    // DESCRIPTION=a=b has the value a=b.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return result;
    result.kind = SysLine::KeyValue;
    result.key = vb::Trim(line.substr(0, equals));
    result.value = vb::Trim(line.substr(equals + 1));
    return result;
}

void ReadStatsFile(jxStatProps& props, std::string_view path) {
    std::string text;
    try {
        if (!files::exists(path)) return;
        text = files::ReadAllBytes(path);
    } catch (...) {
        return;
    }
    std::string section;
    jxStatPropPtr current;
    int32_t position = 0;
    for (std::string_view raw : SplitAnyLineEnd(text)) {
        SysLine line = SplitSysLine(raw);
        if (line.kind == SysLine::Section) {
            section = line.section;
            // Settings after a section line have no target until an ID follows.
            current.reset();
            continue;
        }
        if (line.kind != SysLine::KeyValue || !SameText(section, StatisticSection)) continue;
        if (SameText(line.key, "ID")) {
            ++position;
            // Dropped before the lookup, so that when it fails the settings that follow do not
            // land on the previous statistic.
            current.reset();
            std::optional<int32_t> code = CodeOf(line.value);
            try {
                if (code) current = props.MoveItem(*code, position);
            } catch (const vb::Error&) {
            }
            // A block whose ID names no statistic is skipped up to the next section line.
            if (!current) section.clear();
            continue;
        }
        if (!current) continue;
        // Unknown keys fall through unused. A flag value other than TRUE, in either letter case,
        // turns the flag off, and a type other than TEXT means numeric.
        if (SameText(line.key, "DESCRIPTION"))
            current->setDescription(line.value);
        else if (SameText(line.key, "ABBREVIATION"))
            current->setAbbreviation(line.value);
        else if (SameText(line.key, "VISIBLE"))
            current->setVisible(SameText(line.value, "TRUE"));
        else if (SameText(line.key, "ENABLED"))
            current->setEnabled(SameText(line.value, "TRUE"));
        else if (SameText(line.key, "VALUETYPE"))
            current->setValueType(SameText(line.value, "TEXT") ? ValueType_Text : ValueType_Numeric);
    }
}

bool WriteStatsFile(const jxStatProps& props, std::string_view path) {
    // Gathered before the file is touched, so an error from a definition goes to the caller with
    // the old file still in place.
    std::vector<std::string> lines;
    for (const jxStatPropPtr& prop : props) {
        lines.emplace_back(StatisticSection);
        lines.push_back("ID=" + std::to_string(static_cast<int32_t>(prop->StatType())));
        lines.push_back("DESCRIPTION=" + prop->Description());
        lines.push_back("ABBREVIATION=" + prop->Abbreviation());
        lines.push_back(std::string("VISIBLE=") + FlagText(prop->Visible()));
        lines.push_back(std::string("ENABLED=") + FlagText(prop->Enabled()));
        lines.push_back(std::string("VALUETYPE=") +
                        (prop->ValueType() == ValueType_Text ? "TEXT" : "NUMERIC"));
        // Parts the blocks for a human reader; SplitSysLine gives it back as Ignored.
        lines.emplace_back();
    }
    try {
        files::replaceFile(path, files::JoinLines(lines));
        return true;
    } catch (...) {
        // The old file stays as it was; the caller decides whether to tell anyone.
        return false;
    }
}

}  // namespace jxrep
