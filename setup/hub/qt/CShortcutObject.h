#pragma once
// Desktop shortcuts to the viewer. A shortcut here is a freedesktop desktop entry written where
// the link file would go, with ".lnk" replaced by ".desktop".
#include <string>

namespace jxsetup::qt {

class CShortcutObject {
public:
    // 0 is the desktop; "" when there is none.
    std::string GetSpecialFolder(int folder) const;
    // True when the entry was written (in UTF-8); an existing one is overwritten. Empty values are
    // left out. An image file is the entry's icon by its path, a program by its theme icon (the
    // viewer "/opt/jx/JX" gives "jexline-viewer"); `IconIndex` is not kept.
    bool CreateDesktopShortcut(const std::string& LinkFile, const std::string& LinkDesc,
                               const std::string& ExeFile, const std::string& ExeArgs,
                               const std::string& WorkDir, const std::string& IconFile, int IconIndex) const;
};

// The hub's command: a shortcut named after the row's title, starting the viewer on the row's file.
// A title that is no valid file name writes nothing.
bool CreateRowShortcut(const std::string& title, const std::string& viewer, const std::string& projectFolder,
                       const std::string& fileName);

}  // namespace jxsetup::qt
