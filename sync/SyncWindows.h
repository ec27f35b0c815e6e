#pragma once
// How the core reaches the windows. The program sets its windows; tests set a recording fake. Until
// one is set, nothing is shown.
#include <cstdint>
#include <string>

namespace jxsync {

enum class RowCheck { None, Unchecked, Checked };

// What the core reads of one row of the device list (rows from 1; row 0 is the header).
struct DeviceRow {
    std::string Key;          // the template's or the record's key
    std::string TemplateKey;  // for a record row, its template's key; empty on a template row
    RowCheck Check = RowCheck::None;
    std::string Title;   // column 1: the template's title or the record's date-time
    std::string Detail;  // column 2: the template's view
};

// Colours as the grid stores them: red in the low byte.
constexpr uint32_t RGB(uint32_t red, uint32_t green, uint32_t blue) {
    return red | green << 8 | blue << 16;
}
inline constexpr uint32_t kCommittedColour = RGB(0, 255, 0);
inline constexpr uint32_t kFailedColour = RGB(255, 0, 0);
inline constexpr uint32_t kRecordColour = RGB(255, 255, 255);

class SyncWindows {
public:
    virtual ~SyncWindows() = default;

    virtual void ShowPacifier() = 0;
    virtual void SetStatus(const std::string& text) = 0;
    // The animation toward the desktop (ToPC) or toward the device.
    virtual void PlayAVI(bool ToPC) = 0;
    virtual void HidePacifier() = 0;

    // The connection: status bar panel 1, the seven controls, the main window.
    virtual void SetConnectionPanel(const std::string& text) = 0;
    virtual void EnableFormButtons() = 0;
    virtual void DisableFormButtons() = 0;
    virtual void SetMainWindowVisible(bool visible) = 0;
    virtual void SetMainWindowEnabled(bool enabled) = 0;
    // Shows the pacifier modally over the main window; hiding it ends the modal display.
    virtual void ShowPacifierModal() = 0;
    virtual bool AutoCommitChecked() = 0;

    // The device list: InitDeviceGrid empties it to its header row and sets its columns and colours.
    virtual void InitDeviceGrid() = 0;
    // Answers the new row's number; an outline row is a template row.
    virtual int32_t AppendDeviceRow(const DeviceRow& row, bool outline) = 0;
    virtual void FitDeviceColumns() = 0;
    virtual void EnableReceive() = 0;
    virtual int32_t DeviceRowCount() = 0;
    virtual int32_t CurrentDeviceRow() = 0;
    virtual void SetDeviceGridEnabled(bool enabled) = 0;
    virtual void FocusDeviceGrid() = 0;
    virtual void SetRemoveEnabled(bool enabled) = 0;
    // The pacifier centred on the main window.
    virtual void CentrePacifier() = 0;
    virtual DeviceRow DeviceRowAt(int32_t row) = 0;
    virtual void SetCurrentDeviceRow(int32_t row) = 0;
    virtual void SetDeviceRowCheck(int32_t row, RowCheck check) = 0;
    // The cells of the row from the column given.
    virtual void SetDeviceRowColour(int32_t row, uint32_t colour, int32_t fromColumn) = 0;
    // Removes the first row whose key column holds Key.
    virtual void RemoveDeviceRow(const std::string& Key) = 0;

    virtual void UnloadMainWindow() = 0;
    // Removes the tray icon, unloads every window and ends the event loop.
    virtual void CloseAll() = 0;
};

// Not owned; nullptr goes back to showing nothing.
void SetWindows(SyncWindows* windows);
SyncWindows& Windows();

}  // namespace jxsync
