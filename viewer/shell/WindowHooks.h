#pragma once
// The windows the shell's plain code opens or closes, installed by the window layer. Without them
// the open-application dialog answers a cancel and there is no progress window to close.
#include <functional>
#include <string>

namespace viewer {

// The open-application dialog's settings in the order they are given to it.
struct OpenDialogSettings {
    int flags = 0;
    std::string WindowCaption;
    std::string AppTitle;
    std::string InitialPath;
    bool ShowVariables = false;
    std::string FileName;
};

// What the user chose: empty texts after a cancel.
struct OpenDialogChoice {
    std::string FileName;
    std::string Path;
    std::string AccessFlags;
};

struct WindowHooks {
    std::function<OpenDialogChoice(const OpenDialogSettings&)> showOpenDialog;
    // Unloads the progress window frmSplash when it is loaded.
    std::function<void()> unloadSplash;
};

void InstallWindowHooks(WindowHooks hooks);
const WindowHooks& InstalledWindowHooks();

}  // namespace viewer
