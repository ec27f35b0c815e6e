#pragma once
// The viewer's process-wide state under the names every part of the viewer uses, and the facts of
// the program itself (title, help file, version, folder).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/host/StdFont.h"
#include "platform/vb/Variant.h"
#include "select/ViewSettings.h"

namespace jxselect {
class JXselect;
}
namespace jxrep {
class JxRepository;
}

namespace viewer {

using jxselect::jxScreenTypes;

struct Globals {
    std::shared_ptr<jxselect::JXselect> gobjSelect;
    std::shared_ptr<jxrep::JxRepository> gobjRepository;
    jxScreenTypes gintCurrentScreen = jxselect::scrLogSheet;
    int32_t gintCurrentField = 0;
    int32_t gintCompareField = 0;
    // Entries 1..gintNumericFieldCount; entry 0 unused.
    std::vector<int32_t> arrNumericFields;
    int32_t gintNumericFieldCount = 0;
    int32_t gintChartableFieldCount = 0;

    std::string gstrAppFile;
    std::string gstrViewName;
    std::string gstrDefaultFolder;
    bool gblnOpenAtStart = false;
    bool gblnDirFile = false;
    std::string gstrDirFile;
    std::string gstrAccessFlags;
    std::string gstrAppTitle;

    jxcharts::StdFont gfntGeneral;
    jxcharts::StdFont gfntUpdate;
    int16_t gintPrioritizeDisplay = 0;
    int16_t gintSummaryDisplay = 0;
    int32_t glngRefreshRate = 0;
    bool gblnClassicColor = true;
    bool gblnDebug = false;
    int32_t glngWinLeft = 0;
    int32_t glngWinTop = 0;
    int32_t glngWinWidth = 0;
    int32_t glngWinHeight = 0;
    int32_t glngWinState = 0;

    std::vector<std::string> gcolRecentFiles;
    int32_t glngToolbarHeight = 0;
    int16_t gintHideTrietoInterval = 0;
    int16_t gintLogHeaderRows = 0;
    vb::ObjectPtr gobjFilterClass;
    int32_t gintCorrelatedFieldCount = 0;
    std::vector<int32_t> arrCorrelatedFields;
};

Globals& G();
// Back to the state of a program that has just started (tests).
void ResetGlobals();

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// The program's own facts, fixed by the build; tests may set another version.
ProgramVersion Version();
void SetVersionForTesting(ProgramVersion version);
// "JX " and the major version.
std::string ProgramTitle();
// The program folder with the help file's name.
std::string HelpFile();
// The folder the program's own files lie in (help file, samples, launcher lists, templates).
std::string ProgramFolder();

}  // namespace viewer
