#pragma once
// What the main window shows, as plain data: menu items, toolbar buttons, tabs, status panels and
// the stand-ins of the screen controls that have not landed yet. The window layer draws it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "charts/host/StdFont.h"
#include "repository/jxChartColors.h"
#include "viewer/shell/ToolbarButtons.h"

namespace viewer {

struct MenuItem {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::string shortcut;
    // The item's tag: a recent entry's number, a script entry's procedure.
    std::string tag;
};

struct ButtonMenuItem {
    std::string key;
    std::string text;
    std::string tag;
};

struct ToolbarButtonState {
    std::string key;
    std::string caption;
    std::string tooltip;
    ButtonStyle style = ButtonStyle::plain;
    std::string image;
    bool enabled = true;
    bool pressed = false;
    std::vector<ButtonMenuItem> menu;
};

struct TabState {
    std::string key;
    std::string caption;
};

struct PanelState {
    std::string key;
    std::string tooltip;
    std::string text;
    bool visible = true;
    int32_t widthTwips = 0;
    // The image list's key of the picture shown, "" for none.
    std::string picture;
};

// Stand-ins keeping what the frame sets on controls still to come.
struct PrioritizeColumnStandIn {
    int32_t statistic = 0;
    int32_t columnType = 1;
    int32_t backColor = 0;
    int32_t foreColor = 0;
};
struct PrioritizeStandIn {
    std::vector<PrioritizeColumnStandIn> columns;
    int32_t selection = 0;
    int32_t labelType = 0;
    // Counts the column sets that named the ranking range and the labels: the list takes them only
    // from such a set, and keeps what its own menus chose otherwise.
    int32_t rangeAndLabelsNamed = 0;
    // Counts the column sets written: each one goes into the list, even one equal to the last, so
    // that a mode chosen again undoes what the list's header menus changed.
    int32_t setsWritten = 0;
};
struct FrameState {
    std::string caption;
    bool enabled = true;
    bool waitCursor = false;
    // Menu items by object name; array items as "<name>(<index>)".
    std::map<std::string, MenuItem> menus;
    std::vector<ToolbarButtonState> buttons;
    std::vector<TabState> tabs;
    int selectedTab = 1;
    bool tabsEnabled = true;
    std::string tabTag;
    std::vector<PanelState> panels;
    bool navigationVisible = false;
    bool navigationEnabled = true;
    PrioritizeStandIn Prioritize1;
    int32_t updateAction = 0;
    int32_t updateCurrentCol = 0;
    int32_t trietoField = 0;
    bool trietoShowPercents = false;
    jxcharts::StdFont updateFont2;
    // The colour set given to Histogram1, ScatterPlot1, HatChart1 and Prioritize1, by name.
    std::map<std::string, jxrep::jxChartColorsPtr> chartColors;

    MenuItem& Menu(const std::string& name) { return menus.at(name); }
    ToolbarButtonState& Button(const std::string& key);
    PanelState& Panel(const std::string& key);
    // The array items of a menu array present now, by index.
    std::vector<MenuItem*> MenuArray(const std::string& name);
};

// Array item name: "mnuRecentFiles(0)".
std::string ArrayItem(const std::string& name, int index);

}  // namespace viewer
