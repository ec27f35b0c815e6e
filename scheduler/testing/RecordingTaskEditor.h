#pragma once
// A task editor without a window: its controls as a fresh editor loads them, and the calls it got.
#include <string>
#include <vector>

#include "scheduler/TaskEditorWindow.h"

namespace schedtest {

class RecordingTaskEditor : public sched::TaskEditorWindow {
public:
    RecordingTaskEditor();

    sched::frmEditControls& Controls() override { return controls; }
    void ShowSchedule() override { calls.push_back("ShowSchedule"); }
    void ShowEvent() override { calls.push_back("ShowEvent"); }
    void ShowDowntime() override { calls.push_back("ShowDowntime"); }
    void SelectFirstTab() override { calls.push_back("SelectFirstTab"); }
    void ShowModeless(void* ownerWindow) override {
        calls.push_back("ShowModeless");
        owner = ownerWindow;
    }

    sched::frmEditControls controls;
    std::vector<std::string> calls;
    void* owner = nullptr;
};

}  // namespace schedtest
