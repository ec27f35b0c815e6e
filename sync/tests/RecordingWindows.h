/*
 * Implements SyncWindows without Qt, so tests can run the core and see what it asked for. Some
 * calls are kept as text in one ordered list, others only as the last value in a field, and the
 * device list is a vector of rows. Row numbers count from 1 as the core uses them, the vector from
 * 0. The two hooks let a test act in the middle of a core operation.
 */
#pragma once
// The windows as tests see them: every call the core makes, in order, and the device list's rows.
#include <functional>
#include <string>
#include <vector>

#include "sync/SyncWindows.h"

namespace jxsync::test {

class RecordingWindows : public SyncWindows {
public:
    struct Row {
        DeviceRow cells;
        uint32_t colour = 0xFFFFFF;
        bool outline = false;
        int32_t fromColumn = 0;
    };

    // Registers itself, so the object must outlive all use of the windows by the core.
    RecordingWindows() { SetWindows(this); }
    ~RecordingWindows() override { SetWindows(nullptr); }
    // The core holds this object's address, and a copy's destructor would unregister the original.
    RecordingWindows(const RecordingWindows&) = delete;
    RecordingWindows& operator=(const RecordingWindows&) = delete;

    void ShowPacifier() override { calls.push_back("ShowPacifier"); }
    void SetStatus(const std::string& text) override {
        calls.push_back("SetStatus " + text);
        // Runs after the call is recorded, so calls caused by the hook come later in the list.
        if (onStatus) onStatus(text);
    }
    void PlayAVI(bool ToPC) override { calls.push_back(ToPC ? "PlayAVI ToPC" : "PlayAVI ToDevice"); }
    void HidePacifier() override { calls.push_back("HidePacifier"); }

    void SetConnectionPanel(const std::string& text) override { calls.push_back("Panel " + text); }
    void EnableFormButtons() override { calls.push_back("EnableFormButtons"); }
    void DisableFormButtons() override { calls.push_back("DisableFormButtons"); }
    void SetMainWindowVisible(bool visible) override { mainVisible = visible; }
    void SetMainWindowEnabled(bool enabled) override { mainEnabled = enabled; }
    void ShowPacifierModal() override { calls.push_back("ShowPacifierModal"); }
    bool AutoCommitChecked() override { return autoCommit; }

    // Only the rows go; currentRow and the recorded calls stay as they were.
    void InitDeviceGrid() override { rows.clear(); }
    int32_t AppendDeviceRow(const DeviceRow& row, bool outline) override {
        rows.push_back({row, outline ? 0xFFFFFFu : 0u, outline});
        // The new count is also the new row's number: the first append answers 1.
        return DeviceRowCount();
    }
    void FitDeviceColumns() override {}
    void EnableReceive() override { receiveEnabled = true; }
    int32_t DeviceRowCount() override { return static_cast<int32_t>(rows.size()); }
    int32_t CurrentDeviceRow() override { return currentRow; }
    void SetDeviceGridEnabled(bool enabled) override { gridEnabled = enabled; }
    void FocusDeviceGrid() override { calls.push_back("FocusDeviceGrid"); }
    void SetRemoveEnabled(bool enabled) override { removeEnabled = enabled; }
    void CentrePacifier() override { calls.push_back("CentrePacifier"); }
    // Row 0 turns into a huge index and, like a row past the end, makes at() throw instead of
    // reading stray memory.
    DeviceRow DeviceRowAt(int32_t row) override { return rows.at(static_cast<size_t>(row - 1)).cells; }
    void SetCurrentDeviceRow(int32_t row) override {
        currentRow = row;
        // currentRow is already updated when the hook runs, and the hook may change the list.
        if (onCurrentRow) onCurrentRow(row);
    }
    void SetDeviceRowCheck(int32_t row, RowCheck check) override {
        rows.at(static_cast<size_t>(row - 1)).cells.Check = check;
    }
    void SetDeviceRowColour(int32_t row, uint32_t colour, int32_t fromColumn) override {
        auto& r = rows.at(static_cast<size_t>(row - 1));
        r.colour = colour;
        r.fromColumn = fromColumn;
    }
    void RemoveDeviceRow(const std::string& Key) override {
        // Recorded even when no row has the key. Otherwise the first match goes, and the loop must
        // stop there because erase invalidates its iterator. currentRow is not adjusted.
        calls.push_back("RemoveDeviceRow " + Key);
        for (auto row = rows.begin(); row != rows.end(); ++row)
            if (row->cells.Key == Key) {
                rows.erase(row);
                break;
            }
    }
    void UnloadMainWindow() override { calls.push_back("UnloadMainWindow"); }
    void CloseAll() override { calls.push_back("CloseAll"); }

    std::vector<std::string> calls;
    std::vector<Row> rows;
    // Stays 0, which is no valid row, until the core or a test chooses one.
    int32_t currentRow = 0;
    // Runs while the core moves through the list: where a test lets other events in.
    std::function<void(int32_t)> onCurrentRow;
    std::function<void(const std::string&)> onStatus;
    bool mainVisible = false;
    bool mainEnabled = false;
    // For the test to set; the core only reads it, through AutoCommitChecked.
    bool autoCommit = false;
    bool receiveEnabled = false;
    bool gridEnabled = true;
    bool removeEnabled = false;
};

}  // namespace jxsync::test
