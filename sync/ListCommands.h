#pragma once
// The main window's commands on the device list: refreshing it and removing a template.
namespace jxsync {

// Scans the device again and lists it; AutoCommit commits afterwards. A scan that keeps failing while
// the device answers is logged and leaves the window usable; a device gone counts as a lost connection.
void RefreshInfo();

// True only on a template row that has no records waiting.
bool CanRemoveCurrentRow();
// Removes the template of the current row from the device, when CanRemoveCurrentRow allows it.
void Remove();

}  // namespace jxsync
