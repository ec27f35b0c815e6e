#pragma once
// What the merge's operations ask of the main window in window mode. The window layer implements
// it; a command-line merge has none and never calls it.
#include <cstdint>
#include <string>

namespace jxmerge {

// The properties dialog's fill for one source.
struct PropertiesFill {
    int16_t sourceNo = 0;
    std::string alias, path, title;
    std::string sign;  // "-" below 0, else "+"
    int32_t days = 0;
    int32_t hours = 0, minutes = 0, seconds = 0;
};

class MergeWindow {
public:
    virtual ~MergeWindow() = default;
    // Empties both trees (which empties the sources and the target count).
    virtual void ResetTrees() = 0;
    // Fills both trees from the model.
    virtual void FillTrees() = 0;
    // Removes a target item, or a whole variable when `parentKey` is empty.
    virtual void Remove_Field(const std::string& item, const std::string& parentKey) = 0;
    // Shows the properties dialog modally over the main window.
    virtual void ShowProperties(const PropertiesFill& fill) = 0;
    // Starts a new merge (which may first ask to save changes).
    virtual void CreateNewApplication() = 0;
    virtual void Unload() = 0;
    // The preview hides the window with the hourglass and brings it back with the normal pointer.
    virtual void HideForPreview() = 0;
    virtual void ShowAfterPreview() = 0;
    // The save sequence keeps the window disabled while it writes.
    virtual void Disable() = 0;
    virtual void EnableAndFocus() = 0;
};

// The window in use, or nullptr (command line, tests without one).
MergeWindow* CurrentWindow();
void SetMergeWindow(MergeWindow* window);

}  // namespace jxmerge
