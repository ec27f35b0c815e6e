/*
 * Saves the list of sources as INI lines and rebuilds it from them, working on the shared
 * MergeState in both directions. Since all sources use the same section name, reading depends on
 * the order of the lines. Numbers pass through one pair of functions, which keeps the decimal sign
 * independent of the locale.
 */
#include "merge/MergeFile.h"

#include <algorithm>

#include "merge/MergeState.h"
#include "platform/ini/INIfile.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace jxmerge {
namespace {

constexpr const char* kSection = "[APPLICATION]";
constexpr const char* kFilePath = "FILEPATH";
constexpr const char* kAlias = "ALIAS";
constexpr const char* kViewName = "VIEWNAME";
constexpr const char* kVersion = "VERSION";
constexpr const char* kTimeShift = "TIMESHIFT";

}  // namespace

// A shift of one hour is 1/24 of a day and has no finite decimal form. The error left by 15 digits
// is far below the whole second to which ShiftedStamp rounds.
std::string MergeNumberText(double value) {
    return vb::NumberToString(value, 15);
}

// "0,25" and "0.25" both give 0.25. Every comma becomes a point, so grouped digits are not
// understood.
double MergeNumberValue(const std::string& text) {
    std::string number = vb::Trim(text);
    std::replace(number.begin(), number.end(), ',', '.');
    return vb::Val(number);
}

bool WriteMergeFile() {
    trace::DebugPrint("mINIParser", "WriteMergeFile", "Start");
    MergeState& m = Merge();
    ui::Progress& progress = ui::CurrentProgress();
    progress.SetCaption("Creating INI File");
    progress.SetMinimum(0);
    progress.SetMaximum(m.Sources.Count());
    ini::INIfile file;
    ini::INIlines& lines = file.getINIlines();
    int32_t n = 0;
    for (const AccessInfoPtr& source : m.Sources) {
        progress.SetValue(++n);
        lines.Add(kSection, "", "");
        lines.Add(kSection, kFilePath, source->Filename);
        lines.Add(kSection, kAlias, source->TemplateAlias);
        lines.Add(kSection, kViewName, source->ViewName);
        lines.Add(kSection, kVersion, MergeNumberText(source->Version));
        lines.Add(kSection, kTimeShift, MergeNumberText(source->TimeShift));
    }
    if (file.SaveFile(m.MergeFile)) return true;
    ui::MsgBox("The merge file " + m.MergeFile + " could not be written.", ui::vbOKOnly, kProgramTitle);
    return false;
}

void ReadMergeFile() {
    trace::DebugPrint("mINIParser", "ReadMergeFile", "Start");
    MergeState& m = Merge();
    ini::INIfile file;
    file.LoadFile(m.MergeFile);
    AccessInfoPtr last;
    for (const ini::INIline& line : file.getINIlines()) {
        if (vb::UCase(line.Group) != kSection) continue;
        const std::string& key = line.Section;
        if (key == kFilePath) {
            // Each FILEPATH starts a new source and the keys after it fill that one, so
            // WriteMergeFile must keep writing FILEPATH before a source's other keys.
            last = m.Sources.Add(line.Value, "");
            continue;
        }
        // Key lines before the first FILEPATH belong to no source.
        if (!last) continue;
        if (key == kAlias) {
            last->TemplateAlias = line.Value;
        } else if (key == kVersion) {
            last->Version = MergeNumberValue(line.Value);
        } else if (key == kTimeShift) {
            last->TimeShift = MergeNumberValue(line.Value);
        } else if (key == kViewName) {
            last->ViewName = line.Value;
        }
    }
}

}  // namespace jxmerge
