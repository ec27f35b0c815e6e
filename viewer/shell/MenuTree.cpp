/*
 * Builds the main window's menu design once as a flat list in menu order and hands it out in two
 * forms. BuildTree fills a Builder line by line, and each node names its parent by text instead of
 * pointing to it. MenuTree keeps the finished list for the whole run, separators included, for
 * code that needs order and nesting. DesignedMenus copies the items into a map by name, which
 * gives the window a starting state it can change without touching the design.
 */
#include "viewer/shell/MenuTree.h"

#include <array>

#include "viewer/shell/RefreshTrigger.h"

namespace viewer {
namespace {

// Both constants are false. They exist so that the positional arguments of Add can be read:
// kHidden stands in the visible place, kOff in the enabled place.
constexpr bool kHidden = false;
constexpr bool kOff = false;

// Collects nodes in call order, and that order is the menu order. Nothing checks the parent's
// name, so a misspelt one goes unnoticed here; in BuildTree every parent is added before its
// children.
struct Builder {
    std::vector<MenuNode> nodes;
    int separators = 0;

    void Add(const std::string& name, const std::string& parent, const std::string& caption,
             bool visible = true, bool enabled = true, const std::string& shortcut = "") {
        MenuNode node{name, parent, {}, false};
        node.item.caption = caption;
        node.item.visible = visible;
        node.item.enabled = enabled;
        node.item.shortcut = shortcut;
        nodes.push_back(std::move(node));
    }
    void Separator(const std::string& parent) {
        // One counter runs through all menus, so the names are "-1", "-2" and so on and stay
        // distinct. Inserting a separator renumbers those after it.
        nodes.push_back({"-" + std::to_string(++separators), parent, {}, true});
    }
};

std::vector<MenuNode> BuildTree() {
    Builder b;
    b.Add("mnuFile", "", "&File");
    b.Add("mnuOpenApplication", "mnuFile", "Open Application");
    b.Add("mnuCloseApplication", "mnuFile", "Close Application", kHidden);
    b.Separator("mnuFile");
    b.Add("mnuLoadRecords", "mnuFile", "Select View", true, kOff);
    b.Add("mnuSaveView", "mnuFile", "Save View As...", true, kOff);
    b.Add("mnuSaveReport", "mnuFile", "Save Report As...", true, kOff);
    b.Add("mnuSaveAsBitmap", "mnuFile", "Save Image As...", true, kOff);
    b.Add("mnuSaveAsWebDoc", "mnuFile", "Display as Web Document", true, kOff);
    b.Separator("mnuFile");
    b.Add("mnuCreateShortcut", "mnuFile", "Create Shortcut", true, kOff);
    b.Add("mnuShortCutOnDesktop", "mnuCreateShortcut", "On Desktop");
    b.Add("mnuShortcutInJXLaunch", "mnuCreateShortcut", "In JXLaunch");
    b.Separator("mnuFile");
    b.Add("mnuPrint", "mnuFile", "Print", true, kOff);
    // Hidden and disabled are separate flags, so this entry needs both changed before it can be
    // used.
    b.Add("mnuPrintPreview", "mnuFile", "Print Preview", kHidden, kOff);
    b.Add("mnuPrintSetup", "mnuFile", "Print Setup", true, kOff);
    b.Separator("mnuFile");
    b.Add("mnuProperties", "mnuFile", "Application Properties", true, kOff);
    b.Separator("mnuFile");
    // Element 0 of the recent-file array. MainFrame::LoadRecentMenu hides it, fills it when there
    // are files and adds further elements beside it, so it has to exist in the design.
    b.Add(ArrayItem("mnuRecentFiles", 0), "mnuFile", "");
    b.Separator("mnuFile");
    b.Add("mnuExit", "mnuFile", "E&xit");

    // Visibility is stored per node and not passed down: the menu is hidden while its entries are
    // marked visible.
    b.Add("mnuEdit", "", "&Edit", kHidden);
    b.Add("mnuCopyData", "mnuEdit", "Copy Data", true, true, "Ctrl+D");
    b.Add("mnuCopyScreen", "mnuEdit", "Copy Screen", true, true, "Ctrl+C");

    b.Add("mnuOptions", "", "&Options", kHidden);
    b.Add("mnuLogSheet", "mnuOptions", "Log Sheet");
    b.Add("mnuFreezeCol", "mnuLogSheet", "Freeze Column");
    b.Add("mnuLogShowTarget", "mnuLogSheet", "Show Target");
    b.Add("mnuPrintLog", "mnuLogSheet", "Print", kHidden);
    b.Add("mnuMergeCells", "mnuLogSheet", "Merged Cells", kHidden);
    b.Add("mnuGroupColumns", "mnuLogSheet", "Group Columns", kHidden);
    b.Add("mnuFilterLog", "mnuLogSheet", "Filter", kHidden);
    b.Add("mnuSummary", "mnuOptions", "Summary");
    b.Add("mnuDisplaySummary", "mnuSummary", "Display");
    b.Add("mnuDisplaySummaryNormal", "mnuDisplaySummary", "Rules / Chart / Stats");
    b.Add("mnuDisplaySummaryRules", "mnuDisplaySummary", "Rules Only");
    b.Add("mnuFormatControlChart", "mnuOptions", "Control Chart");
    b.Add("mnuControlChartPoints", "mnuFormatControlChart", "Points");
    b.Add("mnuControlChartLines", "mnuFormatControlChart", "Lines and Points");
    b.Add("mnuControlChartBars", "mnuFormatControlChart", "Bars");
    b.Separator("mnuFormatControlChart");
    b.Add("mnuLineWidth", "mnuFormatControlChart", "Line Width");
    // The array index is one below the width in the caption: element 0 reads "1" and element 4
    // reads "5".
    for (int i = 0; i < 5; ++i) b.Add(ArrayItem("mnuLineWidthNum", i), "mnuLineWidth", std::to_string(i + 1));
    b.Separator("mnuFormatControlChart");
    b.Add("mnuControlTickMarks", "mnuFormatControlChart", "X-Axis Labels");
    b.Add("mnuFormatRangeChart", "mnuOptions", "Range Chart");
    b.Add("mnuRangeDisplayOn", "mnuFormatRangeChart", "Range On");
    b.Separator("mnuFormatRangeChart");
    b.Add("mnuRangeChartPoints", "mnuFormatRangeChart", "Points");
    b.Add("mnuRangeChartLines", "mnuFormatRangeChart", "Lines and Points");
    b.Add("mnuRangeChartBars", "mnuFormatRangeChart", "Bars");
    b.Add("mnuOptionsCompare", "mnuOptions", "Co&mpare");
    b.Add("mnuOptionsCompareSingle", "mnuOptionsCompare", "Single Variable");
    b.Add("mnuOptionsCompareDouble", "mnuOptionsCompare", "Two Variables");
    b.Add("mnuPrioritize", "mnuOptions", "&Prioritize");
    b.Add("mnuPrioritizeDisplay", "mnuPrioritize", "Display");
    b.Add("mnuDisplayPrioritizeNormal", "mnuPrioritizeDisplay", "Pareto / Chart / Stats");
    b.Add("mnuDisplayPrioritizePareto", "mnuPrioritizeDisplay", "Pareto Only");
    b.Separator("mnuPrioritize");
    b.Add("mnuOutOfSpec", "mnuPrioritize", "Out of Spec.");
    b.Add("mnuHatChart", "mnuPrioritize", "Hat Chart (CrTzCpk)");
    b.Add("mnuMaxAvgMin", "mnuPrioritize", "Max Avg Min");
    b.Add("mnuSixSigma", "mnuPrioritize", "Six Sigma");
    b.Add("mnuPrioritizeRules", "mnuPrioritize", "Rule Violations");
    b.Add("mnuOptionsTrieto", "mnuOptions", "Trieto");
    b.Add("mnuTrietoShowPercents", "mnuOptionsTrieto", "Show Percents");
    b.Add("mnuTrietoShowInterval", "mnuOptionsTrieto", "Show Interval Chart");
    b.Separator("mnuOptions");
    b.Add("mnuRefresh", "mnuOptions", "Refresh");
    b.Add("mnuRefreshNever", "mnuRefresh", "Never", true, true, "Ctrl+N");
    b.Separator("mnuRefresh");
    // The array takes its length from kRefreshRates. A caption too many does not compile, but a
    // rate added there without a caption here leaves a null pointer, which must not reach the
    // std::string parameter of Add.
    const std::array<const char*, kRefreshRates.size()> rates = {"1 second",   "5 seconds", "10 seconds",
                                                                 "30 seconds", "1 minute",  "5 minutes",
                                                                 "10 minutes", "30 minutes"};
    // The menu index equals the caption's position in the list, so "1 second" is element 0 and "30
    // minutes" element 7. Reordering the captions changes which index each one has.
    for (size_t i = 0; i < rates.size(); ++i)
        b.Add(ArrayItem("mnuRefreshRate", static_cast<int>(i)), "mnuRefresh", rates[i]);
    b.Separator("mnuOptions");
    b.Add("mnuRuleViolations", "mnuOptions", "Rule Violations");
    b.Add("mnuRuleViolationsOn", "mnuRuleViolations", "On");
    b.Add("mnuRuleViolationsOff", "mnuRuleViolations", "Off");
    b.Separator("mnuOptions");
    b.Add("mnuDateTimeFormats", "mnuOptions", "Date/Time Formats");
    b.Add("mnuViewFonts", "mnuOptions", "Fonts");
    b.Add("mnuChooseGeneralFont", "mnuViewFonts", "Global Font");
    b.Add("mnuChooseUpdateFont", "mnuViewFonts", "Add/Edit Font");
    b.Add("mnuClassicColorScheme", "mnuOptions", "Classic Color Scheme");
    b.Add("mnuGreyScale", "mnuOptions", "Grey Scale");
    b.Add("mnuOptStatistics", "mnuOptions", "Statistics");
    b.Add("mnuGeneral", "mnuOptions", "&General", kHidden, kOff);
    b.Add("mnuReportStats", "mnuOptions", "Report Stats");
    b.Add("mnuViewVarInfo", "mnuOptions", "Variable Info", true, true, "Ctrl+V");
    b.Add("mnuZoom", "mnuOptions", "Zoom");
    b.Add("mnuZoomIn", "mnuZoom", "In");
    b.Add("mnuZoomOut", "mnuZoom", "Out");

    b.Add("mnuMacros", "", "&Macros", kHidden);
    b.Add(ArrayItem("mnuScriptMacro", 0), "mnuMacros", "");

    b.Add("mnuHelp", "", "&Help");
    b.Add("mnuHelpContents", "mnuHelp", "Contents");
    b.Add("mnuHelpIndex", "mnuHelp", "Index");
    b.Add("mnuHelpSearch", "mnuHelp", "Search", kHidden);
    b.Separator("mnuHelp");
    b.Add("mnuAbout", "mnuHelp", "");

    // Like the menu bar's menus it has no parent, but it is hidden and has no caption, since it
    // serves as the record popup.
    b.Add("mnuUpdate", "", "", kHidden);
    b.Add("mnuAddRecord", "mnuUpdate", "Add Record");
    b.Add("mnuEditRecord", "mnuUpdate", "Edit Record");
    b.Add("mnuInsertRecord", "mnuUpdate", "Insert Record");
    b.Add("mnuCopyRecord", "mnuUpdate", "Copy Record");
    b.Add("mnuDeleteRecord", "mnuUpdate", "Delete Record");
    // Add has no argument for the check mark, so the two entries that start checked are found by
    // name once the list is complete. Renaming either one means changing it here too.
    for (MenuNode& node : b.nodes)
        if (node.name == "mnuRuleViolationsOn" || node.name == "mnuLogShowTarget") node.item.checked = true;
    return b.nodes;
}

}  // namespace

const std::vector<MenuNode>& MenuTree() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<MenuNode> tree = BuildTree();
    return tree;
}

std::map<std::string, MenuItem> DesignedMenus() {
    std::map<std::string, MenuItem> items;
    for (const MenuNode& node : MenuTree())
        if (!node.separator) items.emplace(node.name, node.item);
    return items;
}

}  // namespace viewer
