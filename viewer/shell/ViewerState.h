#pragma once
// The viewer's shared state, and the facts of the program itself (title, help file, version, folder).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/host/StdFont.h"
#include "platform/vb/Variant.h"
#include "repository/StatisticsRun.h"
#include "select/ViewSettings.h"

namespace jxselect {
class JXselect;
}
namespace jxrep {
class JxRepository;
}

namespace viewer {

using jxselect::jxScreenTypes;

// The main window's settings that its screens share; a main window starts from these values.
struct WindowSettings {
    // The current record, a 1-based repository row.
    int32_t currentRecord = 0;
    int32_t navigationIndex = 0;
    // A screen switch is running: a second one does not start meanwhile.
    bool screenChanging = false;
    // The next tab click records the Log Sheet tab as the tab to return to.
    bool returnToLog = false;
    // The range chart shows on the Control screen.
    bool rangeDisplay = false;
    // The log sheet shows its target row.
    bool showTarget = true;
    // X-axis labels on the control chart.
    bool tickMarks = false;
    // The Compare screen compares two variables.
    bool compareTwo = false;
    // The last update on the Add screen was cancelled.
    bool updateCancelled = false;
    // The end of an update is selecting the next tab; keys are swallowed meanwhile.
    bool switchingTab = false;
};

// What the viewer's parts share while it runs: the open application, the screen and variables
// shown, the command line's answers, the options kept in the registry and the main window's
// settings that the screens read and write. The program's start hands it to the main window, whose
// frame hands it to the screens; the script boundary reaches the same one through TheViewerState().
struct ViewerState : WindowSettings {
    // The open application's selection engine and repository; null while none is open.
    std::shared_ptr<jxselect::JXselect> select;
    std::shared_ptr<jxrep::JxRepository> repository;
    jxScreenTypes currentScreen = jxselect::scrLogSheet;
    // Repository field indexes of the current variable and of the second (compare) variable.
    int32_t currentField = 0;
    int32_t compareField = 0;
    // Field indexes of the numeric variables in field order, entries 1..numericFieldCount (entry 0
    // unused), and how many of them are chartable; rebuilt after every execution of the view.
    std::vector<int32_t> numericFields;
    int32_t numericFieldCount = 0;
    int32_t chartableFieldCount = 0;
    // The numeric variables whose statistics failed at the last refresh: listed in numericFields,
    // left out of the charts and of chartableFieldCount.
    std::vector<jxrep::FailedStatistics> statisticsFailures;

    // The command line's answers: the application and view it names, the folder to open from, and
    // whether it named a directory list (and which).
    std::string appFile;
    std::string viewName;
    std::string defaultFolder;
    bool openAtStart = false;
    bool directoryListNamed = false;
    std::string directoryList;
    // The access chosen in the open dialog ("R" for read-only) and the open application's title.
    std::string accessFlags;
    std::string appTitle;

    // Options kept in the registry.
    jxcharts::StdFont generalFont;
    jxcharts::StdFont updateFont;
    int16_t prioritizeDisplay = 0;
    int16_t summaryDisplay = 0;
    int32_t refreshRate = 0;
    bool classicColor = true;
    bool debug = false;
    int32_t windowLeft = 0;
    int32_t windowTop = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    int32_t windowState = 0;

    std::vector<std::string> recentFiles;
    // The toolbar's height at load; the rule tip places itself by it.
    int32_t toolbarHeight = 0;
    int16_t hideTrietoInterval = 0;
    int16_t logHeaderRows = 0;
    // The filter's search window (a FilterClass), at most one.
    vb::ObjectPtr filterClass;
    int32_t correlatedFieldCount = 0;
    std::vector<int32_t> correlatedFields;
};

// The running viewer's one state, for what is made without a window to ask: the script-visible
// Application object and the program's start.
ViewerState& TheViewerState();
// Back to the state of a program that has just started (tests).
void ResetViewerState();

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
